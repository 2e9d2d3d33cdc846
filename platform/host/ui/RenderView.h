// The picture behind the renderWindowEditor control.
#pragma once

#include "ui/ControlTree.h"

namespace host::ui {

/// Passes an edit of the control on to the Render View. Throws Error.
void editRenderView(const std::string& flag, const Values& values);

} // namespace host::ui
