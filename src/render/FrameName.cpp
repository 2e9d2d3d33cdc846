#include "render/FrameName.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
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

MString decimalName(float number)
{
    char text[64];
    // The shortest digits that give the float back, with the power of ten of the first one: "-1.5e-07".
    const std::string_view scientific(
        text, std::to_chars(text, text + sizeof text, number + 0.0F, std::chars_format::scientific).ptr);
    const std::size_t power = scientific.find('e');
    if (power == std::string_view::npos)
        return MString(scientific.data(), int(scientific.size())); // "inf" or "nan"
    const bool isNegative = scientific.starts_with('-');
    std::string digits(scientific.substr(isNegative, power - isNegative));
    std::erase(digits, '.');
    int exponent = 0;
    std::from_chars(scientific.data() + power + 1 + (scientific[power + 1] == '+'), scientific.end(), exponent);

    std::string written;
    if (exponent < 0) {
        written = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else {
        digits.resize(std::max(digits.size(), std::size_t(exponent) + 1), '0');
        written = digits.substr(0, std::size_t(exponent) + 1);
        if (digits.size() > written.size())
            written += "." + digits.substr(written.size());
    }
    if (isNegative)
        written.insert(0, 1, '-');
    return written.c_str();
}
