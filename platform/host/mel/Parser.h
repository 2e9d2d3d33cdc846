// Turns MEL text into a Script, by recursive descent.
#pragma once

#include "mel/Lexer.h"
#include "mel/Script.h"

#include <map>

namespace mel {

struct Runtime;

class Parser {
public:
    /// In text without a file name, as on Maya's command line, top-level variables and all procedures are global.
    static std::shared_ptr<const Script> parse(Runtime& runtime, std::string_view text, const std::string& fileName);

private:
    using Scope = std::map<std::string_view, Variable>;

    /// Counts one level of nesting for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(Parser& parser);
        ~Nesting() { --m_parser.m_depth; }

    private:
        Parser& m_parser;
    };

    Parser(Runtime& runtime, std::string_view text, Script& script);

    // Parser.cpp
    bool atProcedure() const;
    void procedure();
    Type parameter();
    std::optional<Type> acceptType();
    Statement statement();
    Statement scopedStatement();
    Statement block();
    void declarations(Statement& list, Type type, bool global);
    void ifStatement(Statement& result);
    void forStatement(Statement& result);
    void switchStatement(Statement& result);
    void returnStatement(Statement& result);
    Statement loopBody();
    Statement expressionList(std::string_view closer);
    Expression condition();
    void endStatement();

    std::string_view variableName();
    Variable declare(std::string_view name, Type type);
    Variable declareGlobal(std::string_view name, Type type);
    std::optional<Variable> findVariable(std::string_view name) const;
    bool atTopLevel() const { return m_procedure == &m_script.main; }

    // ParserExpressions.cpp
    Expression expression();
    Expression chain(int precedence);
    Expression unary();
    Expression primary();
    Expression variableAccess(std::string_view name, bool inCommand);
    Expression vectorOrMatrix();
    Expression functionCall(std::string_view name);
    std::vector<Expression> commaList(std::string_view closer);
    Expression call(std::string_view name, std::vector<Expression> arguments);
    Expression commandOrExpression();
    bool atCommand() const;
    Expression commandArgument();
    Expression assignment(Expression::Kind kind, Expression target, Operator op, Expression value);

    Runtime& m_runtime;
    Script& m_script;
    Lexer m_lexer;
    Procedure* m_procedure;
    std::vector<Scope> m_scopes;
    int m_depth = 0;
    int m_loops = 0;
    int m_switches = 0;
    bool m_inBackquotes = false;
};

/// The type that a keyword such as `int` names.
std::optional<Type> typeOfKeyword(const Token& token);

} // namespace mel
