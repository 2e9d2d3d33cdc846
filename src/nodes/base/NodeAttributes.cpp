#include "nodes/base/NodeAttributes.h"

#include "core/Numbers.h"
#include "core/PinData.h"
#include "core/Report.h"

#include <maya/MFnCompoundAttribute.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnEnumAttribute.h>
#include <maya/MFnMessageAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MPxNode.h>
#include <maya/MStringArray.h>
#include <vantor/ApiNodePinInfo.h>

#include <tuple>

namespace {

MObject fail(const char* doing, const AttributeNames& names, const MStatus& status, const char* what = "attribute")
{
    reportError(MString("Vantor: Error ") + doing + " " + inQuotes(names.longName) + " (" + inQuotes(names.shortName) +
                    ") " + what + ": ",
                status);
    return MObject::kNullObj;
}

void setFlags(MFnAttribute& attribute, const AttributeFlags& flags)
{
    attribute.setStorable(flags.storable);
    attribute.setHidden(flags.hidden);
    attribute.setReadable(true);
    attribute.setWritable(true);
    attribute.setConnectable(flags.connectable);
    attribute.setKeyable(flags.keyable);
}

void setNameAndFlags(MFnAttribute& attribute, const AttributeNames& names, const AttributeFlags& flags)
{
    setFlags(attribute, flags);
    attribute.setNiceNameOverride(names.niceName);
    if (flags.isArray) {
        attribute.setArray(true);
        attribute.setIndexMatters(true);
    }
}

MObject add(MFnAttribute& attribute, const AttributeNames& names, const AttributeOwner& owner,
            const char* category = nullptr)
{
    if (owner.node)
        attribute.addToCategory(NodeAttributes::m_szDynamicCategory);
    if (category)
        attribute.addToCategory(category);

    const MObject object = attribute.object();
    MStatus status = owner.node ? MFnDependencyNode(*owner.node).addAttribute(object) : MPxNode::addAttribute(object);
    if (!status)
        return fail("adding", names, status);
    if (!owner.node && !owner.affects.isNull() && !(status = MPxNode::attributeAffects(object, owner.affects)))
        return fail("adding", names, status, "attribute dependencies");
    return object;
}

/// Float attributes hold their limits and defaults in single precision, and Maya takes them widened.
double asStored(double value, MFnNumericData::Type type)
{
    const bool single =
        type == MFnNumericData::kFloat || type == MFnNumericData::k2Float || type == MFnNumericData::k3Float;
    return single ? static_cast<float>(value) : value;
}

template <class Initial>
void setLimits(MFnNumericAttribute& attribute, MFnNumericData::Type type, const NumberRange<Initial>& range)
{
    const double min = asStored(range.min, type);
    const double max = asStored(range.max, type);
    attribute.setMin(min);
    attribute.setMax(max);
    if (range.softMin && asStored(*range.softMin, type) != min)
        attribute.setSoftMin(asStored(*range.softMin, type));
    if (range.softMax && asStored(*range.softMax, type) != max)
        attribute.setSoftMax(asStored(*range.softMax, type));
}

/// Splits "parent;base". A name without ";" is both.
MStatus splitName(const MString& name, MString& parent, MString& childBase)
{
    MStringArray parts;
    const MStatus status = name.split(';', parts);
    if (!status || parts.length() == 0)
        return status ? MStatus(MS::kFailure) : status;
    parent = parts[0];
    childBase = parts[parts.length() > 1 ? 1 : 0];
    return status;
}

/// Two or three numbers, each with a default of its own. `type` is k2Int, k2Float, k3Int or k3Float.
template <std::size_t N>
MObject createNumbersInAttribute(const AttributeNames& names, MFnNumericData::Type type,
                                 const NumberRange<std::array<double, N>>& range, const AttributeFlags& flags,
                                 const AttributeOwner& owner)
{
    MStatus status;
    MFnNumericAttribute attribute;
    attribute.create(names.longName, names.shortName, type, 0.0, &status);
    if (!status)
        return fail("creating", names, status);
    setNameAndFlags(attribute, names, flags);
    setLimits(attribute, type, range);
    const bool isInt = type == MFnNumericData::k2Int || type == MFnNumericData::k3Int;
    std::apply(
        [&](auto... values) {
            if (isInt)
                attribute.setDefault(saturatingInt(values)...);
            else
                attribute.setDefault(static_cast<float>(values)...);
        },
        range.initial);
    return add(attribute, names, owner);
}

} // namespace

