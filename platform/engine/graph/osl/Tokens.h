// Splits OSL source into tokens, without its comments and preprocessor lines.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::osl {

struct SyntaxError : std::runtime_error {
    SyntaxError(int line, const std::string& problem)
        : runtime_error("line " + std::to_string(line) + ": error: " + problem)
    {
    }
};

struct Token {
    enum class Kind { Word, Number, String, Symbol, End };

    Kind kind = Kind::End;
    std::string text; ///< of a string, without its quotes and escapes
    int line = 0;

    bool is(std::string_view spelling) const { return kind != Kind::String && text == spelling; }
    bool opens() const { return is("(") || is("[") || is("{"); }
    bool closes() const { return is(")") || is("]") || is("}"); }
};

/// The last token is an `End`, and the brackets before it match. Throws `SyntaxError`.
std::vector<Token> tokenize(std::string_view source);

} // namespace engine::osl
