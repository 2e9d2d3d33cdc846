// What MEL's operators and its literals for arrays, vectors and matrices compute.
#pragma once

#include "mel/Value.h"

namespace mel {

enum class Operator {
    None,
    Or,
    And,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Cross
};

/// The stronger type wins: string, then vector, float and int. The evaluator handles Or and And, which short-circuit.
Value applyOperator(Operator op, Value left, const Value& right);
Value negate(const Value& value);

/// `{a, b}`: the elements take the strongest type among them.
Value makeArray(const std::vector<Value>& elements);

} // namespace mel