MObject NodeAttributes::createNumInAttribute(const AttributeNames& names, bool initial, const AttributeFlags& flags,
                                             const AttributeOwner& owner)
{
    MStatus status;
    MFnNumericAttribute attribute;
    attribute.create(names.longName, names.shortName, MFnNumericData::kBoolean, initial ? 1.0 : 0.0, &status);
    if (!status)
        return fail("creating", names, status);
    setNameAndFlags(attribute, names, flags);
    return add(attribute, names, owner);
}

MObject NodeAttributes::createNumInAttribute(const AttributeNames& names, MFnNumericData::Type type, const Range& range,
                                             const AttributeFlags& flags, const AttributeOwner& owner)
{
    MStatus status;
    MFnNumericAttribute attribute;
    attribute.create(names.longName, names.shortName, type, asStored(range.initial, type), &status);
    if (!status)
        return fail("creating", names, status);
    setNameAndFlags(attribute, names, flags);
    setLimits(attribute, type, range);
    return add(attribute, names, owner);
}

MObject NodeAttributes::createNum2InAttribute(const AttributeNames& names, MFnNumericData::Type type,
                                              const Range& range, const AttributeFlags& flags,
                                              const AttributeOwner& owner)
{
    return createNumInAttribute(names, type, range, flags, owner);
}

MObject NodeAttributes::createNum2InAttribute(const AttributeNames& names, MFnNumericData::Type type,
                                              const Range2& range, const AttributeFlags& flags,
                                              const AttributeOwner& owner)
{
    return createNumbersInAttribute(names, type, range, flags, owner);
}

MObject NodeAttributes::createNum3InAttribute(const AttributeNames& names, MFnNumericData::Type type,
                                              const Range3& range, const AttributeFlags& flags,
                                              const AttributeOwner& owner)
{
    return createNumbersInAttribute(names, type, range, flags, owner);
}

MObject NodeAttributes::createNumInAttribute(const AttributeNames& names, Components components, const Range3& range,
                                             const AttributeFlags& flags, const AttributeOwner& owner)
{
    MString longName, longBase, shortName, shortBase;
    MStatus status;
    if (!(status = splitName(names.longName, longName, longBase)) ||
        !(status = splitName(names.shortName, shortName, shortBase)))
        return fail("adding", names, status);

    using Suffixes = std::array<std::array<const char*, 2>, 3>;
    const bool isColor = components == Components::RGB;
    const Suffixes suffixes =
        isColor ? Suffixes{{{"R", "r"}, {"G", "g"}, {"B", "b"}}} : Suffixes{{{"X", "x"}, {"Y", "y"}, {"Z", "z"}}};

    MFnNumericAttribute attribute;
    std::array<MObject, 3> children;
    for (int i = 0; i < (components == Components::XY ? 2 : 3); ++i) {
        const auto [longSuffix, shortSuffix] = suffixes[i];
        children[i] = attribute.create(longBase + longSuffix, shortBase + shortSuffix, MFnNumericData::kFloat,
                                       asStored(range.initial[i], MFnNumericData::kFloat), &status);
        if (!status)
            return fail("creating", {names.longName + longSuffix, names.shortName + shortSuffix}, status);
        setFlags(attribute, flags);
        setLimits(attribute, MFnNumericData::kFloat, isColor ? Range3{.min = 0, .max = 1} : range);
    }

    attribute.create(longName, shortName, children[0], children[1], children[2], &status);
    if (!status)
        return fail("creating", names, status);
    setNameAndFlags(attribute, names, flags);
    attribute.setUsedAsColor(isColor);
    return add(attribute, names, owner);
}

MObject NodeAttributes::createUvInAttribute(const AttributeNames& names, const MString& uShortName,
                                            const MString& vShortName, const AttributeFlags& flags,
                                            const AttributeOwner& owner)
{
    const AttributeNames childNames[] = {{names.longName + "U", uShortName}, {names.longName + "V", vShortName}};
    MStatus status;
    MFnNumericAttribute attribute;
    std::vector<MObject> children;
    for (const AttributeNames& child : childNames) {
        children.push_back(attribute.create(child.longName, child.shortName, MFnNumericData::kFloat, 0.0, &status));
        if (!status)
            return fail("creating", child, status);
        setFlags(attribute, flags);
    }

    attribute.create(names.longName, names.shortName, children[0], children[1], MObject::kNullObj, &status);
    if (!status)
        return fail("creating", names, status);
    setNameAndFlags(attribute, names, flags);
    attribute.setUsedAsColor(false);
    return add(attribute, names, owner);
}

