// Frames and statements.
#include "mel/Evaluator.h"

#include "mel/Limits.h"

namespace mel {
namespace {

using Kind = Statement::Kind;

/// Measures the stack rather than counting calls, because commands of any size lie between the frames of a script.
class StackGuard {
public:
    // A base of zero means that no procedure is running, so this guard becomes the outermost and
    // sets the base for the calls nested in it.
    explicit StackGuard(std::uintptr_t& base) : m_base(base), m_outermost(base == 0)
    {
        const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        // The stack grows downwards, so deeper frames have lower addresses and the base minus this
        // address is the depth in bytes. The limit is added to this address rather than
        // subtracting the two, which are unsigned.
        if (m_outermost)
            m_base = here;
        else if (m_base > here + kMaxStackBytes)
            throw Error("Stack overflow: procedures are nested too deeply.");
    }
    ~StackGuard()
    {
        // Resetting the base lets the next outermost call measure from its own place on the stack.
        if (m_outermost)
            m_base = 0;
    }

private:
    std::uintptr_t& m_base;
    bool m_outermost;
};

// Keeps the runtime's call stack in step with the C++ stack. The destructor removes the entry when
// an error unwinds the call, too.
class CallFrame {
public:
    CallFrame(Runtime& runtime, const Procedure& procedure) : m_stack(runtime.callStack)
    {
        m_stack.push_back(&procedure);
    }
    ~CallFrame() { m_stack.pop_back(); }

private:
    std::vector<const Procedure*>& m_stack;
};

// Takes 64 bits so that a product of two sizes can be tested as well as a single one.
std::size_t checkedSize(std::int64_t size)
{
    if (size < 0 || size > static_cast<std::int64_t>(kMaxArraySize))
        throw Error("Invalid size " + std::to_string(size) + ".");
    return static_cast<std::size_t>(size);
}

} // namespace

Evaluator::Evaluator(Runtime& runtime, const Procedure& procedure, std::vector<Cell> arguments)
    : m_runtime(runtime), m_procedure(procedure), m_slots(std::move(arguments))
{
    if (m_slots.size() != procedure.parameters.size())
        throw Error("Wrong number of arguments on call to " + procedure.name + ".");
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        // An argument of the right type keeps the caller's cell, so changes to it are seen by the
        // caller. A converted one gets a new cell and leaves the caller's variable alone.
        if (m_slots[i]->type() != procedure.parameters[i])
            m_slots[i] = std::make_shared<Value>(m_slots[i]->convertedTo(procedure.parameters[i]));
    }
    // Parameters take the first slots. The slots of the other local variables stay null until cell
    // first needs them.
    m_slots.resize(procedure.slotCount);
}

Value Evaluator::invoke(Runtime& runtime, const Procedure& procedure, std::vector<Cell> arguments)
{
    const StackGuard guard(runtime.stackBase);
    // Comes after the stack guard, so that a call refused for its depth leaves no entry on the
    // call stack.
    const CallFrame frame(runtime, procedure);
    Evaluator evaluator(runtime, procedure, std::move(arguments));
    const bool returned = evaluator.execute(procedure.body) == Flow::Return;
    // The top level of a script yields the value of its last statement. A procedure that ends
    // without a return must not leak such a value and gives the initial value of its return type.
    if (returned || &procedure == &procedure.script->main)
        return std::move(evaluator.m_result);
    return Value::initial(procedure.returnType);
}

// Global variables carry their own cell, while a local one is made with its type's initial value
// on first use.
const Cell& Evaluator::cell(const Variable& variable)
{
    if (variable.global)
        return variable.global;
    Cell& slot = m_slots[variable.slot];
    if (!slot)
        slot = std::make_shared<Value>(Value::initial(variable.type));
    return slot;
}

Evaluator::Flow Evaluator::execute(const Statement& statement)
{
    try {
        m_line = statement.line;
        // The count isn't given back when an error is caught, so a script that catches this error
        // fails again at its next statement.
        if (m_runtime.statementsLeft == 0)
            throw Error("The script has run too many statements.");
        --m_runtime.statementsLeft;
        return dispatch(statement);
    } catch (Error& error) {
        // A place in a file says more than a line of some evaluated text.
        const std::string& file = m_procedure.script->fileName;
        // The innermost statement gets here first and sets the place; outer ones keep it. The
        // exception is a place without a file, as from evaluated text, which gives way to the
        // nearest enclosing statement that has one.
        if (error.location().line == 0 || (error.location().file.empty() && !file.empty()))
            error.setLocation({file, statement.line});
        throw;
    }
}

Evaluator::Flow Evaluator::executeFrom(const std::vector<Statement>& statements, std::size_t first)
{
    for (std::size_t i = first; i < statements.size(); ++i) {
        if (const Flow flow = execute(statements[i]); flow != Flow::Next)
            return flow;
    }
    return Flow::Next;
}

