// MEL's string functions. Positions count from 1 and include their end.
#include "mel/Limits.h"
#include "mel/Runtime.h"

#include <fnmatch.h>
#include <regex.h>

#include <algorithm>
#include <array>

namespace mel {
namespace {

using In = const Parameters&;

constexpr const char* kBlanks = " \t\n\r";
// A group reference in a replacement is a single digit, so nine is the highest that can be named.
constexpr std::size_t kMaxGroups = 9;

bool isOneOf(char character, std::string_view characters)
{
    return characters.find(character) != std::string_view::npos;
}

/// The first match of a MEL pattern, which knows . * + ^ $ [] and (); other characters stand for themselves.
class Match {
public:
    // Only offsets into the text are kept, so the compiled pattern can be freed at once. The text
    // itself is held by reference and must outlive the Match.
    Match(const std::string& pattern, const std::string& text) : m_text(text)
    {
        regex_t compiled;
        if (regcomp(&compiled, toPosix(pattern).c_str(), REG_EXTENDED) != 0)
            throw Error("Invalid regular expression " + quote(pattern) + ".");
        m_found = regexec(&compiled, text.c_str(), m_groups.size(), m_groups.data(), 0) == 0;
        regfree(&compiled);
    }

    std::string group(std::size_t index) const
    {
        // A group that took no part in the match has the offset -1 and reads as empty text.
        const regmatch_t& range = m_groups[index];
        return m_found && range.rm_so >= 0 ? m_text.substr(range.rm_so, range.rm_eo - range.rm_so) : "";
    }

    /// In the replacement, \1 to \9 stand for the groups.
    std::string replacedBy(const std::string& replacement) const
    {
        // Text without a match comes back unchanged.
        if (!m_found)
            return m_text;
        std::string result = m_text.substr(0, m_groups[0].rm_so);
        for (std::size_t i = 0; i < replacement.size(); ++i) {
            // Reading one past a final backslash yields the string's terminating null, which is no
            // digit, so that backslash is copied as it is. \0 inserts the whole match.
            if (replacement[i] == '\\' && std::isdigit(static_cast<unsigned char>(replacement[i + 1])))
                appendText(result, group(replacement[++i] - '0'));
            else
                result += replacement[i];
        }
        // Only the first match is replaced: pattern "b+", text "abbc" and replacement "x" match
        // offsets 1 to 3 and give "a" + "x" + "c".
        return result + m_text.substr(m_groups[0].rm_eo);
    }

private:
    /// regcomp takes exponential time, or overflows the stack, on piled-up groups and repeats, so none get there.
    static std::string toPosix(const std::string& pattern)
    {
        // From here on, `last` is the final character of the piece that starts at i. The piece is
        // copied whole and the loop goes on after it.
        std::string result;
        std::size_t groups = 0;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            std::size_t last = i;
            if (pattern[i] == '*' || pattern[i] == '+') {
                // A run of repeats shrinks to one: "a+*" becomes "a*" because the run holds a
                // star, and "a++" becomes "a+".
                last = std::min(pattern.find_first_not_of("*+", i), pattern.size());
                result += pattern.find('*', i) < last ? '*' : '+';
                i = last - 1;
                continue;
            }
            // An escaped special character is copied together with its backslash, so "\(" does not
            // count as a group and "\*" is not taken for a repeat. Before any other character the
            // backslash is dropped, and "\d" means a plain d.
            if (pattern[i] == '\\' && isOneOf(pattern[i + 1], ".*+^$[]()|?{}\\"))
                last = i + 1;
            else if (pattern[i] == '\\' && i + 1 < pattern.size())
                continue;
            else if (pattern[i] == '[')
                last = std::min(pattern.find(']', i + (pattern[i + 1] == '^' ? 3 : 2)), pattern.size());
            else if (isOneOf(pattern[i], "|?{}"))
                result += '\\';
            else if (pattern[i] == '(' && ++groups > kMaxGroups)
                throw Error("A regular expression can have at most " + std::to_string(kMaxGroups) + " groups.");
            result += pattern.substr(i, last - i + 1);
            i = last;
        }
        return result;
    }

