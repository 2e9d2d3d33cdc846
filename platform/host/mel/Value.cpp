/*
 * Converts MEL values between types, reads and writes array elements, and escapes text.
 * convertedTo selects the conversion for a target type; arrays are converted element by element
 * through toArray and scalar, which lead back to the single-value conversions. Most numeric
 * conversions rest on toFloat, which reads text leniently by its leading number. Several functions
 * compare or calculate with the numeric values of Type, so the order of its enumerators has to
 * match the table in typeName.
 */
#include "mel/Value.h"

#include "mel/Error.h"
#include "mel/Limits.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace mel {
namespace {

// Works because the array types follow in the same order as their element types. By the table in
// typeName, int is 1 and int[] is 5, so the offset is 4.
constexpr int kArrayOffset = static_cast<int>(Type::IntArray) - static_cast<int>(Type::Int);

// Tells arrays by emplace_back, which std::string lacks although it has a size.
template <class T>
constexpr bool kIsArray = requires(T array)
{
    array.emplace_back();
};

[[noreturn]] void failConversion(Type from, Type to)
{
    throw Error(std::string("Cannot convert data of type ") + typeName(from) + " to type " + typeName(to) + ".");
}

std::string formatFloat(double value)
{
    // Ten significant digits hide rounding noise, so 0.1 + 0.2 prints as 0.3, and trailing zeros
    // are left out. The longest such text, with sign and exponent, fits the buffer.
    char text[32];
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::general, 10).ptr};
}

/// Reads the number that the text starts with, and moves past it. Gives 0 if there is none.
double leadingNumber(std::string_view& text)
{
    // For text with nothing but skipped characters the search gives npos, which min turns into the
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n+"), text.size()));
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    if (first >= text.size() || std::isalpha(static_cast<unsigned char>(text[first])))
        return 0; // "info" is not infinity
    double value = 0;
    // On failure from_chars leaves value at 0. The text keeps what follows the number, so "2.5cm"
    // gives 2.5 and leaves "cm" for a further call.
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), value).ptr - text.data());
    return value;
}

template <class T>
T scalar(const Value& value)
{
    if constexpr (std::is_same_v<T, int>)
        return value.toInt();
    else if constexpr (std::is_same_v<T, double>)
        return value.toFloat();
    else if constexpr (std::is_same_v<T, std::string>)
        return value.toString();
    else
        return value.toVector();
}

template <class T>
std::vector<T> toArray(const Value& value)
{
    if (const auto* same = value.getIf<std::vector<T>>())
        return *same;
    // A vector becomes three numbers in an int or float array, but stays one element in a string
    // or vector array, where the code below handles it.
    if (const auto* vector = value.getIf<Vector>(); vector && std::is_arithmetic_v<T>)
        return {scalar<T>(vector->x), scalar<T>(vector->y), scalar<T>(vector->z)};
    std::vector<T> result;
    // A plain value becomes an array of one and a value of no type an empty array.
    if (!value.isArray() && !value.isNone())
        result.push_back(scalar<T>(value));
    for (std::size_t i = 0; i < value.size(); ++i)
        result.push_back(scalar<T>(value.element(i)));
    return result;
}

} // namespace

const char* typeName(Type type)
{
    constexpr const char* names[] = {"no type", "int",     "float",    "string",   "vector",
                                     "int[]",   "float[]", "string[]", "vector[]", "matrix"};
    return names[static_cast<int>(type)];
}

bool isArray(Type type)
{
    return type >= Type::IntArray && type <= Type::VectorArray;
}

Type arrayOf(Type element)
{
    // Refuses arrays, matrices and no type, for which adding the offset would not give a matching
    // array type.
    if (element < Type::Int || element > Type::Vector)
        throw Error(std::string("An array cannot hold data of type ") + typeName(element) + ".");
    return static_cast<Type>(static_cast<int>(element) + kArrayOffset);
}

Type elementOf(Type array)
{
    return isArray(array) ? static_cast<Type>(static_cast<int>(array) - kArrayOffset) : Type::None;
}

Value Value::initial(Type type)
{
    // convertedTo cannot make a matrix from nothing, so that one is built directly. For the other
    // types, converting a value of no type gives 0, empty text or an empty array.
    return type == Type::Matrix ? Value(Matrix{}) : Value().convertedTo(type);
}

bool Value::toBool() const
{
    return toFloat() != 0;
}

