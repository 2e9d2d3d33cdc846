// A MEL value, and MEL's conversions between its types.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace mel {

struct Vector {
    double x = 0, y = 0, z = 0;
    bool operator==(const Vector&) const = default;
};

struct Matrix {
    std::size_t rows = 0, columns = 0;
    std::vector<double> cells; // row by row
    bool operator==(const Matrix&) const = default;
};

using IntArray = std::vector<int>;
using FloatArray = std::vector<double>;
using StringArray = std::vector<std::string>;
using VectorArray = std::vector<Vector>;

/// In the order of Value's alternatives.
enum class Type { None, Int, Float, String, Vector, IntArray, FloatArray, StringArray, VectorArray, Matrix };

const char* typeName(Type type);
bool isArray(Type type);
Type arrayOf(Type element);
Type elementOf(Type array);

class Value {
public:
    Value() = default;
    Value(bool value) : m_data(int{value}) {}
    Value(int value) : m_data(value) {}
    Value(double value) : m_data(value) {}
    Value(const char* value) : m_data(std::string(value)) {}
    Value(std::string value) : m_data(std::move(value)) {}
    Value(Vector value) : m_data(value) {}
    Value(IntArray value) : m_data(std::move(value)) {}
    Value(FloatArray value) : m_data(std::move(value)) {}
    Value(StringArray value) : m_data(std::move(value)) {}
    Value(VectorArray value) : m_data(std::move(value)) {}
    Value(Matrix value) : m_data(std::move(value)) {}

    /// What a new variable of that type holds.
    static Value initial(Type type);

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isNone() const { return type() == Type::None; }
    bool isNumber() const { return type() == Type::Int || type() == Type::Float; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return mel::isArray(type()); }

    /// The value as it is stored, or null if it has another type.
    template <class T>
    const T* getIf() const
    {
        return std::get_if<T>(&m_data);
    }
    template <class T>
    T* getIf()
    {
        return std::get_if<T>(&m_data);
    }

    // MEL's implicit conversions ("3.7x" is 3.7, 3.7 is 3). They throw Error where MEL has none, as from an array.
    bool toBool() const;
    int toInt() const;
    double toFloat() const;
    std::string toString() const;
    Vector toVector() const;
    Value convertedTo(Type type) const;

    // Lenient: no value gives an empty array, a single one an array of one.
    IntArray toInts() const;
    FloatArray toFloats() const;
    StringArray toStrings() const;

    // For arrays. Reading past the end gives the element type's initial value; writing there grows the array.
    std::size_t size() const;
    Value element(std::size_t index) const;
    void setElement(std::size_t index, const Value& value);

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, int, double, std::string, Vector, IntArray, FloatArray, StringArray, VectorArray,
                 Matrix>
        m_data;
};

/// Escapes text so that it can stand between double quotes in MEL.
std::string encodeString(const std::string& text);
/// The text as a MEL string literal, with its quotes.
std::string quote(const std::string& text);

} // namespace mel
