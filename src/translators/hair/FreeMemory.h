// Keeps a groom that is too large from driving the machine into swap.
#pragma once

#include <cstdint>
#include <optional>

namespace FreeMemory {

/// The bytes that the system can hand out without swapping. Empty when it doesn't tell.
std::optional<std::uint64_t> askSystem();
inline std::optional<std::uint64_t> (*available)() = askSystem;

/// Whether one sample's arrays fit, with a reserve to spare. True when the free memory is unknown.
bool fitsStrands(std::uint64_t strands, std::uint64_t points, std::uint64_t otherBytes = 0);

} // namespace FreeMemory
