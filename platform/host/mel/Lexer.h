// Cuts MEL text into tokens. The arguments of a command follow other rules than an expression (`-tx` and `a|b.c[0]` are
// single words there), so the parser asks for one or the other as it goes.
#pragma once

#include "mel/Error.h"
#include "mel/Value.h"

#include <optional>
#include <string_view>

namespace mel {

enum class TokenKind { End, Name, Variable, Literal, Symbol };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string_view text; // a variable's is without the dollar sign
    Value value;           // of a literal

    bool is(std::string_view word) const
    {
        return (kind == TokenKind::Symbol || kind == TokenKind::Name) && text == word;
    }
};

class Lexer {
public:
    /// Both texts must outlive the lexer. It is cheap to copy, which is how to look ahead.
    Lexer(std::string_view text, std::string_view fileName, int line = 1);

    Token next();
    Token peek() const { return Lexer(*this).next(); }
    bool accept(std::string_view word);
    void expect(std::string_view word);

    /// Skips blanks and comments, and gives the character after them; 0 at the end.
    char upcoming();
    bool atEnd();
    /// The unquoted command argument that comes next; empty if something else does.
    std::string_view word();
    /// Moves past the parenthesis that closes the one that comes next.
    void skipParentheses();

    std::string_view rest() const { return m_text; }
    /// The line of what comes next.
    int line();
    [[noreturn]] void fail(const std::string& message) const;

private:
    std::string_view take(std::size_t count);
    std::string_view takeName();
    std::string takeString();
    Value takeNumber();

    std::string_view m_text; // what is left
    std::string_view m_fileName;
    int m_line;
};

/// The number that is the whole of the text: an int if it is written as one and fits.
std::optional<Value> parseNumber(std::string_view text);
/// What an unquoted word stands for: a number, 1 or 0 for on/off, true/false and yes/no, or else the text itself.
Value wordValue(std::string_view word);

} // namespace mel
