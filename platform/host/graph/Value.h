// What a plug without children holds. Distances are in centimetres and angles in radians.
#pragma once

#include "graph/Object.h"

#include <maya/MMatrix.h>
#include <maya/MTime.h>

#include <cstdint>
#include <string>
#include <variant>

namespace host {

/// A value larger than a number or a string. Plugs share it, so built-in data never changes once it is on a plug.
class Data : public Object {
public:
    bool hasFn(MFn::Type type) const override { return type == MFn::kData || Object::hasFn(type); }
};
using DataPtr = std::shared_ptr<Data>;

/// Data that is just a C++ value: a matrix, a std::vector of numbers or strings, a mesh.
template <class T>
class DataOf : public Data {
public:
    DataOf(MFn::Type type, T content) : content(std::move(content)), m_type(type) {}
    MFn::Type apiType() const override { return m_type; }

    T content;

private:
    MFn::Type m_type;
};

template <class T>
DataPtr makeData(MFn::Type type, T content)
{
    return std::make_shared<DataOf<T>>(type, std::move(content));
}

class Value {
public:
    Value() = default;
    Value(bool value) : m_content(std::int64_t{value}) {}
    Value(int value) : m_content(std::int64_t{value}) {}
    Value(std::int64_t value) : m_content(value) {}
    Value(double value) : m_content(value) {}
    Value(const MTime& value) : m_content(value) {}
    Value(const char* value) : m_content(std::string(value)) {}
    Value(std::string value) : m_content(std::move(value)) {}
    Value(const MMatrix& value) : m_content(makeData(MFn::kMatrixData, value)) {}
    Value(DataPtr value);

    bool isNone() const { return std::holds_alternative<std::monostate>(m_content); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(m_content); }
    bool isTime() const { return std::holds_alternative<MTime>(m_content); }
    /// True for times too.
    bool isNumber() const { return isInteger() || isTime() || std::holds_alternative<double>(m_content); }
    bool isString() const { return std::holds_alternative<std::string>(m_content); }

    // A value of another kind gives zero, an empty string, the identity or null. Times count in the UI unit.
    bool toBool() const { return toDouble() != 0; }
    int toInt() const { return static_cast<int>(toInt64()); }
    std::int64_t toInt64() const;
    double toDouble() const;
    MTime toTime() const;
    std::string toString() const;
    MMatrix toMatrix() const;
    DataPtr data() const;

    /// The content of DataOf<T>, or null. It lives as long as any copy of this value.
    template <class T>
    const T* content() const
    {
        const auto* typed = dynamic_cast<const DataOf<T>*>(data().get());
        return typed ? &typed->content : nullptr;
    }

    /// Matrices compare by content, other data by identity.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, std::int64_t, double, MTime, std::string, DataPtr> m_content;
};

} // namespace host
