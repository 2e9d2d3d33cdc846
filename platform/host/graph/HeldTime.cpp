#include "graph/HeldTime.h"

#include "foundation/Units.h"
#include "graph/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace host {
namespace {

/// The shortest digits that give the number back, written out as a user would type them: 1e+12 is 1000000000000.
std::string writtenOut(double number)
{
    char text[32];
    const std::string_view scientific(text,
                                      std::to_chars(text, std::end(text), number, std::chars_format::scientific).ptr);
    const std::size_t power = scientific.find('e');
    if (power == std::string_view::npos)
        return std::string(scientific); // "inf", "nan"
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
    return (isNegative ? "-" : "") + written;
}

} // namespace

void refuseUnheldTime(const std::string& refusal, double number)
{
    // A NaN is written with its sign, as MEL prints it: the square root of -1 is "-nan".
    if (std::isnan(number))
        throw Error(refusal + writtenOut(number) + ": it is not a number.");
    if (std::abs(number) <= heldTimeLimit(MTime::uiUnit()))
        return;
    throw Error(refusal + writtenOut(number) + ": it is beyond the times that can be held, " +
                heldTimeLimitText(MTime::uiUnit()) + ".");
}

} // namespace host