int Value::toInt() const
{
    if (const int* value = getIf<int>())
        return *value;
    // Checked here so that the message names int; toFloat would also refuse these types, but name
    // float.
    if (type() > Type::Vector)
        failConversion(type(), Type::Int);
    const double value = toFloat();
    // Converting NaN or an out-of-range double to int is undefined, so NaN becomes 0 and 3e9 is
    // limited to 2147483647 before the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

double Value::toFloat() const
{
    switch (type()) {
    case Type::None: return 0;
    case Type::Int: return *getIf<int>();
    case Type::Float: return *getIf<double>();
    case Type::String: {
        std::string_view text = *getIf<std::string>();
        return leadingNumber(text);
    }
    // As a number, a vector is its length: (3, 4, 0) gives 5. toBool is therefore false for a zero
    // vector.
    case Type::Vector: return std::hypot(getIf<Vector>()->x, getIf<Vector>()->y, getIf<Vector>()->z);
    default: failConversion(type(), Type::Float);
    }
}

std::string Value::toString() const
{
    switch (type()) {
    case Type::None: return {};
    case Type::Int: return std::to_string(*getIf<int>());
    case Type::Float: return formatFloat(*getIf<double>());
    case Type::String: return *getIf<std::string>();
    case Type::Vector: {
        const Vector& vector = *getIf<Vector>();
        return formatFloat(vector.x) + " " + formatFloat(vector.y) + " " + formatFloat(vector.z);
    }
    default: failConversion(type(), Type::String);
    }
}

Vector Value::toVector() const
{
    if (const auto* vector = getIf<Vector>())
        return *vector;
    if (const auto* string = getIf<std::string>()) {
        std::string_view text = *string;
        // Each call moves text forward, and a braced list is evaluated from left to right, so the
        // parts come out in order. A word stops the reading: "1 x 3" gives (1, 0, 0).
        return {leadingNumber(text), leadingNumber(text), leadingNumber(text)};
    }
    // element gives 0 past the end, so an array of 1 and 2 becomes (1, 2, 0).
    if (type() == Type::IntArray || type() == Type::FloatArray)
        return {element(0).toFloat(), element(1).toFloat(), element(2).toFloat()};
    if (type() > Type::Vector)
        failConversion(type(), Type::Vector);
    // A single number fills all three parts: 2 gives (2, 2, 2).
    return {toFloat(), toFloat(), toFloat()};
}

Value Value::convertedTo(Type target) const
{
    if (target == type() || target == Type::None)
        return *this;
    // Stricter than toInts, toFloats and toStrings, which wrap a plain value in an array. Here
    // only a vector to float[], a value of no type, or another array may become an array.
    const bool spreadsVector = type() == Type::Vector && target == Type::FloatArray;
    if (mel::isArray(target) && !isArray() && !isNone() && !spreadsVector)
        failConversion(type(), target);
    switch (target) {
    case Type::Int: return toInt();
    case Type::Float: return toFloat();
    case Type::String: return toString();
    case Type::Vector: return toVector();
    case Type::IntArray: return toInts();
    case Type::FloatArray: return toFloats();
    case Type::StringArray: return toStrings();
    case Type::VectorArray: return toArray<Vector>(*this);
    default: failConversion(type(), target);
    }
}

IntArray Value::toInts() const
{
    return toArray<int>(*this);
}

FloatArray Value::toFloats() const
{
    return toArray<double>(*this);
}

StringArray Value::toStrings() const
{
    return toArray<std::string>(*this);
}

std::size_t Value::size() const
{
    return std::visit(
        []<class T>(const T& data) -> std::size_t {
            // Data that is no array counts as size 0, so toArray can loop over a value without
            // checking its type first.
            if constexpr (kIsArray<T>)
                return data.size();
            else
                return 0;
        },
        m_data);
}

Value Value::element(std::size_t index) const
{
    return std::visit(
        [&]<class T>(const T& data) -> Value {
            // Reading past the end gives a default element, such as 0 or empty text, and does not
            // grow the array.
            if constexpr (kIsArray<T>)
                return index < data.size() ? data[index] : typename T::value_type{};
            else
                throw Error(std::string("Data of type ") + typeName(type()) + " is not an array.");
        },
        m_data);
}

void Value::setElement(std::size_t index, const Value& value)
{
    // Checked before index + 1 is used as a size, which bounds how far a single assignment can
    // grow the array.
    if (index >= kMaxArraySize)
        throw Error("Array index " + std::to_string(index) + " is too large.");
    std::visit(
        [&]<class T>(T& data) {
            if constexpr (kIsArray<T>) {
                // Converted before the array is resized, so a failed conversion leaves the array
                // as it was. Growing fills the gap: setting index 3 of an int array with one
                // element puts 0 at 1 and 2.
                auto converted = scalar<typename T::value_type>(value);
                data.resize(std::max(data.size(), index + 1));
                data[index] = std::move(converted);
            } else {
                throw Error(std::string("Data of type ") + typeName(type()) + " is not an array.");
            }
        },
        m_data);
}

std::string encodeString(const std::string& text)
{
    std::string result;
    for (const char character : text) {
        // These five characters get a backslash form and the rest pass unchanged. quote relies on
        // this to keep an inner quotation mark from ending the text early.
        switch (character) {
        case '"': result += "\\\""; break;
        case '\\': result += "\\\\"; break;
        case '\n': result += "\\n"; break;
        case '\r': result += "\\r"; break;
        case '\t': result += "\\t"; break;
        default: result += character;
        }
    }
    return result;
}

std::string quote(const std::string& text)
{
    return '"' + encodeString(text) + '"';
}

} // namespace mel