MObject NodeAttributes::createTypedOutAttribute(const AttributeNames& names, const MTypeId& type, bool storable,
                                                bool hidden)
{
    MStatus status;
    MFnTypedAttribute attribute;
    attribute.create(names.longName, names.shortName, type, MObject::kNullObj, &status);
    if (!status)
        return fail("creating", names, status);
    setNameAndFlags(attribute, names, {.storable = storable, .hidden = hidden});
    attribute.setWritable(false);
    return add(attribute, names, {});
}

MObject NodeAttributes::createTypedInAttribute(const AttributeNames& names, const MTypeId& type,
                                               const AttributeFlags& flags, const AttributeOwner& owner)
{
    MStatus status;
    MFnTypedAttribute attribute;
    attribute.create(names.longName, names.shortName, type, MObject::kNullObj, &status);
    if (!status)
        return fail("creating", names, status);
    setNameAndFlags(attribute, names, flags);
    attribute.setKeyable(false);
    const PinDataKind* kind = findPinDataKind(type);
    return add(attribute, names, owner, kind ? kind->category : nullptr);
}

MObject NodeAttributes::createEnumInAttribute(const AttributeNames& names, const EnumFields& fields, int initial,
                                              const AttributeFlags& flags, const AttributeOwner& owner)
{
    MStatus status;
    MFnEnumAttribute attribute;
    attribute.create(names.longName, names.shortName, static_cast<short>(initial), &status);
    if (!status)
        return fail("creating", names, status);
    setNameAndFlags(attribute, names, flags);
    for (const EnumField& field : fields)
        attribute.addField(field.name, static_cast<short>(field.value));
    return add(attribute, names, owner);
}

MObject NodeAttributes::createEnumInAttribute(const AttributeNames& names, const Vantor::ApiNodePinInfo& pin,
                                              const AttributeFlags& flags, const AttributeOwner& owner)
{
    if (pin.type != Vantor::PinType::Enum)
        return fail("creating", names, MS::kInvalidParameter);
    EnumFields fields;
    for (const auto& entry : pin.enumInfo.entries)
        fields.push_back({entry.label.c_str(), entry.value});
    return createEnumInAttribute(names, fields, pin.enumInfo.defaultValue, flags, owner);
}

MObject NodeAttributes::createStringInAttribute(const AttributeNames& names, bool usedAsFilename,
                                                const AttributeFlags& flags, const AttributeOwner& owner)
{
    MStatus status;
    MFnTypedAttribute attribute;
    attribute.create(names.longName, names.shortName, MFnData::kString, MObject::kNullObj, &status);
    if (!status)
        return fail("creating", names, status);
    setNameAndFlags(attribute, names, flags);
    attribute.setUsedAsFilename(usedAsFilename);
    return add(attribute, names, owner);
}

MObject NodeAttributes::createMessageInOutAttribute(const AttributeNames& names, const AttributeFlags& flags,
                                                    const AttributeOwner& owner)
{
    MStatus status;
    MFnMessageAttribute attribute;
    attribute.create(names.longName, names.shortName, &status);
    if (!status)
        return fail("creating", names, status);
    setNameAndFlags(attribute, names, flags);
    return add(attribute, names, owner);
}

MObject NodeAttributes::createCompoundInAttribute(const AttributeNames& names, const std::vector<MObject>& children,
                                                  bool usesArrayDataBuilder, const AttributeFlags& flags,
                                                  const AttributeOwner& owner)
{
    MStatus status;
    MFnCompoundAttribute attribute;
    attribute.create(names.longName, names.shortName, &status);
    if (!status)
        return fail("creating", names, status);
    setNameAndFlags(attribute, names, flags);
    if (flags.isArray)
        attribute.setUsesArrayDataBuilder(usesArrayDataBuilder);
    attribute.setInternal(true);
    for (const MObject& child : children)
        attribute.addChild(child);
    return add(attribute, names, owner);
}
