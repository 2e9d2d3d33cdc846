/*
 * Builds attribute descriptions from short expressions. Each factory function creates a Builder
 * around one newly made Attribute, fills in its kind, type and default, and returns it; the
 * chained calls then alter that same attribute in place. Copies of a Builder share the attribute,
 * and converting one to AttributePtr hands out that shared object, not a copy. Composite
 * attributes take children that are built already, so a flag chained onto the parent finds them in
 * place.
 */
#include "graph/AttributeBuilder.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace host::attr {
namespace {

using Kind = Attribute::Kind;
using Number = MFnNumericData;

// Read in both directions, by componentsOf and tupleOf, so no type and no pair of components may
// appear twice. Four components exist only for doubles: four floats have no entry.
constexpr std::pair<Number::Type, Components> kTuples[] = {
    {Number::k2Short, {Number::kShort, 2}},   {Number::k3Short, {Number::kShort, 3}},
    {Number::k2Int, {Number::kInt, 2}},       {Number::k3Int, {Number::kInt, 3}},
    {Number::k2Float, {Number::kFloat, 2}},   {Number::k3Float, {Number::kFloat, 3}},
    {Number::k2Double, {Number::kDouble, 2}}, {Number::k3Double, {Number::kDouble, 3}},
    {Number::k4Double, {Number::kDouble, 4}},
};

// Recurses over the children present at the time of the call; one added afterwards keeps its own
// flag.
void setFlagBelow(Attribute& attribute, bool Attribute::*flag, bool value)
{
    attribute.*flag = value;
    for (const AttributePtr& child : attribute.children)
        setFlagBelow(*child, flag, value);
}

// With "t" and "XYZ" the short names become tx, ty and tz. The unit goes to the children only, and
// `type` is theirs too: tuple derives the parent's type from it.
Builder triple(Name name, Name shortName, const char* suffixes, std::array<double, 3> initial, Unit unit,
               Number::Type type)
{
    std::vector<AttributePtr> children;
    for (int i = 0; i < 3; ++i)
        children.push_back(
            numeric(name + suffixes[i], shortName + char(std::tolower(suffixes[i])), type, initial[i], unit));
    return tuple(name, shortName, children);
}

} // namespace

Builder::Builder(Kind kind, std::string name, std::string shortName) : m_attribute(std::make_shared<Attribute>())
{
    m_attribute->kind = kind;
    // The fallback reads `name`, so this has to come before the move below.
    m_attribute->shortName = shortName.empty() ? name : std::move(shortName);
    m_attribute->name = std::move(name);
}

Builder& Builder::array()
{
    m_attribute->array = true;
    return *this;
}

Builder& Builder::list()
{
    m_attribute->indexMatters = false;
    m_attribute->deleteOnDisconnect = true;
    return array();
}

// Only recorded: the default is not checked against it, and on a tuple it does not pass down to
// the children.
Builder& Builder::min(double limit)
{
    m_attribute->min = limit;
    return *this;
}

Builder& Builder::max(double limit)
{
    m_attribute->max = limit;
    return *this;
}

Builder& Builder::output()
{
    return setFlag(&Attribute::writable, false).notStorable();
}

Builder& Builder::keyable()
{
    return setFlag(&Attribute::keyable, true);
}

Builder& Builder::hidden()
{
    return setFlag(&Attribute::hidden, true);
}

Builder& Builder::notStorable()
{
    return setFlag(&Attribute::storable, false);
}

Builder& Builder::notCached()
{
    return setFlag(&Attribute::cached, false);
}

Builder& Builder::setFlag(bool Attribute::*flag, bool value)
{
    setFlagBelow(*m_attribute, flag, value);
    return *this;
}

Builder numeric(Name name, Name shortName, Number::Type type, double initial, Unit unit)
{
    Builder number(Kind::Numeric, name, shortName);
    number->numericType = type;
    number->unit = unit;
    // The value is coerced to the type, which is therefore set first. The result is dereferenced
    // unchecked, so `type` has to be one that can hold a single number.
    number->defaultValue = *number->coerce(initial);
    return number;
}

