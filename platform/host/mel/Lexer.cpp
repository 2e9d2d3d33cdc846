/*
 * Cuts MEL text into tokens from front to back. The lexer keeps a view of what is left and the
 * current line; upcoming skips blanks and comments, and next, word and the other readers start
 * from there. next reads by the rules of expressions and word by those of command arguments, so
 * the caller has to choose before the text is consumed. Text is removed through take, or in
 * upcoming itself, and both keep the line count right.
 */
#include "mel/Lexer.h"

#include <algorithm>
#include <charconv>

namespace mel {
namespace {

// next tries these before single characters, or "<=" would come out as "<" and "=".
constexpr std::string_view kLongSymbols[] = {"<<", ">>", "<=", ">=", "==", "!=", "&&", "||",
                                             "++", "--", "+=", "-=", "*=", "/=", "%="};

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool isNameCharacter(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

bool isBlank(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

bool startsComment(std::string_view text)
{
    return text.size() > 1 && text[0] == '/' && (text[1] == '/' || text[1] == '*');
}

// Characters such as - | . [ are absent, so they stay part of a word. The cast keeps bytes above
// 127, as in UTF-8 names, from being negative and passing for blanks.
bool endsWord(char character)
{
    switch (character) {
    case ';':
    case ',':
    case '"':
    case '`':
    case '$':
    case '(':
    case ')':
    case '{':
    case '}':
    case '<':
    case '=': return true;
    default: return static_cast<unsigned char>(character) <= ' ';
    }
}

// from_chars is content with a number at the start of the text, so the end is compared too: "12ab"
// gives nothing. So does a number that is out of range.
template <class T, class... Base>
std::optional<T> parseWhole(std::string_view text, Base... base)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<Value> parseNumber(std::string_view text)
{
    // from_chars doesn't accept a plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    // Without this check the attempt at a double would take words such as "inf" and "nan" for
    // numbers.
    if (first >= text.size() || !(isDigit(text[first]) || text[first] == '.'))
        return std::nullopt;
    // The order picks the type: "7" is an int, while "3000000000" doesn't fit a 32-bit int and
    // becomes a double.
    if (const auto integer = parseWhole<int>(text))
        return *integer;
    if (const auto real = parseWhole<double>(text))
        return *real;
    // The attempts above stop at the x and fail. The digits are read as unsigned so that all 32
    // bits can be used: 0xFFFFFFFF becomes -1.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        if (const auto bits = parseWhole<unsigned>(text.substr(2), 16))
            return static_cast<int>(*bits);
    }
    return std::nullopt;
}

Value wordValue(std::string_view word)
{
    if (auto number = parseNumber(word))
        return std::move(*number);
    if (word == "true" || word == "on" || word == "yes")
        return 1;
    if (word == "false" || word == "off" || word == "no")
        return 0;
    return std::string(word);
}

Lexer::Lexer(std::string_view text, std::string_view fileName, int line)
    : m_text(text), m_fileName(fileName), m_line(line)
{
}

void Lexer::fail(const std::string& message) const
{
    throw Error(message, {std::string(m_fileName), m_line});
}

std::string_view Lexer::take(std::size_t count)
{
    // substr limits the count to what is left, so npos from a failed search takes the rest of the
    // text.
    const std::string_view taken = m_text.substr(0, count);
    m_line += static_cast<int>(std::count(taken.begin(), taken.end(), '\n'));
    m_text.remove_prefix(taken.size());
    return taken;
}

char Lexer::upcoming()
{
    while (!m_text.empty()) {
        if (isBlank(m_text.front())) {
            m_line += m_text.front() == '\n';
            m_text.remove_prefix(1);
        } else if (!startsComment(m_text)) {
            return m_text.front();
        } else if (m_text[1] == '/') {
            // This stops before the line break, which the next round then skips and counts as a
            // blank.
            take(m_text.find('\n'));
        } else if (const std::size_t end = m_text.find("*/", 2); end != std::string_view::npos) {
            take(end + 2);
        } else {
            fail("Unterminated comment.");
        }
    }
    return 0;
}

bool Lexer::atEnd()
{
    upcoming();
    return m_text.empty();
}

// Blanks and comments are skipped first, so the line is that of the next token and not of the one
// before.
int Lexer::line()
{
    upcoming();
    return m_line;
}

std::string_view Lexer::takeName()
{
    return take(std::ranges::find_if_not(m_text, isNameCharacter) - m_text.begin());
}

std::string Lexer::takeString()
{
    std::string result;
    // Nothing is consumed until the closing quote is found, so an unterminated string is reported
    // at the line where it starts. The final take counts the line breaks of a continued string.
    for (std::size_t i = 1; i < m_text.size() && m_text[i] != '\n'; ++i) {
        if (m_text[i] == '"') {
            take(i + 1);
            return result;
        }
        // A backslash as the very last character has nothing to escape. It is added as it is, and
        // the loop then ends in the error below.
        if (m_text[i] != '\\' || i + 1 == m_text.size()) {
            result += m_text[i];
            continue;
        }
        switch (m_text[++i]) {
        case 'n': result += '\n'; break;
        case 't': result += '\t'; break;
        case 'r': result += '\r'; break;
        // For a line that ends in "\r\n" this steps over both characters, or the "\n" would end
        // the string as unterminated.
        case '\r': i += m_text.substr(i).starts_with("\r\n"); break;
        case '\n': break; // the string goes on in the next line
        default: result += m_text[i];
        }
    }
    fail("Unterminated string.");
}

Value Lexer::takeNumber()
{
    const bool hexadecimal = m_text.starts_with("0x") || m_text.starts_with("0X");
    std::size_t length = 1;
    for (; length < m_text.size(); ++length) {
        const char character = m_text[length];
        // A sign belongs to the number just after an exponent: "1e-5" is one number, but in
        // "0x1e-5" the e is a digit and the number ends before the minus.
        const bool afterExponent = !hexadecimal && (m_text[length - 1] == 'e' || m_text[length - 1] == 'E');
        if (!isNameCharacter(character) && character != '.' &&
            !(afterExponent && (character == '-' || character == '+')))
            break;
    }
    // The loop takes letters and dots generously, so "12ab" or "1.2.3" fails as a whole instead of
    // splitting into odd tokens.
    auto number = parseNumber(take(length));
    if (!number)
        fail("Syntax error: invalid number.");
    return std::move(*number);
}

Token Lexer::next()
{
    if (atEnd())
        return {};
    const char first = m_text.front();
    if (first == '"')
        return {TokenKind::Literal, {}, takeString()};
    if (isDigit(first) || (first == '.' && m_text.size() > 1 && isDigit(m_text[1])))
        return {TokenKind::Literal, {}, takeNumber()};
    if (first == '$') {
        take(1);
        const std::string_view name = takeName();
        if (name.empty())
            fail("Syntax error: a variable needs a name.");
        return {TokenKind::Variable, name};
    }
    if (isNameCharacter(first)) {
        const std::string_view name = takeName();
        const Value value = wordValue(name);
        // Words such as "on" and "false" become literals here. Token::is doesn't match literals,
        // so they can't serve as keywords.
        return value.isNumber() ? Token{TokenKind::Literal, name, value} : Token{TokenKind::Name, name};
    }
    const bool isLong = std::ranges::find(kLongSymbols, m_text.substr(0, 2)) != std::end(kLongSymbols);
    return {TokenKind::Symbol, take(isLong ? 2 : 1)};
}

bool Lexer::accept(std::string_view word)
{
    // Comparing the first character avoids cutting a whole token in most cases, and keeps a
    // malformed one, such as an unterminated string, from throwing when something else was asked
    // for. The word must not be empty.
    if (upcoming() != word.front() || !peek().is(word))
        return false;
    next();
    return true;
}

void Lexer::expect(std::string_view word)
{
    if (!accept(word))
        fail("Syntax error: expected \"" + std::string(word) + (atEnd() ? "\" before the end of the text." : "\"."));
}

std::string_view Lexer::word()
{
    upcoming();
    std::size_t length = 0;
    // If a character that ends words comes first, the result is empty and just blanks and comments
    // have been consumed.
    while (length < m_text.size() && !endsWord(m_text[length]) && !startsComment(m_text.substr(length)))
        ++length;
    return take(length);
}

void Lexer::skipParentheses()
{
    int depth = 0;
    do {
        if (atEnd())
            return;
        const char character = m_text.front();
        depth += (character == '(') - (character == ')');
        // A string is taken whole, so that a parenthesis inside it doesn't count; atEnd has
        // skipped those in comments. If the text ends too early, this returns without an error.
        if (character == '"')
            takeString();
        else
            take(1);
    } while (depth > 0);
}

} // namespace mel
