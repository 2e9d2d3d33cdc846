/*
 * Turns the sixteen bytes of a UUID into hexadecimal text in groups of 8, 4, 4, 4 and 12 digits,
 * and back.
 */
#include "commands/Uuid.h"

#include "graph/Error.h"

#include <charconv>

namespace host {

std::string uuidText(const Uuid& uuid)
{
    constexpr const char* kDigits = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < uuid.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += {kDigits[uuid[i] / 16], kDigits[uuid[i] % 16]};
    }
    return text;
}

Uuid parseUuid(const std::string& text)
{
    std::string digits = text;
    // Dashes may stand anywhere or be missing.
    std::erase(digits, '-');
    Uuid uuid{};
    bool valid = digits.size() == 2 * uuid.size();
    for (std::size_t i = 0; valid && i < uuid.size(); ++i) {
        const char* pair = digits.data() + 2 * i;
        // Both digits must be consumed: "4G" stops after the 4 and is refused.
        valid = std::from_chars(pair, pair + 2, uuid[i], 16).ptr == pair + 2;
    }
    if (!valid)
        throw Error("Invalid UUID: " + text);
    return uuid;
}

} // namespace host
