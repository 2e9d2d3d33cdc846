#include "graph/Value.h"

#include <algorithm>
#include <cmath>

namespace host {

Value::Value(DataPtr value)
{
    if (value)
        m_content = std::move(value);
}

std::int64_t Value::toInt64() const
{
    if (const auto* integer = std::get_if<std::int64_t>(&m_content))
        return *integer;
    constexpr double largest = 9e18;
    const double number = toDouble();
    return std::isnan(number) ? 0 : static_cast<std::int64_t>(std::clamp(number, -largest, largest));
}

double Value::toDouble() const
{
    if (const auto* number = std::get_if<double>(&m_content))
        return *number;
    if (const auto* integer = std::get_if<std::int64_t>(&m_content))
        return static_cast<double>(*integer);
    const auto* time = std::get_if<MTime>(&m_content);
    return time ? time->as(MTime::uiUnit()) : 0;
}

MTime Value::toTime() const
{
    const auto* stored = std::get_if<MTime>(&m_content);
    MTime time = stored ? *stored : MTime(toDouble());
    time.setUnit(MTime::uiUnit());
    return time;
}

std::string Value::toString() const
{
    const auto* text = std::get_if<std::string>(&m_content);
    return text ? *text : std::string();
}

MMatrix Value::toMatrix() const
{
    const auto* matrix = content<MMatrix>();
    return matrix ? *matrix : MMatrix();
}

DataPtr Value::data() const
{
    const auto* data = std::get_if<DataPtr>(&m_content);
    return data ? *data : nullptr;
}

bool Value::operator==(const Value& other) const
{
    if (isNumber() && other.isNumber() && m_content.index() != other.m_content.index())
        return toDouble() == other.toDouble();
    if (content<MMatrix>() && other.content<MMatrix>())
        return toMatrix() == other.toMatrix();
    return m_content == other.m_content;
}

} // namespace host
