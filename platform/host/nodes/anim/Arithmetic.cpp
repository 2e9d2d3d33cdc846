/*
 * Runs the text of an expression in one pass, computing values as it reads, with no syntax tree in
 * between. The evaluator holds the unread text and cuts it from the front as symbols, numbers and
 * names are recognised. Each statement goes down from run through choice, binary and operand, and
 * comes back as one number. Results are stored in the caller's variables, where later statements
 * can read them. Text that fits no rule ends the run with an Error.
 */
#include "nodes/anim/Arithmetic.h"

#include "graph/Error.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace host {
namespace {

using Numbers = const std::vector<double>&;

// call() compares the arity before it calls, so the functions below index their arguments without
// checking.
struct Function {
    std::string_view name;
    std::size_t arity;
    double (*call)(Numbers);
};

constexpr double kDegree = std::numbers::pi / 180;

// clamp takes its limits first: clamp(0, 10, 12) computes max(12, 0) = 12, then min(12, 10) = 10.
// Arguments outside a function's domain raise no Error; the square root of -1 gives NaN.
const Function functions[] = {
    {"abs", 1, [](Numbers x) { return std::abs(x[0]); }},
    {"ceil", 1, [](Numbers x) { return std::ceil(x[0]); }},
    {"floor", 1, [](Numbers x) { return std::floor(x[0]); }},
    {"trunc", 1, [](Numbers x) { return std::trunc(x[0]); }},
    {"sqrt", 1, [](Numbers x) { return std::sqrt(x[0]); }},
    {"exp", 1, [](Numbers x) { return std::exp(x[0]); }},
    {"log", 1, [](Numbers x) { return std::log(x[0]); }},
    {"sin", 1, [](Numbers x) { return std::sin(x[0]); }},
    {"cos", 1, [](Numbers x) { return std::cos(x[0]); }},
    {"tan", 1, [](Numbers x) { return std::tan(x[0]); }},
    {"sind", 1, [](Numbers x) { return std::sin(x[0] * kDegree); }},
    {"cosd", 1, [](Numbers x) { return std::cos(x[0] * kDegree); }},
    {"pow", 2, [](Numbers x) { return std::pow(x[0], x[1]); }},
    {"min", 2, [](Numbers x) { return std::min(x[0], x[1]); }},
    {"max", 2, [](Numbers x) { return std::max(x[0], x[1]); }},
    {"clamp", 3, [](Numbers x) { return std::min(std::max(x[2], x[0]), x[1]); }},
};

// A higher precedence binds tighter. Comparisons and logic give 1 or 0, and dividing by 0, or
// taking the remainder, gives 0 instead of infinity or NaN.
struct Operator {
    std::string_view symbol;
    int precedence;
    double (*apply)(double, double);
};

// A symbol comes before the shorter ones that it starts with.
const Operator operators[] = {
    {"||", 1, [](double a, double b) { return double(a != 0 || b != 0); }},
    {"&&", 2, [](double a, double b) { return double(a != 0 && b != 0); }},
    {"==", 3, [](double a, double b) { return double(a == b); }},
    {"!=", 3, [](double a, double b) { return double(a != b); }},
    {"<=", 4, [](double a, double b) { return double(a <= b); }},
    {">=", 4, [](double a, double b) { return double(a >= b); }},
    {"<", 4, [](double a, double b) { return double(a < b); }},
    {">", 4, [](double a, double b) { return double(a > b); }},
    {"+", 5, [](double a, double b) { return a + b; }},
    {"-", 5, [](double a, double b) { return a - b; }},
    {"*", 6, [](double a, double b) { return a * b; }},
    {"/", 6, [](double a, double b) { return b == 0 ? 0 : a / b; }},
    {"%", 6, [](double a, double b) { return b == 0 ? 0 : std::fmod(a, b); }},
};

/// Evaluates while it parses. Nothing has side effects, so both arms of a "?:" may be evaluated.
class Evaluator {
public:
    Evaluator(std::string_view text, Variables& variables) : m_rest(text), m_variables(variables) {}

    void run()
    {
        while (skipBlanks(), !m_rest.empty()) {
            // Lets empty statements and repeated semicolons pass.
            if (accept(";"))
                continue;
            std::string_view target = word();
            // The type affects this one assignment and is not remembered: after "int x = 3.7" x is
            // 3, but a later "x = 3.7" stores 3.7.
            const bool truncates = target == "int";
            if (truncates || target == "float")
                target = word();
            expect("=");
            // Computed before the variable is touched, so "x = x + 1" throws when x has no value
            // yet, rather than starting from a fresh 0.
            const double value = choice();
            m_variables[std::string(target)] = truncates ? std::trunc(value) : value;
            // The semicolon may be missing after the last statement only.
            if (skipBlanks(), !m_rest.empty())
                expect(";");
        }
    }

private:
    static constexpr int kDeepestNesting = 200;

