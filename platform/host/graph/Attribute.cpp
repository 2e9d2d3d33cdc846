/*
 * Decides which values an attribute accepts, and keeps the tree and the name table that attributes
 * live in. coerce is the gate for values: it converts numbers to the attribute's own type, passes
 * fitting data on and refuses the rest. Parents share ownership of their children, while children
 * point back with plain pointers that addChild sets and the destructor clears. AttributeTable
 * keeps its members alive and finds them by long or short name.
 */
#include "graph/Attribute.h"

#include "graph/PluginData.h"

#include <limits>

namespace host {
namespace {

MFn::Type numericApiType(const Attribute& attribute)
{
    // A unit decides before the numeric type does.
    switch (attribute.unit) {
    case Unit::Distance: return MFn::kDoubleLinearAttribute;
    case Unit::Angle: return MFn::kDoubleAngleAttribute;
    case Unit::Time: return MFn::kTimeAttribute;
    case Unit::None: break;
    }
    switch (attribute.numericType) {
    case MFnNumericData::k2Short: return MFn::kAttribute2Short;
    case MFnNumericData::k3Short: return MFn::kAttribute3Short;
    case MFnNumericData::k2Int: return MFn::kAttribute2Int;
    case MFnNumericData::k3Int: return MFn::kAttribute3Int;
    case MFnNumericData::k2Float: return MFn::kAttribute2Float;
    case MFnNumericData::k3Float: return MFn::kAttribute3Float;
    case MFnNumericData::k2Double: return MFn::kAttribute2Double;
    case MFnNumericData::k3Double: return MFn::kAttribute3Double;
    case MFnNumericData::k4Double: return MFn::kAttribute4Double;
    default: return MFn::kNumericAttribute;
    }
}

double roundToFloat(double number)
{
    constexpr double largest = std::numeric_limits<float>::max();
    // Converting a double beyond float's range is undefined, so 1e39 becomes infinity with its
    // sign kept. NaN fails both tests and passes through the cast.
    if (number > largest || number < -largest)
        return number * std::numeric_limits<double>::infinity();
    return static_cast<float>(number);
}

Value coerceNumber(const Attribute& attribute, const Value& value)
{
    if (attribute.kind == Attribute::Kind::Enum)
        return int{static_cast<short>(value.toInt64())};
    if (attribute.unit == Unit::Time)
        return value.toTime();
    // Types narrower than int wrap around instead of clamping: 300 as a byte is 44, 200 as a char
    // is -56 and 40000 as a short is -25536.
    switch (attribute.numericType) {
    case MFnNumericData::kBoolean: return value.toBool();
    case MFnNumericData::kByte: return int{static_cast<unsigned char>(value.toInt64())};
    case MFnNumericData::kChar: return int{static_cast<signed char>(value.toInt64())};
    case MFnNumericData::kShort: return int{static_cast<short>(value.toInt64())};
    case MFnNumericData::kInt: return value.toInt();
    case MFnNumericData::kInt64:
    case MFnNumericData::kAddr: return value.toInt64();
    case MFnNumericData::kFloat: return roundToFloat(value.toDouble());
    default: return value.toDouble();
    }
}

bool fitsDataType(const Attribute& attribute, const Value& value)
{
    const auto pluginData = std::dynamic_pointer_cast<PluginData>(value.data());
    switch (attribute.dataType) {
    case MFnData::kAny: return true;
    case MFnData::kString: return value.isString();
    case MFnData::kMatrix: return value.content<MMatrix>();
    case MFnData::kPlugin:
        // An id of 0 accepts plug-in data of any type.
        return pluginData && (attribute.pluginDataId == 0 || pluginData->typeId() == attribute.pluginDataId);
    // Plug-in data is kept out; other data passes whatever its own type is.
    default: return value.data() && !pluginData;
    }
}

} // namespace

Attribute::~Attribute()
{
    for (const AttributePtr& child : children)
        if (child->parent == this)
            child->parent = nullptr;
}

MFn::Type Attribute::apiType() const
{
    switch (kind) {
    case Kind::Numeric: return numericApiType(*this);
    case Kind::Enum: return MFn::kEnumAttribute;
    case Kind::Typed: return MFn::kTypedAttribute;
    case Kind::Matrix: return MFn::kMatrixAttribute;
    case Kind::Message: return MFn::kMessageAttribute;
    case Kind::Compound: return MFn::kCompoundAttribute;
    case Kind::Generic: break;
    }
    return MFn::kGenericAttribute;
}

bool Attribute::hasFn(MFn::Type type) const
{
    switch (type) {
    case MFn::kAttribute: return true;
    case MFn::kNumericAttribute: return kind == Kind::Numeric && unit == Unit::None;
    case MFn::kUnitAttribute: return unit != Unit::None;
    // A numeric attribute with children answers as a compound too.
    case MFn::kCompoundAttribute: return kind == Kind::Compound || !children.empty();
    default: return Object::hasFn(type);
    }
}

void Attribute::addChild(AttributePtr child)
{
    // Must come before the move, which empties `child`.
    child->parent = this;
    children.push_back(std::move(child));
}

const Attribute& Attribute::root() const
{
    return parent ? parent->root() : *this;
}

bool Attribute::isWithin(const Attribute& ancestor) const
{
    return this == &ancestor || (parent && parent->isWithin(ancestor));
}

int Attribute::arrayDepth() const
{
    // Counts this attribute as well: an array inside an array compound gives 2.
    return int{array} + (parent ? parent->arrayDepth() : 0);
}

std::optional<Value> Attribute::coerce(const Value& value) const
{
    if (isNumber())
        return value.isNumber() ? std::optional(coerceNumber(*this, value)) : std::nullopt;
    // Compound and message attributes match none of these and are refused. An empty value passes
    // for typed and generic attributes, but not for a matrix one.
    const bool fits = kind == Kind::Generic || (kind == Kind::Matrix && value.content<MMatrix>()) ||
                      (kind == Kind::Typed && (value.isNone() || fitsDataType(*this, value)));
    return fits ? std::optional(value) : std::nullopt;
}

AttributePtr Attribute::shared() const
{
    return std::static_pointer_cast<Attribute>(std::const_pointer_cast<Object>(shared_from_this()));
}

void AttributeTable::add(const AttributePtr& attribute)
{
    // A known attribute is not listed twice, but its children are still walked, so those it gained
    // since the last call get in.
    if (m_members.insert(attribute.get()).second) {
        m_all.push_back(attribute);
        m_byName[attribute->name] = m_byName[attribute->shortName] = attribute.get();
    }
    for (const AttributePtr& child : attribute->children)
        add(child);
}

void AttributeTable::remove(const Attribute& attribute)
{
    for (const AttributePtr& child : attribute.children)
        remove(*child);
    if (m_members.erase(&attribute) == 0)
        return;
    // Erases the names it has now, so an attribute must not be renamed while it is in the table.
    m_byName.erase(attribute.name);
    m_byName.erase(attribute.shortName);
    // Comes last, since the table may be the last owner; the temporary shared pointer keeps the
    // attribute alive through the search.
    std::erase(m_all, attribute.shared());
}

Attribute* AttributeTable::find(const std::string& name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

} // namespace host
