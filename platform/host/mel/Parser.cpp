// Procedures, statements and the scopes of variables.
#include "mel/Parser.h"

#include "mel/Limits.h"
#include "mel/Runtime.h"

#include <utility>

namespace mel {

using Kind = Statement::Kind;

// Only looks at the token and consumes nothing; acceptType is the variant that moves on.
std::optional<Type> typeOfKeyword(const Token& token)
{
    for (const Type type : {Type::Int, Type::Float, Type::String, Type::Vector, Type::Matrix}) {
        if (token.is(typeName(type)))
            return type;
    }
    return std::nullopt;
}

// Held by each function through which the parser recurses into statements, expressions, unary
// operands and commands, so deep input ends in an error before it exhausts the stack. Level 200 is
// accepted and level 201 fails.
Parser::Nesting::Nesting(Parser& parser) : m_parser(parser)
{
    if (++m_parser.m_depth > kMaxNesting)
        m_parser.m_lexer.fail("The script is nested too deeply.");
}

// Parsing starts in the script's main procedure with a single scope, the one for top-level
// variables.
Parser::Parser(Runtime& runtime, std::string_view text, Script& script)
    : m_runtime(runtime), m_script(script), m_lexer(text, script.fileName), m_procedure(&script.main), m_scopes(1)
{
}

// Procedure definitions go to the script's list and everything else becomes the body of main, in
// order. Scopes are keyed by views of the token text, so the text must stay alive until parsing
// ends.
std::shared_ptr<const Script> Parser::parse(Runtime& runtime, std::string_view text, const std::string& fileName)
{
    auto script = std::make_shared<Script>();
    script->fileName = fileName;
    // A plain pointer back to the owner; a shared one would form a cycle and keep the script alive
    // forever.
    script->main.script = script.get();
    Parser parser(runtime, text, *script);
    while (!parser.m_lexer.atEnd()) {
        // Tested before statement(), which rejects procedure definitions.
        if (parser.atProcedure())
            parser.procedure();
        else if (!parser.m_lexer.accept(";"))
            script->main.body.body.push_back(parser.statement());
    }
    return script;
}

// Looks ahead on a copy of the lexer, because "global" may also begin a variable declaration such
// as global int $a, which must then be read from its start.
bool Parser::atProcedure() const
{
    Lexer ahead = m_lexer;
    ahead.accept("global");
    return ahead.accept("proc");
}

std::optional<Type> Parser::acceptType()
{
    const auto type = typeOfKeyword(m_lexer.peek());
    if (type)
        m_lexer.next();
    return type;
}

// The entry is added to the script, and its name, scope and return type are filled in, before the
// body is parsed. That lets call() resolve a recursive call and returnStatement() check the
// returned value. Calls keep pointers to local procedures, so entries must not move when later
// ones are added.
void Parser::procedure()
{
    Procedure& procedure = m_script.procedures.emplace_back();
    procedure.script = &m_script;
    procedure.global = m_lexer.accept("global") || m_script.fileName.empty();
    m_lexer.expect("proc");
    procedure.returnType = acceptType().value_or(Type::None);
    // Only a type other than matrix can be followed by brackets to make it an array type.
    if (procedure.returnType != Type::None && procedure.returnType != Type::Matrix && m_lexer.accept("[")) {
        m_lexer.expect("]");
        procedure.returnType = arrayOf(procedure.returnType);
    }
    const Token name = m_lexer.next();
    if (name.kind != TokenKind::Name)
        m_lexer.fail("Syntax error: a procedure needs a name.");
    procedure.name = name.text;

    // The body must not see the variables of the surrounding script, so the scopes are swapped for
    // a single fresh one that holds the parameters. Both the scopes and m_procedure are put back
    // afterwards.
    auto outerScopes = std::exchange(m_scopes, std::vector<Scope>(1));
    m_procedure = &procedure;
    m_lexer.expect("(");
    // Parameters are declared before the body is parsed, so they take the procedure's first slots
    // in the order of the list.
    while (!m_lexer.accept(")")) {
        if (!procedure.parameters.empty())
            m_lexer.expect(",");
        procedure.parameters.push_back(parameter());
    }
    procedure.body = block();
    m_procedure = &m_script.main;
    m_scopes = std::move(outerScopes);
}

Type Parser::parameter()
{
    auto type = acceptType();
    if (!type)
        m_lexer.fail("Syntax error: a parameter needs a type.");
    const std::string_view name = variableName();
    // declare() accepts a repeated declaration of the same type, so a duplicate parameter has to
    // be caught here.
    if (m_scopes.back().contains(name))
        m_lexer.fail("Parameter \"$" + std::string(name) + "\" is declared twice.");
    if (*type != Type::Matrix && m_lexer.accept("[")) {
        m_lexer.expect("]");
        type = arrayOf(*type);
    }
    // The sizes of a matrix parameter, as in matrix $m[3][3], are parsed and dropped; only the
    // type is kept.
    while (*type == Type::Matrix && m_lexer.accept("["))
        commaList("]");
    declare(name, *type);
    return *type;
}

Statement Parser::block()
{
    Statement result{.line = m_lexer.line()};
    m_lexer.expect("{");
    m_scopes.emplace_back();
    // Also stops at the end of the text, so that a missing brace is reported by expect() instead
    // of looping.
    while (m_lexer.upcoming() != '}' && !m_lexer.atEnd())
        result.body.push_back(statement());
    m_lexer.expect("}");
    m_scopes.pop_back();
    return result;
}

// Gives a body without braces a scope of its own: after if ($a) int $b = 1; the variable $b is no
// longer known.
Statement Parser::scopedStatement()
{
    m_scopes.emplace_back();
    Statement result = statement();
    m_scopes.pop_back();
    return result;
}

Statement Parser::statement()
{
    const Nesting nesting(*this);
    if (m_lexer.upcoming() == '{')
        return block();
    // The line is taken before any token of the statement is consumed, so it is the one where the
    // statement begins.
    Statement result{.line = m_lexer.line()};
    if (m_lexer.accept(";"))
        return result;
    if (atProcedure())
        m_lexer.fail("Syntax error: a procedure cannot be defined inside a block.");

    if (m_lexer.accept("if")) {
        ifStatement(result);
    } else if (m_lexer.accept("for")) {
        forStatement(result);
    } else if (m_lexer.accept("switch")) {
        switchStatement(result);
    } else if (m_lexer.accept("while")) {
        // Both kinds of loop store the condition in expressions and the body in body; only the
        // kind tells whether the condition is tested first.
        result.kind = Kind::Loop;
        result.expressions.push_back(condition());
        result.body.push_back(loopBody());
    } else if (m_lexer.accept("do")) {
        result.kind = Kind::DoLoop;
        result.body.push_back(loopBody());
        m_lexer.expect("while");
        result.expressions.push_back(condition());
        endStatement();
    } else if (m_lexer.accept("return")) {
        returnStatement(result);
    } else if (const Token word = m_lexer.peek(); word.is("break") || word.is("continue")) {
        result.kind = m_lexer.next().is("break") ? Kind::Break : Kind::Continue;
        // break needs a loop or a switch around it, continue needs a loop. In a switch outside any
        // loop m_loops is 0 and m_switches is 1, so break passes and continue fails. Procedures
        // cannot be nested in statements, so the counts never leak into another procedure.
        if (m_loops == 0 && (result.kind == Kind::Continue || m_switches == 0))
            m_lexer.fail("Syntax error: \"" + std::string(word.text) + "\" outside a loop.");
        endStatement();
    } else if (const bool global = m_lexer.accept("global"); global || typeOfKeyword(word)) {
        // Only "global" has been consumed by now; a type keyword was merely peeked at, so
        // acceptType() reads it in both cases.
        const auto type = acceptType();
        if (!type)
            m_lexer.fail("Syntax error: a global variable needs a type.");
        declarations(result, *type, global);
    } else {
        result.kind = Kind::Expression;
        result.expressions.push_back(commandOrExpression());
        endStatement();
    }
    return result;
}

/// Only the last statement of a text may go without its semicolon.
void Parser::endStatement()
{
    if (!m_lexer.atEnd())
        m_lexer.expect(";");
}

// Adds one Declare statement to the list for each name. Its expressions hold the sizes first and
// the initial value last, and initialised tells whether that last one is present. For int $a[2] =
// {1, 2} they are 2 and the array literal.
void Parser::declarations(Statement& list, Type type, bool global)
{
    do {
        Statement declaration{.kind = Kind::Declare, .line = m_lexer.line(), .keepsValue = global};
        const std::string_view name = variableName();
        // Starts afresh for each name, so in int $a[], $b only $a is an array.
        Type declared = type;
        // A type other than matrix becomes an array after one pair of brackets, which ends the
        // loop. A matrix stays a matrix and collects each size: matrix $m[3][4] gives 3 and 4.
        while (!isArray(declared) && m_lexer.accept("[")) {
            for (Expression& size : commaList("]"))
                declaration.expressions.push_back(std::move(size));
            if (type != Type::Matrix)
                declared = arrayOf(type);
        }
        declaration.initialised = m_lexer.accept("=");
        if (declaration.initialised)
            declaration.expressions.push_back(expression());
        // The name is declared only after its initial value has been parsed, so in an inner block
        // int $a = $a; reads the outer $a.
        declaration.variable = global ? declareGlobal(name, declared) : declare(name, declared);
        list.body.push_back(std::move(declaration));
    } while (m_lexer.accept(","));
    endStatement();
}

Expression Parser::condition()
{
    m_lexer.expect("(");
    Expression result = expression();
    m_lexer.expect(")");
    return result;
}

// Flattens an else-if chain into one statement: body i belongs to condition i, and one body more
// than there are conditions is the final else. Two conditions with three bodies thus mean if, else
// if, else. Being a loop, a long chain adds no nesting.
void Parser::ifStatement(Statement& result)
{
    result.kind = Kind::If;
    do {
        result.expressions.push_back(condition());
        result.body.push_back(scopedStatement());
        if (!m_lexer.accept("else"))
            return;
    } while (m_lexer.accept("if"));
    result.body.push_back(scopedStatement());
}

// Raises m_loops just while the body is parsed, which is what permits break and continue there.
Statement Parser::loopBody()
{
    ++m_loops;
    Statement body = scopedStatement();
    --m_loops;
    return body;
}

// Reads up to and including the closer. An empty list is valid, as in for (;;).
Statement Parser::expressionList(std::string_view closer)
{
    const int line = m_lexer.line();
    return {.kind = Kind::Expression, .line = line, .expressions = commaList(closer)};
}

void Parser::forStatement(Statement& result)
{
    m_lexer.expect("(");
    // A variable followed by "in" marks the loop over an array. The test runs on a copy because
    // the other form may begin with a variable as well.
    if (Lexer ahead = m_lexer; ahead.next().kind == TokenKind::Variable && ahead.accept("in")) {
        const std::string_view name = variableName();
        m_lexer.expect("in");
        result.kind = Kind::ForIn;
        result.expressions.push_back(expression());
        m_lexer.expect(")");
        // A variable that is already known is reused and outlives the loop. Otherwise a new one is
        // declared in a scope that ends with the loop, without a type as yet.
        const auto known = findVariable(name);
        m_scopes.emplace_back();
        result.variable = known ? *known : declare(name, Type::None);
        result.body.push_back(loopBody());
        m_scopes.pop_back();
        return;
    }
    // The counting form becomes two statements: the initial expressions, then a Loop whose body
    // holds the loop's body followed by the step. No scope is opened for the initial expressions,
    // so a variable first assigned there stays known after the loop.
    result.body.push_back(expressionList(";"));
    Statement loop{.kind = Kind::Loop, .line = result.line};
    // A missing condition becomes the constant 1, which makes the loop endless.
    loop.expressions.push_back(m_lexer.upcoming() == ';' ? Expression{.value = 1} : expression());
    m_lexer.expect(";");
    // The step comes before the body in the text but has to run after it, so it is parsed here and
    // appended last.
    Statement step = expressionList(")");
    loop.body.push_back(loopBody());
    loop.body.push_back(std::move(step));
    result.body.push_back(std::move(loop));
}

// Keeps the body flat: Case marks stand between the statements, so execution can run on from one
// case into the next. A mark without an expression is the default. case 1: $a = 2; break; yields a
// mark, an expression and a Break. All cases share one scope.
void Parser::switchStatement(Statement& result)
{
    result.kind = Kind::Switch;
    result.expressions.push_back(condition());
    m_lexer.expect("{");
    m_scopes.emplace_back();
    ++m_switches;
    while (m_lexer.upcoming() != '}' && !m_lexer.atEnd()) {
        Statement mark{.kind = Kind::Case, .line = m_lexer.line()};
        if (m_lexer.accept("case")) {
            // A case value is a single operand such as -1 or "a"; anything larger needs
            // parentheses.
            mark.expressions.push_back(unary());
        } else if (!m_lexer.accept("default")) {
            result.body.push_back(statement());
            continue;
        }
        m_lexer.expect(":");
        result.body.push_back(std::move(mark));
    }
    m_lexer.expect("}");
    --m_switches;
    m_scopes.pop_back();
}

void Parser::returnStatement(Statement& result)
{
    result.kind = Kind::Return;
    if (m_lexer.upcoming() != ';' && !m_lexer.atEnd())
        result.expressions.push_back(expression());
    // Fails when exactly one of the two holds: the value is absent, or the procedure returns
    // nothing. At the top level both forms are accepted.
    if (!atTopLevel() && result.expressions.empty() != (m_procedure->returnType == Type::None))
        m_lexer.fail(result.expressions.empty() ? "This procedure must return a value."
                                                : "This procedure has no return value.");
    endStatement();
}

std::string_view Parser::variableName()
{
    const Token token = m_lexer.next();
    if (token.kind != TokenKind::Variable)
        m_lexer.fail("Syntax error: expected a variable.");
    return token.text;
}

// Repeating a declaration in the same scope returns the existing variable, provided the type is
// the same or was still open. A variable first seen in an assignment has Type::None until a
// declaration such as int $a settles it.
Variable Parser::declare(std::string_view name, Type type)
{
    Scope& scope = m_scopes.back();
    if (const auto known = scope.find(name); known != scope.end()) {
        if (known->second.type != type && known->second.type != Type::None)
            m_lexer.fail("Invalid redeclaration of variable \"$" + std::string(name) + "\" as a different type.");
        known->second.type = type;
        return known->second;
    }
    // Variables in procedures, in nested blocks and in scripts with a file name get a numbered
    // slot of the current procedure. What remains are top-level variables of text without a file
    // name, which live in the runtime.
    if (!atTopLevel() || m_scopes.size() > 1 || !m_script.fileName.empty())
        return scope[name] = {type, m_procedure->slotCount++};

    Global& global = m_runtime.globals[std::string(name)];
    // A name declared with "global" earlier keeps its type, so the stricter check there applies.
    if (global.declaredGlobal)
        return declareGlobal(name, type);
    // A cell of the same type is kept along with its value. For another type a new cell is made,
    // and scripts that were parsed earlier keep the old one.
    if (!global.cell || global.cell->type() != type)
        global.cell = std::make_shared<Value>(Value::initial(type));
    return scope[name] = {.type = type, .global = global.cell};
}

// Once a name has been declared global its type is fixed. A runtime variable that came about
// without "global" may still be replaced by one of another type.
Variable Parser::declareGlobal(std::string_view name, Type type)
{
    Global& global = m_runtime.globals[std::string(name)];
    if (global.declaredGlobal && global.cell->type() != type)
        m_lexer.fail("Invalid redeclaration of variable \"$" + std::string(name) + "\" as a different type.");
    if (!global.cell || global.cell->type() != type)
        global.cell = std::make_shared<Value>(Value::initial(type));
    // Set only when the cell exists, which is what allows the check above to read the cell's type
    // without testing for null.
    global.declaredGlobal = true;
    // Entering the name in the current scope makes the global visible inside a procedure, where
    // findVariable() does not consult the runtime.
    return m_scopes.back()[name] = {.type = type, .global = global.cell};
}

// Searches from the innermost scope outward, so an inner declaration hides an outer one of the
// same name.
std::optional<Variable> Parser::findVariable(std::string_view name) const
{
    for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
        if (const auto found = scope->find(name); found != scope->end())
            return found->second;
    }
    // Outside procedures, global variables need no declaration.
    const auto global = m_runtime.globals.find(std::string(name));
    if (atTopLevel() && global != m_runtime.globals.end())
        return Variable{.type = global->second.cell->type(), .global = global->second.cell};
    return std::nullopt;
}

} // namespace mel
