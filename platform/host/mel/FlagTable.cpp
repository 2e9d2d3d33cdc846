/*
 * Expands a compact flag table into Flag records. flagTable cuts one entry after another off the
 * front of the text, parseEntry splits it into names, types and uses, and numbered makes a copy
 * for each number if the entry holds a mark.
 */
#include "mel/FlagTable.h"

#include <algorithm>

namespace mel {
namespace {

/// Removes and gives what stands before the separator.
std::string_view takeUntil(std::string_view& text, char separator)
{
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the extra 1 for the separator would
    // reach past its end.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

Flag parseEntry(std::string_view entry)
{
    std::string_view names = takeUntil(entry, ':');
    Flag flag;
    flag.longName = takeUntil(names, '/');
    // An entry without a slash uses its one name for both.
    flag.shortName = names.empty() ? flag.longName : names;
    for (const char letter : entry) {
        switch (letter) {
        case '*': flag.use |= MultiUse; break;
        case '!': flag.use |= ValueInQuery; break;
        case '?': flag.use |= OptionalValue; break;
        default: flag.types += letter;
        }
    }
    return flag;
}

Flag numbered(const Flag& pattern, char mark, int number)
{
    Flag flag = pattern;
    // The number is written as a single digit, so it must not exceed 9.
    std::ranges::replace(flag.longName, mark, static_cast<char>('0' + number));
    std::ranges::replace(flag.shortName, mark, static_cast<char>('0' + number));
    // The copy has the types once already, hence the start at 1: number 3 of "s" ends up with
    // "sss".
    for (int i = 1; mark == '@' && i < number; ++i)
        flag.types += pattern.types;
    return flag;
}

} // namespace

std::vector<Flag> flagTable(std::string_view table, int count)
{
    std::vector<Flag> flags;
    while (!table.empty()) {
        const std::string_view entry = takeUntil(table, ' ');
        if (entry.empty())
            continue;
        const Flag flag = parseEntry(entry);
        const std::size_t mark = entry.find_first_of("#@");
        if (mark == std::string_view::npos)
            flags.push_back(flag);
        for (int number = 1; mark != std::string_view::npos && number <= count; ++number)
            flags.push_back(numbered(flag, entry[mark], number));
    }
    return flags;
}

} // namespace mel
