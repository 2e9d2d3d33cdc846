// What the fuzzers feed: one function for each reader of outside input. Each says whether its reader took the input,
// and may write files in the working directory.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

bool tryIes(std::string_view input);
/// Reads the input both as the binary and as the text form.
bool tryValue(std::string_view input);
bool tryPackage(std::string_view input);
bool tryOsl(std::string_view input);
bool tryMel(std::string_view input);
/// Leaves the host running.
bool tryScene(std::string_view input);

/// A broken promise is a finding, like a crash.
inline void require(bool kept, const std::string& promise)
{
    if (!kept)
        throw std::logic_error("Broken promise: " + promise);
}

inline void writeFile(const std::string& name, std::string_view content)
{
    require((std::ofstream(name, std::ios::binary) << content).flush().good(), "the working directory is writable");
}

} // namespace fuzz
