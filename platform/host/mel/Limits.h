// Bounds that turn a garbled script into an error rather than a crash or a runaway allocation.
#pragma once

#include <cstddef>

namespace mel {

constexpr int kMaxNesting = 200;
constexpr std::size_t kMaxArraySize = 1 << 23;
constexpr std::size_t kMaxStringSize = 1 << 27;
constexpr std::size_t kMaxStackBytes = 2 << 20;

} // namespace mel
