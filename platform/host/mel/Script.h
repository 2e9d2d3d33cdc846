// A parsed script. Variables and local procedures are already bound, as Maya binds them when it compiles a script.
#pragma once

#include "mel/Operators.h"
#include "mel/Value.h"

#include <deque>
#include <memory>

namespace mel {

/// The storage of a variable. Arrays are passed to procedures by sharing it.
using Cell = std::shared_ptr<Value>;

struct Variable {
    Type type = Type::None; // None until its first assignment, if it was not declared
    std::size_t slot = 0;   // in the frame of its procedure or script
    Cell global;            // in place of the slot
};

struct Procedure;

struct Expression {
    enum class Kind {
        Literal,     // value
        Word,        // value: an unquoted command argument
        Variable,    // variable; operands: its indices
        Component,   // operands: a vector; value: 0, 1 or 2
        Array,       // operands: the elements
        Vector,      // operands: the three components
        Matrix,      // operands: the cells; value: the number of columns
        Cast,        // operands: one; value: the initial value of the type
        Negate,      // operands: one
        Not,         // operands: one
        Chain,       // operands joined from the left by operators, so that a long sum makes no deep tree
        Conditional, // operands: condition, then, else
        Assign,      // operands: a Variable, the value; operators: none, or the one of `+=` and the like
        PostAssign,  // the same, but gives the old value
        Call,        // name, procedure if it is a local one; operands: the arguments
        Catch,       // operands: one
        CatchQuiet
    };

    Kind kind = Kind::Literal;
    std::vector<Expression> operands;
    Value value;
    std::vector<Operator> operators;
    Variable variable;
    std::string name;
    const Procedure* procedure = nullptr;
};

struct Statement {
    enum class Kind {
        Block,      // body
        Expression, // expressions: one
        Declare,    // variable; expressions: its sizes if any, then its initial value if `initialised`
        If,         // expressions: the conditions; body: a branch for each, and perhaps one for else
        Loop,       // expressions: the condition; body: the loop's body, its step
        DoLoop,     // the same, tested after the first round
        ForIn,      // variable; expressions: the array; body: one
        Switch,     // expressions: the subject; body: statements and Case marks
        Case,       // expressions: the label, or none for default
        Break,
        Continue,
        Return // expressions: the value if any
    };

    Kind kind = Kind::Block;
    int line = 0;
    std::vector<Expression> expressions;
    std::vector<Statement> body;
    Variable variable;
    bool initialised = false;
    bool keepsValue = false; // a `global` declaration leaves an existing value alone
};

struct Script;

struct Procedure {
    std::string name;
    bool global = false;
    Type returnType = Type::None;
    std::vector<Type> parameters; // in the first slots
    std::size_t slotCount = 0;
    Statement body;
    const Script* script = nullptr;
};

struct Script {
    std::string fileName;
    std::deque<Procedure> procedures;
    Procedure main;
};

} // namespace mel
