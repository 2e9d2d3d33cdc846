// Expressions and calls.
#include "mel/Evaluator.h"

#include <algorithm>

namespace mel {
namespace {

using Kind = Expression::Kind;

std::size_t arrayIndex(const std::vector<Value>& indices)
{
    if (indices.size() != 1)
        throw Error("An array takes one index.");
    const int index = indices.front().toInt();
    if (index < 0)
        throw Error("Invalid negative index used to reference an array.");
    return static_cast<std::size_t>(index);
}

double& matrixCell(Matrix& matrix, const std::vector<Value>& indices)
{
    if (indices.size() != 2)
        throw Error("A matrix takes two indices.");
    // A negative index becomes a huge number in the cast and fails the range test below.
    const auto row = static_cast<std::size_t>(indices[0].toInt());
    const auto column = static_cast<std::size_t>(indices[1].toInt());
    if (row >= matrix.rows || column >= matrix.columns)
        throw Error("Matrix index out of range.");
    // Cells lie row by row: in a matrix of 2 rows and 3 columns, row 1 and column 2 give 1 * 3 + 2
    // = 5.
    return matrix.cells[row * matrix.columns + column];
}

// Without indices the whole variable is read. A matrix has to be told apart first, because it
// takes two indices where an array takes one.
Value load(Value& variable, const std::vector<Value>& indices)
{
    if (indices.empty())
        return variable;
    if (auto* matrix = variable.getIf<Matrix>())
        return matrixCell(*matrix, indices);
    return variable.element(arrayIndex(indices));
}

/// A variable that was not declared takes its type from the first value stored in it.
void store(Value& variable, const std::vector<Value>& indices, const Value& value)
{
    if (indices.empty()) {
        // Converting to the variable's present type keeps a declared variable's type whatever is
        // assigned to it.
        variable = value.convertedTo(variable.type());
    } else if (auto* matrix = variable.getIf<Matrix>()) {
        matrixCell(*matrix, indices) = value.toFloat();
    } else {
        if (variable.isNone())
            variable = Value::initial(arrayOf(value.type()));
        variable.setElement(arrayIndex(indices), value);
    }
}

// The letter's position in the string is the number of the type, so a change to the order of Type
// has to be made here too. The first letter gives Type::None, which callFunction takes to mean
// that any type will do.
Type parameterType(char letter)
{
    // In the order of Type.
    return static_cast<Type>(std::string_view("aifsvIFS").find(letter));
}

Value callFunction(const Function& function, std::vector<Cell> arguments)
{
    std::string letters = function.parameters;
    // Letters after the bar are optional: "si|S" takes two or three arguments. Without a bar, find
    // gives npos and min makes all the letters required.
    const std::size_t required = std::min(letters.find('|'), letters.size());
    std::erase(letters, '|');
    if (arguments.size() < required || arguments.size() > letters.size())
        throw Error("Wrong number of arguments on call to " + function.name + ".");
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Type type = parameterType(letters[i]);
        // A matching argument stays in the caller's cell, which is how functions such as clear
        // change a variable. A converted one gets a new cell, so that the caller's value keeps its
        // type.
        if (type != Type::None && type != arguments[i]->type())
            arguments[i] = std::make_shared<Value>(arguments[i]->convertedTo(type));
    }
    return function.body({arguments});
}

/// A script's own procedure may take the name of a built-in function, many of which are scripts in Maya.
Value callProcedure(Runtime& runtime, const std::string& name, std::vector<Cell> arguments)
{
    if (!runtime.procedures.contains(name)) {
        if (const auto function = runtime.functions.find(name); function != runtime.functions.end())
            return callFunction(function->second, std::move(arguments));
        // As a last resort, a script named after the procedure is sourced, which may define it.
        // The lookup below therefore has to be repeated after this.
        runtime.source(name + ".mel");
    }
    const auto found = runtime.procedures.find(name);
    if (found == runtime.procedures.end())
        throw Error("Cannot find procedure \"" + name + "\".");
    // Holds the procedure for as long as it runs, since its own code may define another of the
    // same name and replace the entry in the map.
    const std::shared_ptr<const Procedure> procedure = found->second;
    return Evaluator::invoke(runtime, *procedure, std::move(arguments));
}

} // namespace

Value Evaluator::evaluate(const Expression& expression)
{
    const std::vector<Expression>& operands = expression.operands;
    switch (expression.kind) {
    case Kind::Literal:
    case Kind::Word: return expression.value;
    case Kind::Variable: return load(*cell(expression.variable), evaluateOperands(expression));
    case Kind::Component: {
        const Value vector = evaluate(operands[0]);
        if (vector.type() != Type::Vector)
            throw Error("Only a vector has components.");
        // The expression's value holds the component's index, from 0 for the first to 2 for the
        // third.
        return vector.toFloats()[expression.value.toInt()];
    }
    case Kind::Array: return makeArray(evaluateOperands(expression));
    // Going through a float array lets the components be written as integers or as a mixture of
    // types.
    case Kind::Vector: return makeArray(evaluateOperands(expression)).convertedTo(Type::FloatArray).toVector();
    case Kind::Matrix: {
        const auto columns = static_cast<std::size_t>(expression.value.toInt());
        // The expression's value is the number of columns: six operands in three columns make two
        // rows.
        return Matrix{operands.size() / columns, columns, makeArray(evaluateOperands(expression)).toFloats()};
    }
    // Only the type of the expression's value counts here, not what it holds.
    case Kind::Cast: return evaluate(operands[0]).convertedTo(expression.value.type());
    case Kind::Negate: return negate(evaluate(operands[0]));
    case Kind::Not: return !evaluate(operands[0]).toBool();
    case Kind::Chain: return chain(expression);
    // Just the chosen branch is evaluated, so the other one has no side effects.
    case Kind::Conditional: return evaluate(operands[evaluate(operands[0]).toBool() ? 1 : 2]);
    case Kind::Assign:
    case Kind::PostAssign: return assign(expression);
    case Kind::Call: return call(expression);
    case Kind::Catch:
    case Kind::CatchQuiet: return catchErrors(expression);
    }
    return {};
}

