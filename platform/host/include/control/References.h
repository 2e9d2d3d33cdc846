// The host does not load file references. Tests can still make a node pass for one that came from a referenced file.
#pragma once

#include <string>

namespace host::control {

/// False if there is no such node.
bool markAsReferenced(const std::string& nodeName);

} // namespace host::control