Evaluator::Flow Evaluator::dispatch(const Statement& statement)
{
    switch (statement.kind) {
    case Kind::Block: return executeFrom(statement.body, 0);
    case Kind::Expression:
        // The last value stays in m_result, where the top level of a script finds its result.
        for (const Expression& expression : statement.expressions)
            m_result = evaluate(expression);
        break;
    case Kind::Declare: declare(statement); break;
    case Kind::If:
        for (std::size_t i = 0; i < statement.body.size(); ++i) {
            // Conditions and branches share an index. A branch beyond the last condition is the
            // else: with two conditions and three branches, index 2 runs untested.
            if (i == statement.expressions.size() || evaluate(statement.expressions[i]).toBool())
                return execute(statement.body[i]);
        }
        break;
    case Kind::Loop:
    case Kind::DoLoop: return loop(statement);
    case Kind::ForIn: return forIn(statement);
    case Kind::Switch: return switchOn(statement);
    // A label does nothing when control falls through it from the case above.
    case Kind::Case: break;
    case Kind::Break: return Flow::Break;
    case Kind::Continue: return Flow::Continue;
    case Kind::Return:
        m_result = statement.expressions.empty()
                       ? Value()
                       : evaluate(statement.expressions.front()).convertedTo(m_procedure.returnType);
        return Flow::Return;
    }
    return Flow::Next;
}

void Evaluator::declare(const Statement& statement)
{
    const Type type = statement.variable.type;
    const std::vector<Expression>& expressions = statement.expressions;
    Value value = Value::initial(type);
    if (statement.initialised) {
        // The initialiser is the last expression, after any sizes, and it alone decides the value.
        value = evaluate(expressions.back()).convertedTo(type);
    } else if (statement.keepsValue && *cell(statement.variable) != value) {
        m_result = {};
        return;
    } else if (type == Type::Matrix && expressions.size() == 2) {
        const std::size_t rows = checkedSize(evaluate(expressions[0]).toInt());
        const std::size_t columns = checkedSize(evaluate(expressions[1]).toInt());
        // Two sizes within the limit can still have a product beyond it, so the product is checked
        // again.
        value = Matrix{rows, columns, FloatArray(checkedSize(static_cast<std::int64_t>(rows * columns)))};
    } else if (!expressions.empty()) {
        // A size of 3 sets the element at index 2, the last one. Zero is left out, as size - 1
        // would wrap around.
        if (const std::size_t size = checkedSize(evaluate(expressions.front()).toInt()))
            value.setElement(size - 1, {});
    }
    m_result = statement.initialised ? value : Value();
    *cell(statement.variable) = std::move(value);
}

Evaluator::Flow Evaluator::loop(const Statement& statement)
{
    // A do loop skips the test on its first pass. The flag is cleared after that pass, and from
    // then on both kinds of loop test the condition.
    for (bool untested = statement.kind == Kind::DoLoop; untested || evaluate(statement.expressions.front()).toBool();
         untested = false) {
        const Flow flow = execute(statement.body.front());
        // A break ends here and is hidden from the enclosing statement, while a return must travel
        // on up to invoke.
        if (flow == Flow::Break || flow == Flow::Return)
            return flow == Flow::Return ? flow : Flow::Next;
        // The statements after the body are the loop's steps. They run after a continue too,
        // without which a counting loop would never advance.
        executeFrom(statement.body, 1);
    }
    return Flow::Next;
}

Evaluator::Flow Evaluator::forIn(const Statement& statement)
{
    // Evaluated once, before the first pass. An expression without a value is accepted as well as
    // an array.
    const Value array = evaluate(statement.expressions.front());
    if (!array.isArray() && !array.isNone())
        throw Error("The expression of a for-in loop must be an array.");
    for (std::size_t i = 0; i < array.size(); ++i) {
        *cell(statement.variable) = array.element(i).convertedTo(statement.variable.type);
        const Flow flow = execute(statement.body.front());
        if (flow == Flow::Break || flow == Flow::Return)
            return flow == Flow::Return ? flow : Flow::Next;
    }
    return Flow::Next;
}

Evaluator::Flow Evaluator::switchOn(const Statement& statement)
{
    const Value subject = evaluate(statement.expressions.front());
    std::size_t start = statement.body.size();
    // A default label is remembered while the search goes on, so a match further down still wins.
    // With case 1 at 0, default at 2 and case 3 at 4, the subject 3 starts at 4 and the subject 9
    // at 2. Without a match or default, the start stays at the end and nothing runs.
    for (std::size_t i = 0; i < statement.body.size(); ++i) {
        const Statement& mark = statement.body[i];
        if (mark.kind != Kind::Case)
            continue;
        if (mark.expressions.empty()) {
            start = i;
        } else if (applyOperator(Operator::Equal, evaluate(mark.expressions.front()), subject).toBool()) {
            start = i;
            break;
        }
    }
    const Flow flow = executeFrom(statement.body, start);
    // A break belongs to the switch and stops here; continue and return pass to the enclosing loop
    // or procedure.
    return flow == Flow::Break ? Flow::Next : flow;
}

} // namespace mel