Builder boolean(Name name, Name shortName, bool initial)
{
    return numeric(name, shortName, Number::kBoolean, initial);
}

Builder integer(Name name, Name shortName, int initial)
{
    return numeric(name, shortName, Number::kInt, initial);
}

Builder real(Name name, Name shortName, double initial)
{
    return numeric(name, shortName, Number::kDouble, initial);
}

Builder single(Name name, Name shortName, double initial)
{
    return numeric(name, shortName, Number::kFloat, initial);
}

Builder distance(Name name, Name shortName, double initial)
{
    return numeric(name, shortName, Number::kDouble, initial, Unit::Distance);
}

Builder angle(Name name, Name shortName, double initial)
{
    // The initial value is stored unconverted, in Maya's internal unit, so it is in radians
    // whatever the UI unit.
    return numeric(name, shortName, Number::kDouble, initial, Unit::Angle);
}

Builder time(Name name, Name shortName, double initial)
{
    return numeric(name, shortName, Number::kDouble, initial, Unit::Time);
}

Builder enumeration(Name name, Name shortName, Name fields, int initial)
{
    Builder choice(Kind::Enum, name, shortName);
    choice->numericType = Number::kShort;
    choice->defaultValue = initial;
    std::istringstream stream(fields);
    int value = 0;
    // Values count up from the last one given: "off:on:auto=5:last" yields 0, 1, 5 and 6. An empty
    // field between two colons still takes a value.
    for (std::string field; std::getline(stream, field, ':'); ++value) {
        const std::size_t equals = field.rfind('=');
        if (equals != std::string::npos)
            value = static_cast<short>(std::strtol(field.c_str() + equals + 1, nullptr, 10));
        choice->fields.push_back({field.substr(0, equals), value});
    }
    return choice;
}

Builder string(Name name, Name shortName, Name initial)
{
    Builder text = typed(name, shortName, MFnData::kString);
    text->defaultValue = initial;
    return text;
}

Builder typed(Name name, Name shortName, MFnData::Type type)
{
    Builder data(Kind::Typed, name, shortName);
    data->dataType = type;
    return data;
}

Builder matrix(Name name, Name shortName)
{
    Builder transform(Kind::Matrix, name, shortName);
    transform->dataType = MFnData::kMatrix;
    // MMatrix() is the identity.
    transform->defaultValue = MMatrix();
    return transform;
}

Builder message(Name name, Name shortName)
{
    return {Kind::Message, name, shortName};
}

Builder generic(Name name, Name shortName)
{
    return {Kind::Generic, name, shortName};
}

Builder compound(Name name, Name shortName, const std::vector<AttributePtr>& children)
{
    Builder group(Kind::Compound, name, shortName);
    for (const AttributePtr& child : children)
        group->addChild(child);
    return group;
}

Builder tuple(Name name, Name shortName, const std::vector<AttributePtr>& children)
{
    Builder numbers = compound(name, shortName, children);
    numbers->kind = Kind::Numeric;
    // The type comes from the first child and the count alone, so the children must agree: three
    // kFloat make k3Float. Five children, or none, leave kInvalid.
    if (!children.empty())
        numbers->numericType = tupleOf({children.front()->numericType, static_cast<unsigned>(children.size())});
    return numbers;
}

Builder vector(Name name, Name shortName, std::array<double, 3> initial, Unit unit, Number::Type type)
{
    return triple(name, shortName, "XYZ", initial, unit, type);
}

Builder color(Name name, Name shortName, std::array<double, 3> initial)
{
    Builder rgb = triple(name, shortName, "RGB", initial, Unit::None, Number::kFloat);
    rgb->usedAsColor = true;
    return rgb;
}

Components componentsOf(Number::Type type)
{
    for (const auto& [tupleType, components] : kTuples)
        if (tupleType == type)
            return components;
    return {type, 1};
}

Number::Type tupleOf(Components components)
{
    for (const auto& [tupleType, candidate] : kTuples)
        if (candidate == components)
            return tupleType;
    // Single components end here too: componentsOf turns kDouble into {kDouble, 1}, which does not
    // lead back to kDouble.
    return Number::kInvalid;
}

} // namespace host::attr
