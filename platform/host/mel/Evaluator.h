// Runs one call of a procedure, or the top level of a script, by walking its tree.
#pragma once

#include "mel/Runtime.h"

namespace mel {

class Evaluator {
public:
    /// Arguments of the wrong type are converted; the others are used in place.
    static Value invoke(Runtime& runtime, const Procedure& procedure, std::vector<Cell> arguments);
    /// Calls a global procedure, a built-in function or a command.
    static Value call(Runtime& runtime, const std::string& name, const std::vector<Value>& arguments);

private:
    enum class Flow { Next, Break, Continue, Return };

    Evaluator(Runtime& runtime, const Procedure& procedure, std::vector<Cell> arguments);

    // Evaluator.cpp
    Flow execute(const Statement& statement);
    Flow dispatch(const Statement& statement);
    Flow executeFrom(const std::vector<Statement>& statements, std::size_t first);
    Flow loop(const Statement& statement);
    Flow forIn(const Statement& statement);
    Flow switchOn(const Statement& statement);
    void declare(const Statement& statement);
    const Cell& cell(const Variable& variable);

    // EvaluatorExpressions.cpp
    Value evaluate(const Expression& expression);
    std::vector<Value> evaluateOperands(const Expression& expression);
    Value chain(const Expression& expression);
    Value assign(const Expression& expression);
    Value call(const Expression& expression);
    Value catchErrors(const Expression& expression);
    std::vector<Cell> argumentCells(const Expression& expression);

    Runtime& m_runtime;
    const Procedure& m_procedure;
    std::vector<Cell> m_slots;
    Value m_result;
    int m_line = 0;
};

} // namespace mel
