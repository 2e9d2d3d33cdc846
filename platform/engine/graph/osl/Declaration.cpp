/*
 * Reads the parameters of an OSL shader without compiling it. The source is split into tokens, and
 * a Parser moves one cursor through them: past leading functions and structures to the shader's
 * name, through the parameters and metadata, and over the body. Expressions are not evaluated;
 * only plain literals yield their value. The first syntax error throws and ends the parse, so
 * there are no partial results.
 */
#include "Declaration.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <span>
#include <utility>

namespace engine::osl {
namespace {

using Tokens = std::span<const Token>;

// Accepts one number with at most one sign and gives 0 for anything else: "-0x1F" is -31, but "2 *
// 3" is 0. The "0x" is removed because from_chars doesn't accept it.
double literalValue(Tokens expression)
{
    const bool negative = !expression.empty() && expression.front().is("-");
    if (negative || (!expression.empty() && expression.front().is("+")))
        expression = expression.subspan(1);
    if (expression.size() != 1 || expression.front().kind != Token::Kind::Number)
        return 0;
    std::string_view digits = expression.front().text;
    const bool hexadecimal = digits.starts_with("0x") || digits.starts_with("0X");
    digits.remove_prefix(hexadecimal ? 2 : 0);
    double number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number,
                    hexadecimal ? std::chars_format::hex : std::chars_format::general);
    return negative ? -number : number;
}

bool isConstructor(const Token& token)
{
    return token.is("color") || token.is("point") || token.is("vector") || token.is("normal") || token.is("float") ||
           token.is("int") || token.is("matrix");
}

// Serves a single parse, as the cursor is never reset. The token list must not be empty, because
// peek falls back on its last token.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : m_Tokens(std::move(tokens)) {}

    std::vector<Parameter> parse()
    {
        skipToShaderName();
        word("the shader's name");
        metadata();
        expect("(");
        std::vector<Parameter> parameters;
        // The bracket is tested before each parameter, so both an empty list and a comma after the
        // last parameter are accepted.
        while (!accept(")")) {
            parameters.push_back(parameter());
            if (!peek().is(")"))
                expect(",");
        }
        metadata();
        checkBody();
        return parameters;
    }

private:
    // Looking beyond the end returns the last token again, so lookahead needs no check of its own.
    const Token& peek(std::size_t offset = 0) const { return m_Tokens[std::min(m_Next + offset, m_Tokens.size() - 1)]; }

    [[noreturn]] void fail(const std::string& expected) const
    {
        const std::string found = peek().kind == Token::Kind::End ? "the end" : "'" + peek().text + "'";
        throw SyntaxError(peek().line, "expected " + expected + " before " + found);
    }

    bool accept(std::string_view spelling)
    {
        const bool found = peek().is(spelling);
        // The bool counts as 1 or 0: the cursor moves only on a match.
        m_Next += found;
        return found;
    }

    void expect(const std::string& spelling)
    {
        if (!accept(spelling))
            fail("'" + spelling + "'");
    }

    std::string word(const std::string& meaning)
    {
        if (peek().kind != Token::Kind::Word)
            fail(meaning);
        return m_Tokens[m_Next++].text;
    }

    /// Passes one token, or a bracket with all that it holds.
    void skipGroup()
    {
        int depth = 0;
        do {
            // For "( a [ 1 ] )" the depth runs 1, 1, 2, 2, 1, 0 and the loop stops behind the last
            // bracket. A plain token leaves it at 0 and ends the loop after one step.
            depth += peek().opens() - peek().closes();
            ++m_Next;
        } while (depth > 0);
    }

    /// Functions and structures may come first. The names of the structures are types of parameters.
    void skipToShaderName()
    {
        while (!accept("shader") && !accept("surface") && !accept("displacement") && !accept("volume")) {
            if (peek().kind == Token::Kind::End)
                fail("a shader");
            if (accept("struct"))
                m_Structs.insert(word("a structure's name"));
            else
                skipGroup();
        }
    }

    bool atMetadata() const { return peek().is("[") && peek(1).is("["); }

