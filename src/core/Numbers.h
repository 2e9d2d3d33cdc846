// Conversions that stay defined for whatever a scene file or a connection delivers.
#pragma once

#include <limits>

/// Truncates toward zero. NaN gives 0, and a value outside the int range the nearest int.
constexpr int saturatingInt(double value)
{
    using Range = std::numeric_limits<int>;
    if (value != value)
        return 0;
    if (value <= Range::min())
        return Range::min();
    return value >= Range::max() ? Range::max() : static_cast<int>(value);
}
