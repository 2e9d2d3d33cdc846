#include "translators/hair/FreeMemory.h"

#include <fstream>
#include <string>

// Not the free pages: a healthy Linux keeps few, and gives up its file cache on demand.
std::optional<std::uint64_t> FreeMemory::askSystem()
{
    std::ifstream figures("/proc/meminfo");
    for (std::string word; figures >> word;) {
        if (std::uint64_t kilobytes = 0; word == "MemAvailable:" && figures >> kilobytes)
            return kilobytes * 1024;
    }
    return std::nullopt;
}

bool FreeMemory::fitsStrands(std::uint64_t strands, std::uint64_t points, std::uint64_t otherBytes)
{
    constexpr std::uint64_t bytesPerStrand = 16, bytesPerPoint = 24, reserve = 128 << 20;
    const std::optional<std::uint64_t> free = available();
    return !free || strands * bytesPerStrand + points * bytesPerPoint + otherBytes + reserve <= *free;
}
