#include "render/FrameName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// A number is told of in the fewest digits that give its double back, as the user would type it, and written out in
// full: never the many more digits that the double holds exactly, nor an exponent.
TEST(FrameNameTest, ANumberIsWrittenInTheFewestDigitsThatGiveItBackAndInFull)
{
    const std::pair<double, std::string> cases[] = {
        {1e23, "1" + std::string(23, '0')}, // held as 99999999999999991611392
        {1e300, "1" + std::string(300, '0')},
        {std::numeric_limits<double>::max(), "17976931348623157" + std::string(292, '0')},
        {1234567890123456789.0, "1234567890123456800"}, // held as 1234567890123456768
        {-1e20, "-100000000000000000000"},
        {392150171634.982, "392150171634.982"}, // held as 392150171634.98199462890625
        {0.30000000000000004, "0.30000000000000004"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {1e-7, "0.0000001"},
        {std::numeric_limits<double>::denorm_min(), "0." + std::string(323, '0') + "5"},
        {0.0, "0"},
        {-0.0, "0"},
        {INFINITY, "inf"},
    };
    for (const auto& [number, written] : cases)
        EXPECT_EQ(std::string(decimalName(number).asChar()), written);
}

} // namespace
