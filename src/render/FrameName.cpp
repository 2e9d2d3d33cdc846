#include "render/FrameName.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr int kSignificantDigits = 10;

} // namespace

MString frameName(double frame)
{
    if (!std::isfinite(frame))
        return MString() + frame;
    // Minus zero is frame 0.
    frame += 0.0;
    // Enough for any double written out in full: 309 digits before the point, or 333 after it.
    char text[400];
    char* const end = text + sizeof text;

    // The power of ten of the leading digit, once the frame is rounded to its digits.
    char* const scientific = std::to_chars(text, end, frame, std::chars_format::scientific, kSignificantDigits - 1).ptr;
    const char* const power = std::find(text, scientific, 'e') + 1;
    int exponent = 0;
    std::from_chars(power + (*power == '+'), scientific, exponent);
    const int decimals = std::max(0, kSignificantDigits - 1 - exponent);
    std::string_view written(text, std::to_chars(text, end, frame, std::chars_format::fixed, decimals).ptr);
    if (written.find('.') != std::string_view::npos) {
        written.remove_suffix(written.size() - 1 - written.find_last_not_of('0'));
        if (written.ends_with('.'))
            written.remove_suffix(1);
    }
    return MString(written.data(), int(written.size()));
}
