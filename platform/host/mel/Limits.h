// Bounds that turn a garbled script into an error rather than a crash or a runaway allocation.
#pragma once

#include "mel/Error.h"

#include <cstddef>
#include <string_view>

namespace mel {

constexpr int kMaxNesting = 200;
constexpr std::size_t kMaxArraySize = 1 << 23;
constexpr std::size_t kMaxStringSize = 1 << 27;
constexpr std::size_t kMaxStackBytes = 2 << 20;

inline void appendText(std::string& text, std::string_view more)
{
    if (text.size() + more.size() > kMaxStringSize)
        throw Error("The string is too long.");
    text += more;
}

} // namespace mel
