/*
 * Cuts source text into tokens and checks that its brackets pair up. `tokenize` asks a scanner for
 * one token after another until the end token, then runs over the whole list once more for the
 * brackets. The scanner eats the text from the front, and everything it removes passes through
 * `take`, which counts the line breaks. That keeps the line numbers in tokens and errors right.
 */
#include "Tokens.h"

#include <algorithm>
#include <cctype>

namespace engine::osl {
namespace {

// The cast matters because the functions of <cctype> are undefined for negative values, which
// bytes beyond ASCII have where `char` is signed.
bool isDigit(char character)
{
    return std::isdigit(static_cast<unsigned char>(character));
}

bool isWordCharacter(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

// Only views the source, which must outlive the scanner.
class Scanner {
public:
    explicit Scanner(std::string_view source) : m_Rest(source)
    {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        if (m_Rest.starts_with(byteOrderMark))
            take(byteOrderMark.size());
    }

    Token next()
    {
        skipBlanks();
        // Read after the blanks and before the token, so it is the line on which the token starts.
        const int line = m_Line;
        if (m_Rest.empty())
            return {Token::Kind::End, "", line};
        // Stands before the test for words, since digits are word characters too. ".5" is a number
        // and a lone "." a symbol. A sign is never part of the start: "-1" gives "-" and "1".
        if (isDigit(peek(0)) || (peek(0) == '.' && isDigit(peek(1))))
            return {Token::Kind::Number, takeNumber(), line};
        if (isWordCharacter(peek(0)))
            return {Token::Kind::Word, take(std::ranges::find_if_not(m_Rest, isWordCharacter) - m_Rest.begin()), line};
        if (peek(0) == '"')
            return {Token::Kind::String, takeString(), line};
        return {Token::Kind::Symbol, take(1), line};
    }

private:
    // Gives '\0' past the end, so callers can look ahead without checking the length.
    char peek(std::size_t offset) const { return offset < m_Rest.size() ? m_Rest[offset] : '\0'; }

    // A count beyond the end takes what is left, which `skipLine` relies on when the last line has
    // no line break.
    std::string take(std::size_t count)
    {
        const std::string taken(m_Rest.substr(0, count));
        m_Line += static_cast<int>(std::ranges::count(taken, '\n'));
        m_Rest.remove_prefix(taken.size());
        return taken;
    }

    void skipBlanks()
    {
        while (true) {
            if (std::isspace(static_cast<unsigned char>(peek(0)))) {
                take(1);
            } else if (peek(0) == '#' || m_Rest.starts_with("//")) {
                skipLine();
            } else if (m_Rest.starts_with("/*")) {
                const std::size_t end = m_Rest.find("*/", 2);
                if (end == std::string_view::npos)
                    throw SyntaxError(m_Line, "the comment does not end");
                take(end + 2);
            } else {
                return;
            }
        }
    }

    /// A backslash at the end of a line carries it on.
    void skipLine()
    {
        std::string line;
        do {
            line = take(m_Rest.find('\n'));
            take(1);
        } while (line.ends_with('\\') || line.ends_with("\\\r"));
    }

    // Takes a sign only right after an 'e': "1.5e-3" is one token, but "2-1" stops after the 2.
    // The caller has checked the first character, so `length` can start at 1.
    std::string takeNumber()
    {
        std::size_t length = 1;
        const auto isExponentSign = [&] {
            return (peek(length) == '-' || peek(length) == '+') && (peek(length - 1) == 'e' || peek(length - 1) == 'E');
        };
        while (isWordCharacter(peek(length)) || peek(length) == '.' || isExponentSign())
            ++length;
        return take(length);
    }

    std::string takeString()
    {
        std::string text;
        take(1);
        while (peek(0) != '"') {
            // At the end `peek` gives '\0', which is no quote, so only this test ends the loop
            // there.
            if (m_Rest.empty() || peek(0) == '\n')
                throw SyntaxError(m_Line, "the string does not end");
            if (peek(0) == '\\') {
                const char escaped = peek(1);
                // Any other escaped character stands for itself, including a quote or a line
                // break.
                text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                take(2);
            } else {
                text += take(1);
            }
        }
        take(1);
        return text;
    }

    std::string_view m_Rest;
    int m_Line = 1;
};

void checkBrackets(const std::vector<Token>& tokens)
{
    std::vector<const Token*> open;
    for (const Token& token : tokens) {
        if (token.opens()) {
            open.push_back(&token);
        } else if (token.closes()) {
            // With nothing open the pair is just the closing bracket and matches none of the
            // three, so `pop_back` never meets an empty list. Brackets inside strings don't count,
            // as `is` ignores string tokens.
            const std::string pair = (open.empty() ? "" : open.back()->text) + token.text;
            if (pair != "()" && pair != "[]" && pair != "{}")
                throw SyntaxError(token.line, "unexpected '" + token.text + "'");
            open.pop_back();
        }
    }
    if (!open.empty())
        throw SyntaxError(open.back()->line, "'" + open.back()->text + "' is never closed");
}

} // namespace

std::vector<Token> tokenize(std::string_view source)
{
    Scanner scanner(source);
    std::vector<Token> tokens;
    do
        tokens.push_back(scanner.next());
    while (tokens.back().kind != Token::Kind::End);
    checkBrackets(tokens);
    return tokens;
}

} // namespace engine::osl
