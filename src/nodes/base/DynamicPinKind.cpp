/*
 * Maps one run-time pin of the engine to a kind of Maya attribute, and creates such an attribute
 * or checks an existing one. The pin type picks the route: linked data, enum, string or number,
 * the last split further by dimensions and color. hasAttributeKind() tells whether there is a
 * route and has to be asked first, since createAttribute() does not check it again. fits() and
 * createAttribute() must agree on each route, or an attribute made by one would be turned down by
 * the other.
 */
#include "nodes/base/DynamicPinKind.h"

#include "core/PinData.h"
#include "core/Report.h"
#include "nodes/base/NodeAttributes.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MPlug.h>
#include <vantor/ApiNode.h>

#include <algorithm>

using namespace Vantor;

namespace {

constexpr double softLimit = 1000;
constexpr AttributeFlags numberFlags{.keyable = true};

template <class T>
Range3 rangeOf(const ApiNumberPinInfo<T>& pin)
{
    // Three components are taken whatever the pin's dimensions, and createAttribute() drops the
    // surplus. The hard limits are the pin's own, the soft ones are -1000 and 1000 for every pin.
    const auto [x, y, z] = pin.defaultValue;
    return {double(pin.minValue), double(pin.maxValue), -softLimit, softLimit, {double(x), double(y), double(z)}};
}

} // namespace

MString nodeRemark(const MObject& mayaNode)
{
    return " (node " + inQuotes(MFnDependencyNode(mayaNode).name()) + ")";
}

std::optional<DynamicPin> DynamicPin::ofLinker(const ApiNode* linker)
{
    ApiNodeArray destinations;
    std::vector<std::string> pinNames;
    if (linker)
        linker->destinationNodes(destinations, pinNames);
    // The two lists run in parallel, so the front of each describes the same pin. Both stay empty
    // for a null linker, which lets one test cover that case too.
    if (destinations.empty())
        return std::nullopt;

    ApiNodePinInfo info = destinations.front()->pinInfo(pinNames.front());
    // Type, limits and default stay those of the pin that is fed; only the names are the linker's.
    // A linker "Base color" gives the attribute Base_color with the label "Base color".
    info.name = attributeNameOf(*linker).asChar();
    info.label = linker->name();
    return DynamicPin(std::move(info));
}

MString DynamicPin::attributeNameOf(const ApiNode& linker)
{
    std::string name = linker.name();
    // Maya allows no blanks in attribute names. Linkers are also looked up by the result, so
    // another rule here would part existing attributes from their linkers.
    std::ranges::replace(name, ' ', '_');
    return name.c_str();
}

bool DynamicPin::isNumeric() const
{
    return type() == PinType::Bool || type() == PinType::Float || type() == PinType::Int;
}

int DynamicPin::dimensions() const
{
    // Means something for Float and Int only: any other type would read the integer description.
    return type() == PinType::Float ? m_Info.floatInfo.dimCount : m_Info.intInfo.dimCount;
}

bool DynamicPin::isColor() const
{
    return numericType() == MFnNumericData::k3Float && m_Info.floatInfo.isColor;
}

MFnNumericData::Type DynamicPin::numericType() const
{
    using enum MFnNumericData::Type;
    constexpr MFnNumericData::Type floats[] = {kFloat, k2Float, k3Float};
    constexpr MFnNumericData::Type ints[] = {kInt, k2Int, k3Int};

    if (type() == PinType::Bool)
        return kBoolean;
    // This also guards the index below: a Float pin with 2 dimensions takes floats[1], k2Float,
    // while one with 4 is refused.
    if (!isNumeric() || dimensions() < 1 || dimensions() > 3)
        return kInvalid;
    return (type() == PinType::Float ? floats : ints)[dimensions() - 1];
}

const PinDataKind* DynamicPin::dataKind() const
{
    switch (type()) {
    case PinType::Transform: return &DataTransform::kind;
    case PinType::Texture:
    case PinType::VolumeRamp: return &DataTexture::kind;
    case PinType::Emission: return &DataEmission::kind;
    case PinType::Material: return &DataMaterial::kind;
    case PinType::Medium: return &DataMedium::kind;
    case PinType::Projection: return &DataProjection::kind;
    case PinType::Displacement: return &DataDisplacement::kind;
    case PinType::RoundEdges: return &DataRoundEdges::kind;
    case PinType::MaterialLayer: return &DataMaterialLayer::kind;
    // Numbers, enums and strings end here, and callers read the null as "not a link".
    default: return nullptr;
    }
}

