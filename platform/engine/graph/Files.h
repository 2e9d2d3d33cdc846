// Reads and writes whole files.
#pragma once

#include <optional>
#include <string>

namespace engine {

std::optional<std::string> readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& content);

} // namespace engine
