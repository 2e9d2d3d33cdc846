// A node's UUID as text: "F447F900-0000-3E2C-5AF5-DF7C0000022A".
#pragma once

#include "graph/Node.h"

namespace host {

std::string uuidText(const Uuid& uuid);
/// Throws Error.
Uuid parseUuid(const std::string& text);

} // namespace host