bool DynamicPin::hasAttributeKind() const
{
    return numericType() != MFnNumericData::kInvalid || dataKind() || type() == PinType::Enum ||
           type() == PinType::String;
}

void DynamicPin::reportRefusal(const MObject& mayaNode) const
{
    const MString reason = isNumeric() ? MString("Vantor: Unexpected dimentions count (") + dimensions()
                                       : MString("Vantor: Unexpected pin type (") + static_cast<double>(type());
    reportError(reason + ") for attribute " + inQuotes(name()) + nodeRemark(mayaNode));
}

bool DynamicPin::fits(const MObject& attribute) const
{
    if (const PinDataKind* kind = dataKind())
        return MFnAttribute(attribute).accepts(MTypeId(kind->id));
    if (type() == PinType::Enum)
        return attribute.hasFn(MFn::kEnumAttribute);
    if (type() == PinType::String)
        return MFnAttribute(attribute).accepts(MFnData::kString);
    // A plain triple of floats does not fit a color pin, although its numeric type is the same.
    if (isColor())
        return MFnAttribute(attribute).isUsedAsColor();
    // The first test keeps the function set off objects that are not numeric. The type must match
    // exactly: an integer attribute does not fit a float pin.
    return attribute.hasFn(MFn::kNumericAttribute) && MFnNumericAttribute(attribute).unitType() == numericType();
}

MObject DynamicPin::createStringAttribute(const AttributeNames& names, const MObject& mayaNode,
                                          const AttributeOwner& owner) const
{
    const MObject attribute = NodeAttributes::createStringInAttribute(names, m_Info.stringInfo.isFile, {}, owner);
    // A scene file keeps no default of a dynamic string, but it keeps a value that was set, also an empty one that
    // the user set later.
    const std::string& text = m_Info.stringInfo.defaultValue;
    // The plug belongs to mayaNode, so the attribute must already have been added to it by the
    // call above.
    if (!attribute.isNull() && !text.empty())
        MPlug(mayaNode, attribute).setString(text.c_str());
    return attribute;
}

MObject DynamicPin::createAttribute(const MObject& mayaNode, const MObject& outAttribute) const
{
    const AttributeNames names{name(), name(), m_Info.label.c_str()};
    const AttributeOwner owner{outAttribute, &mayaNode};

    if (const PinDataKind* kind = dataKind())
        return NodeAttributes::createTypedInAttribute(names, MTypeId(kind->id), {}, owner);
    if (type() == PinType::Enum)
        return NodeAttributes::createEnumInAttribute(names, m_Info, {}, owner);
    if (type() == PinType::String)
        return createStringAttribute(names, mayaNode, owner);
    if (type() == PinType::Bool)
        return NodeAttributes::createNumInAttribute(names, m_Info.boolInfo.defaultValue, numberFlags, owner);

    // Only Float and Int with 1 to 3 dimensions are left here, provided that hasAttributeKind()
    // was true.
    const Range3 range = type() == PinType::Float ? rangeOf(m_Info.floatInfo) : rangeOf(m_Info.intInfo);
    // Has to come before the test for three dimensions, which a color would pass as well.
    if (isColor())
        return NodeAttributes::createNumInAttribute(names, Components::RGB, range, numberFlags, owner);
    if (dimensions() == 3)
        return NodeAttributes::createNum3InAttribute(names, numericType(), range, numberFlags, owner);

    // With two dimensions a default of (0.5, 1, 0) becomes {0.5, 1}; with one, just 0.5.
    const auto [x, y, z] = range.initial;
    if (dimensions() == 2) {
        const Range2 pair{range.min, range.max, range.softMin, range.softMax, {x, y}};
        return NodeAttributes::createNum2InAttribute(names, numericType(), pair, numberFlags, owner);
    }
    const Range single{range.min, range.max, range.softMin, range.softMax, x};
    return NodeAttributes::createNumInAttribute(names, numericType(), single, numberFlags, owner);
}
