// The Hypershade's material viewer, which has one renderer at a time.
#pragma once

#include <string>

namespace host {

/// Deletes the viewer's renderer if it is the one of that name.
void withdrawViewerRenderer(const std::string& name);

} // namespace host