    Parameter parameter()
    {
        // The initialisers run in order, so the line is noted before "output" is passed.
        Parameter parsed{.line = peek().line, .isOutput = accept("output")};
        parsed.type = word("a parameter's type");
        parsed.isStruct = m_Structs.contains(parsed.type);
        // A closure is written as two words, "closure color"; the stored type remains "closure".
        if (parsed.type == "closure")
            expect("color");
        parsed.name = word("a parameter's name");
        // Metadata also opens with a bracket, so a double one must be ruled out before a single
        // one is taken as an array.
        const bool isArray = !atMetadata() && accept("[");
        double declaredSize = 0;
        if (isArray) {
            declaredSize = literalValue(expression());
            expect("]");
        }
        // The initial value is mandatory; a parameter without one is a syntax error.
        expect("=");
        parsed.initial = constant();
        if (isArray) {
            constexpr double largestSize = 255;
            // A declared size wins: "a[3]" gives 3. For "a[] = {1, 2}", or a size that isn't a
            // literal, the numbers of the initial value are counted, here 2. The result is kept
            // within 1 to 255.
            const double size = declaredSize > 0 ? declaredSize : static_cast<double>(parsed.initial.numbers.size());
            parsed.arraySize = static_cast<int>(std::clamp(size, 1.0, largestSize));
        }
        parsed.metadata = metadata();
        return parsed;
    }

    std::map<std::string, Constant> metadata()
    {
        std::map<std::string, Constant> entries;
        if (!atMetadata())
            return entries;
        // Passes both opening brackets. The loop takes the first closing one and the expect after
        // it the second.
        m_Next += 2;
        while (!accept("]")) {
            word("a metadata type");
            const std::string name = word("a metadata name");
            // The size of an array entry is passed over and not kept.
            if (peek().is("["))
                skipGroup();
            expect("=");
            // If a name occurs twice, the later value replaces the earlier one.
            entries[name] = constant();
            if (!peek().is("]"))
                expect(",");
        }
        expect("]");
        return entries;
    }

    /// Everything up to the next comma, closing bracket or metadata.
    Tokens expression()
    {
        const std::size_t first = m_Next;
        while (!peek().is(",") && !peek().closes() && !atMetadata()) {
            const auto isOperand = [](const Token& token) { return token.kind != Token::Kind::Symbol; };
            // A word right after another operand means that a comma is missing, as in "1 float b".
            // Neighbouring strings are let through, since the second is not a word.
            const bool runsOn = m_Next > first && isOperand(m_Tokens[m_Next - 1]) && peek().kind == Token::Kind::Word;
            if (peek().is(";") || runsOn)
                fail("','");
            // Brackets are passed whole, so the comma in "max(1, 2)" doesn't end the expression.
            skipGroup();
        }
        return Tokens(m_Tokens).subspan(first, m_Next - first);
    }

    // Reads the value twice: once to find its end, then again piece by piece. "color(1, 0.5, 0)"
    // gives three numbers, while "1 + 2" is a single piece that isn't a literal and gives one 0.
    Constant constant()
    {
        Constant parsed;
        const std::size_t first = m_Next;
        if (expression().empty())
            fail("a value");
        // Remembers the end and rewinds the cursor in one step.
        const std::size_t end = std::exchange(m_Next, first);

        // A type name is passed only when a bracket follows. The cursor having moved then marks
        // the value as a list, and the bracket itself is passed next.
        m_Next += isConstructor(peek()) && peek(1).is("(");
        const bool isList = peek().is("{") || m_Next > first;
        m_Next += isList;
        do {
            const Tokens part = expression();
            // Strings and numbers are kept apart: color("hsv", 1, 0, 0) gives the text "hsv" and
            // three numbers. Neighbouring strings are joined.
            if (!part.empty() && part.front().kind == Token::Kind::String)
                for (const Token& token : part)
                    parsed.text += token.text;
            else
                parsed.numbers.push_back(literalValue(part));
        } while (isList && accept(","));
        // Anything behind the list is dropped, such as the factor in "color(1) * 2", so parsing
        // resumes at the end found first.
        m_Next = end;
        return parsed;
    }

    /// Statements are not parsed, but the last one of the body must be complete.
    void checkBody()
    {
        if (!peek().is("{"))
            fail("'{'");
        skipGroup();
        // Steps back onto the closing brace, so that the token before it can be checked and an
        // error reads "expected ';' before '}'". In an empty body that token is the opening brace,
        // which is allowed.
        m_Next -= 1;
        const Token& last = m_Tokens[m_Next - 1];
        if (!last.is(";") && !last.is("{") && !last.is("}"))
            fail("';'");
    }

    std::vector<Token> m_Tokens;
    std::size_t m_Next = 0;
    // Filled before the parameters are read, so that their types can be looked up in it.
    std::set<std::string> m_Structs;
};

} // namespace

std::vector<Parameter> parseParameters(std::string_view source)
{
    return Parser(tokenize(source)).parse();
}

} // namespace engine::osl
