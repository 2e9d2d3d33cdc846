/*
 * Computes the results of binary operators, negation and array literals on dynamically typed
 * values. applyOperator finds the stronger type of its two operands and passes both to the helper
 * for that type, which converts them as it needs. Numeric helpers leave the operators they do not
 * know to compare, and vectors and matrices do their arithmetic one component at a time through
 * applyToFloats. Several tests depend on the order of the enumerators in Type and Operator. An
 * operation that a type does not support throws an Error, and no state is kept between calls.
 */
#include "mel/Operators.h"

#include "mel/Error.h"
#include "mel/Limits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mel {
namespace {

// Being noreturn, it can end the default branch of a switch in a function that must return a
// Value.
[[noreturn]] void failOperation(Type type)
{
    throw Error(std::string("Illegal operation on data of type ") + typeName(type) + ".");
}

// String is tested first because it beats types that rank above it in the enumeration. For the
// rest, the order of Type's enumerators decides, with Int as the lowest possible result.
Type strongerType(Type left, Type right)
{
    if (left == Type::String || right == Type::String)
        return Type::String;
    return std::max({left, right, Type::Int});
}

// Also the last stop for operators that the numeric helpers do not handle: Cross on two numbers
// passes through their default branches and throws here.
Value compare(Operator op, double left, double right)
{
    switch (op) {
    case Operator::Equal: return left == right;
    case Operator::NotEqual: return left != right;
    case Operator::Less: return left < right;
    case Operator::LessOrEqual: return left <= right;
    case Operator::Greater: return left > right;
    case Operator::GreaterOrEqual: return left >= right;
    default: failOperation(Type::Float);
    }
}

// Division has no test for zero, unlike in applyToInts: floating point yields an infinity or NaN.
// Components of vectors and cells of matrices behave the same way, since they are computed here
// too.
Value applyToFloats(Operator op, double left, double right)
{
    switch (op) {
    case Operator::Add: return left + right;
    case Operator::Subtract: return left - right;
    case Operator::Multiply: return left * right;
    case Operator::Divide: return left / right;
    case Operator::Remainder: return std::fmod(left, right);
    default: return compare(op, left, right);
    }
}

/// Computes in 64 bits, so that overflow wraps around.
Value applyToInts(Operator op, std::int64_t left, std::int64_t right)
{
    // Tested before the switch because integer division by zero is undefined in C++.
    if ((op == Operator::Divide || op == Operator::Remainder) && right == 0)
        throw Error("Divide by zero.");
    // The cast back to int drops the upper bits: 2147483647 + 1 becomes -2147483648. The 64-bit
    // operands also make -2147483648 / -1 well defined, and it wraps to -2147483648. Division
    // truncates toward zero, so -7 / 2 is -3 and -7 % 2 is -1.
    switch (op) {
    case Operator::Add: return static_cast<int>(left + right);
    case Operator::Subtract: return static_cast<int>(left - right);
    case Operator::Multiply: return static_cast<int>(left * right);
    case Operator::Divide: return static_cast<int>(left / right);
    case Operator::Remainder: return static_cast<int>(left % right);
    // A double holds every 32-bit int exactly, so the comparison loses nothing.
    default: return compare(op, static_cast<double>(left), static_cast<double>(right));
    }
}

// Takes left by value so that the text can be appended in place and returned. A number on either
// side is joined as text: 1 + "a" gives "1a".
Value applyToStrings(Operator op, Value left, const std::string& right)
{
    if (!left.isString())
        left = left.toString();
    std::string& text = *left.getIf<std::string>();
    // Comparing the outcome with the operator inverts it for NotEqual. Vectors and matrices use
    // the same form.
    if (op == Operator::Equal || op == Operator::NotEqual)
        return (text == right) == (op == Operator::Equal);
    if (op != Operator::Add)
        failOperation(Type::String);
    appendText(text, right);
    return left;
}

Value applyToVectors(Operator op, const Value& left, const Value& right)
{
    // Either operand may be a plain number here, since one vector is enough to select this
    // function.
    const Vector a = left.toVector();
    const Vector b = right.toVector();
    if (op == Operator::Equal || op == Operator::NotEqual)
        return (a == b) == (op == Operator::Equal);
    // Relies on the comparisons standing before Add in Operator. Ordering uses one number per
    // operand rather than the components.
    if (op < Operator::Add)
        return compare(op, left.toFloat(), right.toFloat());
    // Cross must be dealt with before the componentwise step, because applyToFloats has no case
    // for it.
    if (op == Operator::Cross)
        return Vector{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    // At least one operand is a vector, so equal types mean that both are. Their product is the
    // dot product: <<1, 2, 3>> * <<4, 5, 6>> is 4 + 10 + 18 = 32.
    if (op == Operator::Multiply && left.type() == right.type())
        return a.x * b.x + a.y * b.y + a.z * b.z;
    const auto apply = [op](double x, double y) { return applyToFloats(op, x, y).toFloat(); };
    return Vector{apply(a.x, b.x), apply(a.y, b.y), apply(a.z, b.z)};
}

Matrix multiply(const Matrix& left, const Matrix& right)
{
    // The inner sizes must agree, so 2x3 times 3x4 gives 2x4. The result is bounded as well
    // because small operands can have a huge product: 4000x1 times 1x4000 would need 16,000,000
    // cells, above the limit of 8,388,608.
    if (left.columns != right.rows || left.rows * right.columns > kMaxArraySize)
        throw Error("The sizes of the matrices do not match.");
    Matrix product{left.rows, right.columns, FloatArray(left.rows * right.columns)};
    // Cells are stored row by row: in a product with 3 columns, cell 5 is row 1, column 2. Each
    // cell accumulates its sum, so it has to start at zero.
    for (std::size_t cell = 0; cell < product.cells.size(); ++cell) {
        const std::size_t row = cell / product.columns;
        const std::size_t column = cell % product.columns;
        for (std::size_t k = 0; k < left.columns; ++k)
            product.cells[cell] += left.cells[row * left.columns + k] * right.cells[k * right.columns + column];
    }
    return product;
}

Value applyToMatrices(Operator op, const Value& left, const Value& right)
{
    // One of the pointers may be null, when that operand is not a matrix, but never both, because
    // the stronger type was Matrix.
    const auto* a = left.getIf<Matrix>();
    const auto* b = right.getIf<Matrix>();
    if (op == Operator::Equal || op == Operator::NotEqual)
        return (left == right) == (op == Operator::Equal);
    if (op < Operator::Add)
        failOperation(Type::Matrix);
    // Must precede the check for equal sizes, since a matrix product accepts operands of different
    // shapes.
    if (a && b && op == Operator::Multiply)
        return multiply(*a, *b);
    if (a && b && (a->rows != b->rows || a->columns != b->columns))
        throw Error("The sizes of the matrices do not match.");
    // Copying a matrix operand gives the result its shape. An operand that is not a matrix is used
    // as the same number for each cell and keeps its side, so 1 - $m subtracts each cell from 1.
    Matrix result = a ? *a : *b;
    for (std::size_t i = 0; i < result.cells.size(); ++i)
        result.cells[i] =
            applyToFloats(op, a ? a->cells[i] : left.toFloat(), b ? b->cells[i] : right.toFloat()).toFloat();
    return result;
}

} // namespace

Value applyOperator(Operator op, Value left, const Value& right)
{
    // The type is settled before left is moved from in the string case. Types without a case of
    // their own fail in the default branch.
    switch (const Type type = strongerType(left.type(), right.type())) {
    case Type::Int: return applyToInts(op, left.toInt(), right.toInt());
    case Type::Float: return applyToFloats(op, left.toFloat(), right.toFloat());
    case Type::String: return applyToStrings(op, std::move(left), right.toString());
    case Type::Vector: return applyToVectors(op, left, right);
    case Type::Matrix: return applyToMatrices(op, left, right);
    default: failOperation(type);
    }
}

// Subtracting from the int 0 lets the value decide the result's type. A string fails, since
// strings know only Add and the two tests for equality.
Value negate(const Value& value)
{
    return applyOperator(Operator::Subtract, 0, value);
}

// An empty literal becomes an array of strings. Otherwise the search starts from int, so {1, 2.5}
// becomes an array of floats. The type is found before anything is stored, because the array is
// created with it.
Value makeArray(const std::vector<Value>& elements)
{
    Type type = elements.empty() ? Type::String : Type::Int;
    for (const Value& element : elements)
        type = strongerType(type, element.type());
    Value array = Value::initial(arrayOf(type));
    // Writing at index size() appends, growing the array by one element each time.
    for (const Value& element : elements)
        array.setElement(array.size(), element);
    return array;
}

} // namespace mel
