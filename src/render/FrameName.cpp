#include "render/FrameName.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr int kSignificantDigits = 10;

/// Of a finite number, from the shortest digits that give it back, which std::to_chars writes before an exponent. Minus
/// zero has the digits 0, and no sign.
template <class Number>
ShortestDecimal shortestOf(Number number)
{
    ShortestDecimal decimal;
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, number, std::chars_format::scientific).ptr;
    const char* const exponent = std::find(static_cast<const char*>(text), end, 'e');
    std::from_chars(exponent + 1 + (exponent[1] == '+'), end, decimal.power);
    for (const char* c = text; c != exponent; ++c) {
        if (*c >= '0' && *c <= '9') {
            decimal.digits = decimal.digits * 10 + (*c - '0');
            --decimal.power;
        }
    }
    ++decimal.power;
    if (number < 0)
        decimal.digits = -decimal.digits;
    return decimal;
}

/// The digits followed by as many zeros as the power asks, or with the point among them or before them.
std::string writtenInFull(const ShortestDecimal& decimal)
{
    std::string digits = std::to_string(decimal.digits < 0 ? -decimal.digits : decimal.digits);
    if (decimal.power >= 0) {
        digits.append(std::size_t(decimal.power), '0');
    } else {
        // Where the point goes among the digits; before them, with zeros between, when it is below zero.
        const int point = int(digits.size()) + decimal.power;
        digits =
            point > 0 ? digits.insert(std::size_t(point), ".") : "0." + std::string(std::size_t(-point), '0') + digits;
    }
    return (decimal.digits < 0 ? "-" : "") + digits;
}

template <class Number>
MString nameOf(Number number)
{
    if (!std::isfinite(number))
        return MString() + number; // "inf" or "nan"
    return writtenInFull(shortestOf(number)).c_str();
}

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

ShortestDecimal shortestDecimal(float number)
{
    return std::isfinite(number) ? shortestOf(number) : ShortestDecimal{};
}

MString decimalName(float number)
{
    return nameOf(number);
}

MString decimalName(double number)
{
    return nameOf(number);
}