    [[noreturn]] void fail() const
    {
        throw Error("Cannot evaluate the expression at '" + std::string(m_rest.substr(0, 20)) + "'.");
    }

    void skipBlanks()
    {
        // A "//" comment is dropped up to its newline, which the next round removes as a blank.
        // Without a newline, find gives npos and min cuts it to the rest of the text.
        while (!m_rest.empty() && (std::isspace(static_cast<unsigned char>(m_rest[0])) || m_rest.starts_with("//")))
            m_rest.remove_prefix(m_rest[0] == '/' ? std::min(m_rest.find('\n'), m_rest.size()) : 1);
    }

    // Skips blanks even when the symbol is absent. It matches a prefix only, so accept("=") would
    // also take the first half of "==".
    bool accept(std::string_view symbol)
    {
        skipBlanks();
        const bool found = m_rest.starts_with(symbol);
        m_rest.remove_prefix(found ? symbol.size() : 0);
        return found;
    }

    void expect(std::string_view symbol)
    {
        if (!accept(symbol))
            fail();
    }

    std::string_view word()
    {
        skipBlanks();
        const auto end = std::ranges::find_if_not(m_rest, isWordCharacter);
        const std::string_view result(m_rest.begin(), end);
        if (result.empty())
            fail();
        m_rest.remove_prefix(result.size());
        return result;
    }

    // Limits the recursion, so that a long run of "(" or "-" ends in an Error and not in a stack
    // overflow. The depth is not restored after a throw, which is harmless because runAssignments
    // makes a new evaluator for each call.
    double nested(double (Evaluator::*parse)())
    {
        if (++m_depth > kDeepestNesting)
            fail();
        const double value = (this->*parse)();
        --m_depth;
        return value;
    }

    double choice()
    {
        const double condition = binary(1);
        if (!accept("?"))
            return condition;
        // An Error in the arm that is not chosen still ends the run. Parsing the arms with
        // choice() lets conditions chain: in "a ? b : c ? d : e" the second one belongs to the
        // first one's last arm.
        const double ifTrue = nested(&Evaluator::choice);
        expect(":");
        const double ifFalse = nested(&Evaluator::choice);
        return condition != 0 ? ifTrue : ifFalse;
    }

    // Takes operators of at least the given precedence. The right side asks for one more, so
    // equals group from the left: in "8 - 3 - 2" it stops after 3, giving 5 and then 3, while in
    // "2 + 3 * 4" it takes 3 * 4 whole and gives 14. That step also bounds the recursion without
    // nested(). "&&" and "||" evaluate both sides.
    double binary(int leastPrecedence)
    {
        for (double left = operand();;) {
            skipBlanks();
            const auto next =
                std::ranges::find_if(operators, [&](auto& row) { return m_rest.starts_with(row.symbol); });
            if (next == std::end(operators) || next->precedence < leastPrecedence)
                return left;
            accept(next->symbol);
            left = next->apply(left, binary(next->precedence + 1));
        }
    }

    // Signs apply before any binary operator, so "-2 * 3" is (-2) * 3.
    double operand()
    {
        if (accept("-"))
            return -nested(&Evaluator::operand);
        if (accept("!"))
            return nested(&Evaluator::operand) == 0;
        double value = 0;
        if (accept("(")) {
            value = nested(&Evaluator::choice);
            expect(")");
            return value;
        }
        // Tried before names, because a word may begin with a digit or a dot: ".5" is a number,
        // while ".I[0]" fails here and is read as a variable.
        const auto number = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (number.ec == std::errc()) {
            m_rest.remove_prefix(number.ptr - m_rest.data());
            return value;
        }
        const std::string_view name = word();
        if (accept("("))
            return call(name);
        const auto variable = m_variables.find(name);
        if (variable == m_variables.end())
            throw Error("'" + std::string(name) + "' has no value in the expression.");
        return variable->second;
    }

    // operand() has already taken the "(". At least one argument is read, so empty parentheses are
    // an Error.
    double call(std::string_view name)
    {
        std::vector<double> arguments;
        do
            arguments.push_back(nested(&Evaluator::choice));
        while (accept(","));
        expect(")");
        for (const Function& function : functions)
            if (function.name == name && function.arity == arguments.size())
                return function.call(arguments);
        throw Error("An expression cannot call '" + std::string(name) + "' with these arguments.");
    }

    std::string_view m_rest;
    Variables& m_variables;
    int m_depth = 0;
};

} // namespace

// Dots and brackets count, so "pCube1.tx" or ".O[0]" is a single word. The parameter is unsigned
// because std::isalnum is undefined for negative values.
bool isWordCharacter(unsigned char character)
{
    return std::isalnum(character) || std::string_view("_$.[]").find(character) != std::string_view::npos;
}

// Assignments made before an Error stay in `variables`.
void runAssignments(std::string_view text, Variables& variables)
{
    Evaluator(text, variables).run();
}

} // namespace host