std::vector<Value> Evaluator::evaluateOperands(const Expression& expression)
{
    std::vector<Value> values;
    values.reserve(expression.operands.size());
    for (const Expression& operand : expression.operands)
        values.push_back(evaluate(operand));
    return values;
}

// Works from left to right on a running result: 10 - 4 - 3 becomes 6 - 3 and then 3. The operands
// outnumber the operators by one, hence the i + 1.
Value Evaluator::chain(const Expression& expression)
{
    Value result = evaluate(expression.operands.front());
    for (std::size_t i = 0; i < expression.operators.size(); ++i) {
        const Expression& right = expression.operands[i + 1];
        switch (const Operator op = expression.operators[i]) {
        // And and Or leave the right operand unevaluated once the left one decides, so they can't
        // go through applyOperator, which needs both values. Their result is a truth value, not
        // one of the operands.
        case Operator::And: result = result.toBool() && evaluate(right).toBool(); break;
        case Operator::Or: result = result.toBool() || evaluate(right).toBool(); break;
        default: result = applyOperator(op, std::move(result), evaluate(right));
        }
    }
    return result;
}

Value Evaluator::assign(const Expression& expression)
{
    const Expression& target = expression.operands[0];
    // The indices are evaluated once and used for the load and the store alike, so an index with a
    // side effect, such as $i++, takes effect a single time.
    const std::vector<Value> indices = evaluateOperands(target);
    Value value = evaluate(expression.operands[1]);
    Value& variable = *cell(target.variable);
    Value previous;
    if (!expression.operators.empty()) {
        previous = load(variable, indices);
        // A compound assignment combines the old value with the right side: with $i at 4, adding 1
        // stores 5.
        value = applyOperator(expression.operators.front(), previous, value);
    }
    store(variable, indices, value);
    // A post-assignment such as $i++ gives the value from before the store. The others read the
    // variable back, so the result has been converted to the variable's type.
    return expression.kind == Kind::PostAssign ? previous : load(variable, indices);
}

// A whole array variable is passed as its own cell, so the procedure can change it. Scalars,
// single elements and computed values get a new cell, which keeps the caller's variables out of
// reach.
std::vector<Cell> Evaluator::argumentCells(const Expression& expression)
{
    std::vector<Cell> cells;
    for (const Expression& operand : expression.operands) {
        const bool byReference =
            operand.kind == Kind::Variable && operand.operands.empty() && cell(operand.variable)->isArray();
        cells.push_back(byReference ? cell(operand.variable) : std::make_shared<Value>(evaluate(operand)));
    }
    return cells;
}

Value Evaluator::call(const Expression& expression)
{
    // A procedure already bound to the expression goes before commands and functions of the same
    // name.
    if (expression.procedure)
        return invoke(m_runtime, *expression.procedure, argumentCells(expression));
    // Commands come before the procedures looked up by name, so a script can't replace one by
    // defining a global procedure of that name.
    if (!m_runtime.commands.contains(expression.name))
        return callProcedure(m_runtime, expression.name, argumentCells(expression));
    ArgumentList arguments;
    // Commands get values rather than cells. The mark for a bare word lets a command tell a flag
    // from a quoted string that looks like one.
    for (const Expression& operand : expression.operands)
        arguments.push_back({evaluate(operand), operand.kind == Kind::Word});
    return m_runtime.callCommand(expression.name, arguments);
}

Value Evaluator::call(Runtime& runtime, const std::string& name, const std::vector<Value>& values)
{
    if (runtime.commands.contains(name)) {
        ArgumentList arguments;
        for (const Value& value : values)
            arguments.push_back({value});
        return runtime.callCommand(name, arguments);
    }
    std::vector<Cell> cells;
    // New cells mean that changes made by the procedure stay out of the caller's list.
    for (const Value& value : values)
        cells.push_back(std::make_shared<Value>(value));
    return callProcedure(runtime, name, std::move(cells));
}

// The result is 0 on success and 1 on failure, not the value of the expression. What the
// expression did before it failed isn't undone.
Value Evaluator::catchErrors(const Expression& expression)
{
    try {
        evaluate(expression.operands.front());
        return 0;
    } catch (Error& error) {
        // An error raised in this very expression hasn't passed through execute yet, so its place
        // is still unknown and is taken from the current statement.
        if (error.location().line == 0)
            error.setLocation({m_procedure.script->fileName, m_line});
        if (expression.kind == Kind::Catch)
            m_runtime.output.error(error.describe());
        return 1;
    }
}

} // namespace mel