    const std::string& m_text;
    std::array<regmatch_t, kMaxGroups + 1> m_groups{};
    bool m_found = false;
};

// Neighbouring separators count as one and those at the ends are skipped, so no token is empty:
// "a,,b" split at "," gives "a" and "b".
StringArray split(const std::string& text, const std::string& separators)
{
    StringArray tokens;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return tokens;
}

/// As in Maya, text without a token gives one empty token.
Value tokenize(In in)
{
    // The result goes into the caller's own array through the last argument given, which is the
    // second of two or the third of three. As the second may also be the separators, it is
    // declared as any type and checked here.
    Value& result = in[in.count() - 1];
    if (result.type() != Type::StringArray)
        throw Error("The last argument of tokenize must be a string array.");
    StringArray tokens = split(in.text(0), in.count() == 3 ? in[1].toString() : kBlanks);
    if (tokens.empty())
        tokens.emplace_back();
    result = std::move(tokens);
    return static_cast<int>(result.size());
}

Value substring(In in)
{
    const std::string& text = in.text(0);
    const int first = in.integer(1);
    const int last = in.integer(2);
    if (first < 1)
        throw Error("Invalid start index " + std::to_string(first) + " in substring.");
    // Both ends are included: positions 2 to 4 of "hello" become substr(1, 3), "ell". An end
    // beyond the text is cut off, while a start beyond it gives empty text.
    return last < first || first > static_cast<int>(text.size()) ? "" : text.substr(first - 1, last - first + 1);
}

Value substituteAll(In in)
{
    const std::string_view text = in.text(0), from = in.text(1);
    std::string result;
    std::size_t start = 0;
    // An empty search text would be found at every position without moving start, and the loop
    // would not end. The search resumes after each hit, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from, start)) != text.npos; start = at + from.size()) {
        appendText(result, text.substr(start, at - start));
        appendText(result, in.text(2));
    }
    appendText(result, text.substr(start));
    return result;
}

std::string strip(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string mapped(std::string text, int (*convert)(int), std::size_t count = std::string::npos)
{
    // The cast to unsigned char matters, since the C character functions are undefined for
    // negative values other than EOF.
    for (std::size_t i = 0; i < std::min(count, text.size()); ++i)
        text[i] = static_cast<char>(convert(static_cast<unsigned char>(text[i])));
    return text;
}

/// "filmOffset" gives "Film Offset".
Value interToUI(In in)
{
    std::string label;
    for (const unsigned char character : in.text(0)) {
        // A space goes in only between a lower-case and an upper-case letter, so capitals in a row
        // stay together: "useRGBColor" gives "Use RGBColor".
        if (std::isupper(character) && !label.empty() && std::islower(static_cast<unsigned char>(label.back())))
            label += ' ';
        label += static_cast<char>(character);
    }
    return mapped(label, std::toupper, 1);
}

std::size_t countWithin(In in)
{
    // Limiting the count to between 0 and the length keeps the subtraction in endString from
    // wrapping: "abc" with 2 starts at 3 - 2 = 1 and gives "bc".
    return std::min<std::size_t>(std::max(in.integer(1), 0), in.text(0).size());
}

} // namespace

void addStringFunctions(Runtime& runtime)
{
    // The bodies read arguments with text and integer without checking for null, so the parameter
    // letters must agree with what a body reads. In gmatch the pattern is the second argument, in
    // match the first. For a plug without a dot, plugNode and plugAttr both give the whole text,
    // the latter because npos + 1 wraps to 0.
    runtime.addFunctions({
        {"substring", "sii", substring},
        {"tokenize", "sa|S", tokenize},
        {"stringToStringArray", "ss", [](In in) { return split(in.text(0), in.text(1)); }},
        {"match", "ss", [](In in) { return Match(in.text(0), in.text(1)).group(0); }},
        {"substitute", "sss", [](In in) { return Match(in.text(0), in.text(1)).replacedBy(in.text(2)); }},
        {"substituteAllString", "sss", substituteAll},
        {"gmatch", "ss", [](In in) { return fnmatch(in.text(1).c_str(), in.text(0).c_str(), 0) == 0; }},
        {"strcmp", "ss", [](In in) { return std::clamp(in.text(0).compare(in.text(1)), -1, 1); }},
        {"strip", "s", [](In in) { return strip(in.text(0)); }},
        {"toupper", "s", [](In in) { return mapped(in.text(0), std::toupper); }},
        {"tolower", "s", [](In in) { return mapped(in.text(0), std::tolower); }},
        {"capitalizeString", "s", [](In in) { return mapped(in.text(0), std::toupper, 1); }},
        {"interToUI", "s", interToUI},
        {"startsWith", "ss", [](In in) { return in.text(0).starts_with(in.text(1)); }},
        {"endsWith", "ss", [](In in) { return in.text(0).ends_with(in.text(1)); }},
        {"startString", "si", [](In in) { return in.text(0).substr(0, countWithin(in)); }},
        {"endString", "si", [](In in) { return in.text(0).substr(in.text(0).size() - countWithin(in)); }},
        {"encodeString", "s", [](In in) { return encodeString(in.text(0)); }},
        {"plugNode", "s", [](In in) { return in.text(0).substr(0, in.text(0).find('.')); }},
        {"plugAttr", "s", [](In in) { return in.text(0).substr(in.text(0).find('.') + 1); }},
    });
}

} // namespace mel
