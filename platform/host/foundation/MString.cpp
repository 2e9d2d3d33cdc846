/*
 * Keeps text as one std::string of UTF-8 and offers searching, cutting, formatting and number
 * conversion on it. Positions and lengths count bytes, except in numChars and the methods ending
 * in W, which decode to one wchar_t per character first. Numbers are written through printed or
 * std::to_string and read through parsed, and the + operators append to a copy through +=.
 */
#include "foundation/Convert.h"

#include <maya/MStringArray.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <ostream>

namespace {

int position(std::size_t found)
{
    // Callers rely on -1 for "not found": adding 1 to it gives the start of the text.
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

std::string printed(const char* format, int precision, double value)
{
    // The first call only measures. The second writes its terminator over the string's own, hence
    // the size plus 1.
    std::string text(std::snprintf(nullptr, 0, format, precision, value), '\0');
    std::snprintf(text.data(), text.size() + 1, format, precision, value);
    return text;
}

/// The number that the whole of `text` spells.
template <class Number>
std::optional<Number> parsed(std::string_view text)
{
    // from_chars accepts no leading plus, so one is dropped. In "+-5" it stays, and the text is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Anything left over refuses the whole text, as does a value out of range: "12px", " 12" and
    // an empty text are no numbers, and "3000000000" is no int.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

bool continuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

std::wstring decodeUtf8(std::string_view text)
{
    std::wstring wide;
    for (const unsigned char byte : text) {
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
        // 0xE9. The mask keeps a stray run of such bytes from growing without limit. One at the
        // very start becomes a character of its own.
        if (continuesCharacter(static_cast<char>(byte)) && !wide.empty())
            wide.back() = ((wide.back() & 0xFFFF) << 6) | (byte & 0x3F);
        else
            wide.push_back(byte < 0xC0 ? byte : byte & (byte < 0xE0 ? 0x1F : byte < 0xF0 ? 0x0F : 0x07));
    }
    return wide;
}

std::string encodeUtf8(std::wstring_view wide)
{
    static constexpr unsigned leadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const wchar_t code : wide) {
        // The number of trailing bytes also selects the lead bits: 0xE9 needs one, which gives C0
        // | 3 = C3 and then 80 | 29 = A9.
        int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        text.push_back(static_cast<char>(leadBits[trailing] | (code >> (6 * trailing))));
        while (trailing-- > 0)
            text.push_back(static_cast<char>(0x80 | ((code >> (6 * trailing)) & 0x3F)));
    }
    return text;
}

template <class Text>
Text inclusiveRange(const Text& text, int start, int end)
{
    // Both ends are included: 1 to 3 of "hello" is "ell". A negative start counts as 0, and substr
    // cuts an end that lies too far.
    start = std::max(start, 0);
    if (end < start || static_cast<std::size_t>(start) >= text.size())
        return {};
    // Widened before the 1 is added, so an end of INT_MAX cannot overflow.
    return text.substr(start, static_cast<std::size_t>(end - start) + 1);
}

} // namespace

MString::MString(const wchar_t* text)
{
    setWChar(text);
}

MStatus MString::set(const char* text)
{
    m_text = text ? text : "";
    return MS::kSuccess;
}

MStatus MString::set(const char* text, int length)
{
    m_text = text && length > 0 ? std::string(text, length) : std::string();
    return MS::kSuccess;
}

MStatus MString::set(double value)
{
    // Ten significant digits, without trailing zeros: 0.5 stays "0.5" and a third becomes
    // "0.3333333333".
    m_text = printed("%.*g", 10, value);
    return MS::kSuccess;
}

MStatus MString::set(double value, int precision)
{
    m_text = printed("%.*f", precision, value);
    return MS::kSuccess;
}

MStatus MString::setWChar(const wchar_t* text)
{
    m_text = encodeUtf8(text ? text : L"");
    return MS::kSuccess;
}

MString& MString::operator=(double value)
{
    set(value);
    return *this;
}

MString& MString::operator+=(const MString& other)
{
    m_text += other.m_text;
    return *this;
}

MString& MString::operator+=(const char* text)
{
    m_text += text ? text : "";
    return *this;
}

MString& MString::operator+=(double value)
{
    MString number;
    number.set(value);
    return *this += number;
}

MString& MString::operator+=(float value)
{
    // Seven digits suit a float; with the ten used for double, 0.1f would read 0.1000000015.
    return *this += printed("%.*g", 7, value).c_str();
}

MString& MString::operator+=(int value)
{
    return *this += std::to_string(value).c_str();
}

MString& MString::operator+=(unsigned value)
{
    return *this += std::to_string(value).c_str();
}

MString MString::operator+(const MString& other) const
{
    return MString(*this) += other;
}

MString MString::operator+(const char* text) const
{
    return MString(*this) += text;
}

MString MString::operator+(double value) const
{
    return MString(*this) += value;
}

const char* MString::asChar(int& length) const
{
    length = static_cast<int>(m_text.size());
    return asChar();
}

const wchar_t* MString::asWChar() const
{
    // A ring of buffers spares every string a second, rarely used member.
    thread_local std::array<std::wstring, 8> buffers;
    thread_local std::size_t next = 0;
    // The pointer lasts until the eighth further call on the same thread, whichever string makes
    // it, so callers must copy text they want to keep.
    return (buffers[next++ % buffers.size()] = decodeUtf8(m_text)).c_str();
}

unsigned MString::numChars() const
{
    return static_cast<unsigned>(decodeUtf8(m_text).size());
}

int MString::index(char character) const
{
    return position(m_text.find(character));
}

int MString::rindex(char character) const
{
    return position(m_text.rfind(character));
}

int MString::indexW(const MString& text) const
{
    // Both sides are decoded so that the result counts characters: the slash in "é/" is at 1 here
    // but at 2 for index.
    return position(decodeUtf8(m_text).find(decodeUtf8(text.m_text)));
}

int MString::rindexW(const MString& text) const
{
    return position(decodeUtf8(m_text).rfind(decodeUtf8(text.m_text)));
}

MString MString::substring(int start, int end) const
{
    return host::toMString(inclusiveRange(m_text, start, end));
}

MString MString::substringW(int start, int end) const
{
    return inclusiveRange(decodeUtf8(m_text), start, end).c_str();
}

MStatus MString::split(char separator, MStringArray& pieces) const
{
    // Empty pieces are left out: "a,,b," gives "a" and "b". The pieces are added to what the array
    // already holds.
    for (std::size_t start = 0; start < m_text.size();) {
        const std::size_t end = std::min(m_text.find(separator, start), m_text.size());
        if (end > start)
            pieces.append(host::toMString(std::string_view(m_text).substr(start, end - start)));
        start = end + 1;
    }
    return MS::kSuccess;
}

MStatus MString::substitute(const MString& from, const MString& to)
{
    // An empty text would be found at every position, and the loop below might not end.
    if (from.length() == 0)
        return MS::kInvalidParameter;
    // The search goes on behind the inserted text, so replacing "a" by "aa" ends too.
    for (auto at = m_text.find(from.m_text); at != std::string::npos; at = m_text.find(from.m_text, at + to.length()))
        m_text.replace(at, from.length(), to.m_text);
    return MS::kSuccess;
}

MString& MString::toLowerCase()
{
    for (char& character : m_text)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return *this;
}

MString& MString::toUpperCase()
{
    for (char& character : m_text)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    return *this;
}

MStatus MString::format(const MString& pattern, const MStringArray& arguments)
{
    std::string result;
    for (std::string_view rest = pattern.m_text; !rest.empty();) {
        // Markers run from ^1s to ^9s: "^2s-^1s" with "a" and "b" gives "b-a". Other text is
        // copied byte by byte, and inserted arguments are not searched for markers.
        const bool marker = rest.size() >= 3 && rest[0] == '^' && rest[1] >= '1' && rest[1] <= '9' && rest[2] == 's';
        if (!marker) {
            result += rest[0];
            rest.remove_prefix(1);
            continue;
        }
        const unsigned argument = rest[1] - '1';
        // The result is built apart, so a marker without an argument leaves this string as it was.
        // It also allows the pattern to be this very string.
        if (argument >= arguments.length())
            return MS::kFailure;
        result += arguments[argument].m_text;
        rest.remove_prefix(3);
    }
    m_text = std::move(result);
    return MS::kSuccess;
}

MStatus MString::format(const MString& pattern, const MString& first, const MString& second, const MString& third,
                        const MString& fourth, const MString& fifth)
{
    // Five arguments are passed in every case, so a ^6s in the pattern fails.
    return format(pattern, MStringArray{first, second, third, fourth, fifth});
}

bool MString::isInt() const
{
    return parsed<int>(m_text).has_value();
}

bool MString::isUnsigned() const
{
    return parsed<unsigned>(m_text).has_value();
}

bool MString::isDouble() const
{
    return parsed<double>(m_text).has_value();
}

int MString::asInt() const
{
    // Text that is no int gives 0, "3.7" included; isInt tells that apart from a real zero.
    return parsed<int>(m_text).value_or(0);
}

unsigned MString::asUnsigned() const
{
    return parsed<unsigned>(m_text).value_or(0);
}

double MString::asDouble() const
{
    return parsed<double>(m_text).value_or(0);
}

std::ostream& operator<<(std::ostream& stream, const MString& text)
{
    return stream << text.asChar();
}
