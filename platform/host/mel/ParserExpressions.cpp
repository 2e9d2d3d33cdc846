// Expressions, and calls in both function and command syntax.
#include "mel/Parser.h"

#include <algorithm>
#include <utility>

namespace mel {
namespace {

using Kind = Expression::Kind;

// A higher precedence binds more tightly.
struct BinaryOperator {
    std::string_view symbol;
    Operator op;
    int precedence;
};

// Assignments share the lowest level, below what chain() is asked for, so that expression() can
// treat them apart. kSum is named because elements of vectors and matrices start at that level.
constexpr int kAssignment = 0;
constexpr int kSum = 5;
constexpr int kTightest = 6;
constexpr BinaryOperator kOperators[] = {
    {"=", Operator::None, kAssignment},
    {"+=", Operator::Add, kAssignment},
    {"-=", Operator::Subtract, kAssignment},
    {"*=", Operator::Multiply, kAssignment},
    {"/=", Operator::Divide, kAssignment},
    {"%=", Operator::Remainder, kAssignment},
    {"||", Operator::Or, 1},
    {"&&", Operator::And, 2},
    {"==", Operator::Equal, 3},
    {"!=", Operator::NotEqual, 3},
    {"<", Operator::Less, 4},
    {"<=", Operator::LessOrEqual, 4},
    {">", Operator::Greater, 4},
    {">=", Operator::GreaterOrEqual, 4},
    {"+", Operator::Add, kSum},
    {"-", Operator::Subtract, kSum},
    {"*", Operator::Multiply, kTightest},
    {"/", Operator::Divide, kTightest},
    {"%", Operator::Remainder, kTightest},
    {"^", Operator::Cross, kTightest},
};

// Leaves the operator for the caller to consume. The test of the first character spares reading a
// token in most places; tokens that pass it without being binary operators, such as "!" or "<<",
// are not in the table and give null.
const BinaryOperator* upcomingOperator(Lexer& lexer)
{
    if (std::string_view("=+-*/%|&!<>^").find(lexer.upcoming()) == std::string_view::npos)
        return nullptr;
    const auto found = std::ranges::find(kOperators, lexer.peek().text, &BinaryOperator::symbol);
    return found == std::end(kOperators) ? nullptr : found;
}

/// An initializer list would copy the whole trees.
template <class... Operands>
Expression node(Kind kind, Operands... operands)
{
    Expression result{.kind = kind};
    (result.operands.push_back(std::move(operands)), ...);
    return result;
}

// The target type travels as the type of the node's value; the value itself is only a placeholder.
Expression cast(Type type, Expression operand)
{
    Expression result = node(Kind::Cast, std::move(operand));
    result.value = Value::initial(type);
    return result;
}

// An increment is expressed as the operator to apply with 1, so that it can share assignment()
// with += and -=.
std::optional<Operator> acceptIncrement(Lexer& lexer)
{
    if (lexer.accept("++"))
        return Operator::Add;
    return lexer.accept("--") ? std::optional(Operator::Subtract) : std::nullopt;
}

} // namespace

Expression Parser::expression()
{
    const Nesting nesting(*this);
    // Starting one level above the assignments leaves "=" and its relatives unread for the code
    // below.
    Expression left = chain(kAssignment + 1);
    if (m_lexer.accept("?")) {
        // Parsed into a local because C++ does not fix the order in which arguments are evaluated,
        // and two parsing calls in one list could run in reverse. Recursing for the last part
        // makes a ? b : c ? d : e group to the right.
        Expression whenTrue = expression();
        m_lexer.expect(":");
        return node(Kind::Conditional, std::move(left), std::move(whenTrue), expression());
    }
    // chain() has consumed each operator of level 1 and above, so one that is still upcoming must
    // be an assignment.
    const BinaryOperator* assigns = upcomingOperator(m_lexer);
    if (!assigns)
        return left;
    m_lexer.next();
    // The value is a whole expression, so $a = $b = 3 assigns 3 to $b first and the result to $a.
    return assignment(Kind::Assign, std::move(left), assigns->op, expression());
}

// A compound assignment records its operator and a plain one records none: $a += 2 has the
// operands $a and 2 and the operator Add. Components such as $v.x have another kind and are
// refused as targets.
Expression Parser::assignment(Kind kind, Expression target, Operator op, Expression value)
{
    if (target.kind != Kind::Variable)
        m_lexer.fail("Syntax error: only a variable can be assigned to.");
    Expression result = node(kind, std::move(target), std::move(value));
    if (op != Operator::None)
        result.operators.push_back(op);
    return result;
}

// Collects operators into one flat node that must be evaluated strictly from left to right. For 2
// * 3 + 4 it holds the operands 2, 3, 4 and the operators * and +. In 2 + 3 * 4 the right operand
// is parsed one level higher, so 3 * 4 becomes a nested chain. That extra level also makes equal
// operators group to the left: 9 - 3 - 2 is 4.
Expression Parser::chain(int precedence)
{
    Expression left = unary();
    for (const BinaryOperator* op; (op = upcomingOperator(m_lexer)) && op->precedence >= precedence;) {
        m_lexer.next();
        // A left side that is already a chain is extended. This is right for (1 + 2) * 3 too,
        // because the sum comes first in the list.
        if (left.kind != Kind::Chain)
            left = node(Kind::Chain, std::move(left));
        left.operators.push_back(op->op);
        left.operands.push_back(chain(op->precedence + 1));
    }
    return left;
}

Expression Parser::unary()
{
    const Nesting nesting(*this);
    if (m_lexer.accept("!"))
        return node(Kind::Not, unary());
    if (m_lexer.accept("-"))
        return node(Kind::Negate, unary());
    if (m_lexer.accept("+"))
        return unary();
    // ++$a is parsed as $a += 1.
    if (const auto op = acceptIncrement(m_lexer))
        return assignment(Kind::Assign, unary(), *op, {.value = 1});
    // Recognises a cast such as (int)$a on a copy of the lexer and adopts the copy only once the
    // closing parenthesis is seen. For (int($a)) the test fails and primary() reads the
    // parentheses.
    if (Lexer ahead = m_lexer; ahead.accept("(")) {
        if (const auto type = typeOfKeyword(ahead.next()); type && ahead.accept(")")) {
            m_lexer = ahead;
            return cast(*type, unary());
        }
    }
    Expression operand = primary();
    // Only a variable can be followed by an increment here. The separate kind lets $a++ be told
    // from ++$a, which otherwise has the same operands.
    if (const auto op = operand.kind == Kind::Variable ? acceptIncrement(m_lexer) : std::nullopt)
        return assignment(Kind::PostAssign, std::move(operand), *op, {.value = 1});
    return operand;
}

Expression Parser::primary()
{
    Token token = m_lexer.next();
    if (token.kind == TokenKind::Literal)
        return {.value = std::move(token.value)};
    if (token.kind == TokenKind::Variable)
        return variableAccess(token.text, false);
    // The function form of a cast, int($a); condition() is used for its parentheses.
    if (const auto type = typeOfKeyword(token))
        return cast(*type, condition());
    if (token.kind == TokenKind::Name)
        return functionCall(token.text);
    if (token.is("{"))
        return {.kind = Kind::Array, .operands = commaList("}")};
    if (token.is("<<"))
        return vectorOrMatrix();
    if (!token.is("(") && !token.is("`"))
        m_lexer.fail(token.kind == TokenKind::End ? "Syntax error: unexpected end of the text."
                                                  : "Syntax error: unexpected \"" + std::string(token.text) + "\".");

    // The flag tells whether a backquote closes the current text or opens a new one. Parentheses
    // clear it, so inside them a backquote starts a nested command. Nested calls restore it, so it
    // still selects the right closer after the inner expression.
    const bool outer = std::exchange(m_inBackquotes, token.is("`"));
    Expression inner = m_inBackquotes ? commandOrExpression() : expression();
    m_lexer.expect(m_inBackquotes ? "`" : ")");
    m_inBackquotes = outer;
    return inner;
}

Expression Parser::variableAccess(std::string_view name, bool inCommand)
{
    // Between a command's arguments a blank ends the variable.
    const auto follows = [&](char character) {
        // upcoming() looks past blanks and rest() does not. In a command $a[1] is therefore one
        // argument, while $a [1] ends the variable at the blank.
        return inCommand ? m_lexer.rest().starts_with(character) : m_lexer.upcoming() == character;
    };
    Expression result{.kind = Kind::Variable, .name = std::string(name)};
    // The indices become the operands, one for each pair of brackets, so $m[1][2] has the operands
    // 1 and 2.
    while (follows('[')) {
        m_lexer.next();
        result.operands.push_back(expression());
        m_lexer.expect("]");
    }
    // An unknown variable is accepted only as the target of a plain assignment, which declares it
    // with its type still open. Peeking at the whole token keeps $a == 1 from counting as one.
    if (const auto known = findVariable(name))
        result.variable = *known;
    else if (m_lexer.upcoming() == '=' && m_lexer.peek().is("="))
        result.variable = declare(name, Type::None);
    else
        m_lexer.fail("\"$" + std::string(name) + "\" is an undeclared variable.");
    if (!follows('.'))
        return result;

    m_lexer.next();
    const Token component = m_lexer.next();
    if (!component.is("x") && !component.is("y") && !component.is("z"))
        m_lexer.fail("Syntax error: a vector has the components x, y and z.");
    result = node(Kind::Component, std::move(result));
    // Maps x, y and z to 0, 1 and 2. The check above guarantees that no other letter gets here.
    result.value = component.text.front() - 'x';
    return result;
}

// Stores the elements row by row and the number of columns as the value: <<1, 2; 3, 4>> has four
// operands and the value 2. A single row of three is a vector, while <<1; 2; 3>> is a matrix with
// one column.
Expression Parser::vectorOrMatrix()
{
    Expression result{.kind = Kind::Matrix};
    std::size_t columns = 0;
    do {
        const std::size_t rowStart = result.operands.size();
        // Elements start at the level of sums, so a comparison or an assignment inside them needs
        // parentheses.
        do
            result.operands.push_back(chain(kSum));
        while (m_lexer.accept(","));
        // While columns is 0 the first row is being read, and its length sets the one that later
        // rows must match.
        if (columns != 0 && result.operands.size() - rowStart != columns)
            m_lexer.fail("Syntax error: the rows of a matrix differ in length.");
        columns = result.operands.size() - rowStart;
    } while (m_lexer.accept(";"));
    m_lexer.expect(">>");
    result.value = static_cast<int>(columns);
    if (columns == 3 && result.operands.size() == 3)
        result.kind = Kind::Vector;
    return result;
}

// The opening bracket has already been consumed. An empty list is valid, but a trailing comma is
// not, because an expression must follow it.
std::vector<Expression> Parser::commaList(std::string_view closer)
{
    std::vector<Expression> list;
    if (m_lexer.accept(closer))
        return list;
    do
        list.push_back(expression());
    while (m_lexer.accept(","));
    m_lexer.expect(closer);
    return list;
}

Expression Parser::functionCall(std::string_view name)
{
    m_lexer.expect("(");
    // Within the parentheses a backquote opens a nested command, even if the call itself stands in
    // backquotes.
    const bool outer = std::exchange(m_inBackquotes, false);
    Expression result = call(name, commaList(")"));
    m_inBackquotes = outer;
    return result;
}

// Shared by both call syntaxes, so catch is checked and marked in the same way for each.
Expression Parser::call(std::string_view name, std::vector<Expression> arguments)
{
    Expression result{.kind = Kind::Call, .operands = std::move(arguments), .name = std::string(name)};
    if (name == "catch" || name == "catchQuiet") {
        if (result.operands.size() != 1)
            m_lexer.fail("Syntax error: " + result.name + " takes one expression.");
        result.kind = name == "catch" ? Kind::Catch : Kind::CatchQuiet;
    }
    // A local procedure is known from its definition on.
    for (const Procedure& procedure : m_script.procedures) {
        // The search goes on after a match, so the latest definition of a name decides. A global
        // procedure leaves the pointer null and the call is then identified by its name alone.
        if (procedure.name == name)
            result.procedure = procedure.global ? nullptr : &procedure;
    }
    return result;
}

/// `name (a) b` and `name (a) -flag` are commands; `name(a, b)` and `name(a) - 1` are expressions.
bool Parser::atCommand() const
{
    Lexer ahead = m_lexer;
    const Token name = ahead.next();
    // A type keyword begins a cast such as int($a), so it is never the name of a command.
    if (name.kind != TokenKind::Name || typeOfKeyword(name))
        return false;
    if (name.is("else") || name.is("case") || name.is("default") || name.is("in"))
        ahead.fail("Syntax error: unexpected \"" + std::string(name.text) + "\".");
    if (ahead.upcoming() != '(')
        return true;
    ahead.skipParentheses();
    const char after = ahead.upcoming();
    // The blank after the minus decides: f(2) - 1 is a subtraction, but f(2) -1 is a command with
    // the arguments 2 and -1.
    if (after == '-')
        return !ahead.rest().starts_with("- ");
    // Inside backquotes this one closes them, which ends an expression. Elsewhere it opens a
    // further argument, which makes it a command.
    if (after == '`')
        return !m_inBackquotes;
    return !ahead.atEnd() && after != ';' && after != '?' && !upcomingOperator(ahead);
}

Expression Parser::commandOrExpression()
{
    const Nesting nesting(*this);
    if (!atCommand())
        return expression();
    const std::string_view name = m_lexer.next().text;
    std::vector<Expression> arguments;
    // A closing backquote ends the arguments only while the flag is set; otherwise
    // commandArgument() reads it as the start of a nested command.
    while (!m_lexer.atEnd() && m_lexer.upcoming() != ';' && !(m_inBackquotes && m_lexer.upcoming() == '`'))
        arguments.push_back(commandArgument());
    return call(name, std::move(arguments));
}

Expression Parser::commandArgument()
{
    if (m_lexer.upcoming() == '$')
        return variableAccess(variableName(), true);
    // A minus directly before a variable negates it; a minus before anything else is left to
    // word(), as in -flag.
    if (m_lexer.rest().starts_with("-$")) {
        m_lexer.next();
        return node(Kind::Negate, commandArgument());
    }
    // An empty word means that the argument starts with something word() does not take, so
    // primary() parses it.
    const std::string_view word = m_lexer.word();
    return word.empty() ? primary() : Expression{.kind = Kind::Word, .value = wordValue(word)};
}

} // namespace mel
