// Reading and writing whole files. Both throw Error.
#pragma once

#include <cstdint>
#include <string>

namespace host {

/// Refuses anything but a regular file: a device or a pipe might never end.
std::string readWholeFile(const std::string& path, std::size_t mostBytes = SIZE_MAX);

/// Goes through a temporary file beside `path`, so that a failure leaves the old content.
void replaceFile(const std::string& path, const std::string& content);

} // namespace host
