// The scene as Maya ASCII.
#pragma once

#include <string>

namespace host {

/// `path` is named in the header. Evaluates nothing.
std::string sceneText(const std::string& path);

} // namespace host
