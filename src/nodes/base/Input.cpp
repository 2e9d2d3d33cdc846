#include "nodes/base/Input.h"

#include "core/PinData.h"
#include "nodes/base/Sampling.h"

Input&& Input::hidden(bool on) &&
{
    flags.hidden = on;
    return std::move(*this);
}

Input&& Input::keyable(bool on) &&
{
    flags.keyable = on;
    return std::move(*this);
}

Input&& Input::storable(bool on) &&
{
    flags.storable = on;
    return std::move(*this);
}

Input&& Input::array() &&
{
    flags.isArray = true;
    return std::move(*this);
}

Input&& Input::inert() &&
{
    affectsOutput = affectsOthers = false;
    return std::move(*this);
}

Input&& Input::outputOnly() &&
{
    affectsOthers = false;
    return std::move(*this);
}

Input&& Input::plain() &&
{
    isSampled = false;
    return std::move(*this);
}

Input&& Input::negated() &&
{
    isSampled = false;
    isNegated = true;
    return std::move(*this);
}

Input&& Input::sentWhile(const MObject& boolInput) &&
{
    condition = &boolInput;
    return std::move(*this);
}

Input&& Input::connectedOnly() &&
{
    needsConnection = true;
    return std::move(*this);
}

Input&& Input::noDefault() &&
{
    defaultValue.reset();
    return std::move(*this);
}

Input&& Input::sampledAs(MFnNumericData::Type sampleCode) &&
{
    code = sampleCode;
    return std::move(*this);
}

Input&& Input::icon(const char* name) &&
{
    rowIcon = name;
    return std::move(*this);
}

Input&& Input::pinRow(int pinKind, int precision) &&
{
    rowPinKind = pinKind;
    rowPrecision = precision;
    return std::move(*this);
}

namespace {

using Kind = Input::Kind;
using Make = NodeAttributes;

Input makeInput(MObject& attribute, AttributeNames&& names, Kind kind, Destination to, Input::Create create)
{
    return {.attribute = &attribute,
            .names = std::move(names),
            .kind = kind,
            .create = std::move(create),
            .destination = to};
}

Input numberInput(MObject& attribute, AttributeNames&& names, Kind kind, Destination to, MFnNumericData::Type code,
                  Input::Create create)
{
    Input input = makeInput(attribute, std::move(names), kind, to, std::move(create));
    input.flags.keyable = true;
    input.isSampled = true;
    input.code = code;
    const bool isInt = code == MFnNumericData::kInt || code == MFnNumericData::k2Int || code == MFnNumericData::k3Int;
    input.rowIcon = kind == Kind::Bool ? "ValBool" : isInt ? "ValInt" : "ValFloat";
    return input;
}

Input::Create scalar(MFnNumericData::Type type, const Range& range)
{
    return [=](const Input& in, const AttributeOwner& owner) {
        return Make::createNumInAttribute(in.names, type, range, in.flags, owner);
    };
}

Input::Create pair(MFnNumericData::Type type, const Range& range)
{
    return [=](const Input& in, const AttributeOwner& owner) {
        return Make::createNum2InAttribute(in.names, type, range, in.flags, owner);
    };
}

Input::Create triple(MFnNumericData::Type type, const Range3& range)
{
    return [=](const Input& in, const AttributeOwner& owner) {
        return Make::createNum3InAttribute(in.names, type, range, in.flags, owner);
    };
}

Input::Create children(Components components, const Range3& range)
{
    return [=](const Input& in, const AttributeOwner& owner) {
        return Make::createNumInAttribute(in.names, components, range, in.flags, owner);
    };
}

Input::Create text(bool usedAsFilename)
{
    return [=](const Input& in, const AttributeOwner& owner) {
        return Make::createStringInAttribute(in.names, usedAsFilename, in.flags, owner);
    };
}

// The pin kinds of the Attribute Editor procedures in VantorFunctions.mel.
constexpr int kRgbTextureRow = 1;
constexpr int kFloatTextureRow = 2;

int pinRowKind(const PinDataKind& kind)
{
    const std::pair<const PinDataKind*, int> rows[] = {
        {&DataTexture::kind, -kFloatTextureRow},
        {&DataEmission::kind, 3},
        {&DataMedium::kind, 4},
        {&DataTransform::kind, 5},
        {&DataMaterial::kind, 6},
        {&DataProjection::kind, 7},
        {&DataDisplacement::kind, 8},
        {&DataToonTexture::kind, -15},
        {&DataLut::kind, -16},
        {&DataRoundEdges::kind, -18},
        {&DataMaterialLayer::kind, -19},
    };
    for (const auto& [rowKind, row] : rows) {
        if (rowKind->id == kind.id)
            return row;
    }
    return 0;
}

} // namespace

Input boolInput(MObject& attribute, AttributeNames names, Destination to, bool initial)
{
    return numberInput(attribute, std::move(names), Kind::Bool, to, MFnNumericData::kBoolean,
                       [=](const Input& in, const AttributeOwner& owner) {
                           return Make::createNumInAttribute(in.names, initial, in.flags, owner);
                       });
}

Input intInput(MObject& attribute, AttributeNames names, Destination to, Range range)
{
    constexpr auto type = MFnNumericData::kInt;
    return numberInput(attribute, std::move(names), Kind::Int, to, type, scalar(type, range));
}

Input floatInput(MObject& attribute, AttributeNames names, Destination to, Range range)
{
    constexpr auto type = MFnNumericData::kFloat;
    return numberInput(attribute, std::move(names), Kind::Float, to, type, scalar(type, range));
}

Input int2Input(MObject& attribute, AttributeNames names, Destination to, Range range)
{
    constexpr auto type = MFnNumericData::k2Int;
    return numberInput(attribute, std::move(names), Kind::Vector, to, type, pair(type, range));
}

Input float2Input(MObject& attribute, AttributeNames names, Destination to, Range range)
{
    constexpr auto type = MFnNumericData::k2Float;
    return numberInput(attribute, std::move(names), Kind::Vector, to, type, pair(type, range));
}

Input int3Input(MObject& attribute, AttributeNames names, Destination to, Range3 range)
{
    constexpr auto type = MFnNumericData::k3Int;
    return numberInput(attribute, std::move(names), Kind::Vector, to, type, triple(type, range));
}

Input float3Input(MObject& attribute, AttributeNames names, Destination to, Range3 range)
{
    constexpr auto type = MFnNumericData::k3Float;
    return numberInput(attribute, std::move(names), Kind::Vector, to, type, triple(type, range));
}

Input vectorInput(MObject& attribute, AttributeNames names, Destination to, Range3 range, Components components)
{
    const auto code = components == Components::XY ? MFnNumericData::k2Float : MFnNumericData::k3Float;
    return numberInput(attribute, std::move(names), Kind::Vector, to, code, children(components, range));
}

Input colorInput(MObject& attribute, AttributeNames names, Destination to, std::array<double, 3> initial)
{
    return numberInput(attribute, std::move(names), Kind::Vector, to, kColorCode,
                       children(Components::RGB, {.initial = initial}));
}

Input enumInput(MObject& attribute, AttributeNames names, Destination to, EnumFields fields, int initial)
{
    const auto create = [fields = std::move(fields), initial](const Input& in, const AttributeOwner& owner) {
        return Make::createEnumInAttribute(in.names, fields, initial, in.flags, owner);
    };
    return makeInput(attribute, std::move(names), Kind::Enum, to, create).icon("vantorFullTransform");
}

Input stringInput(MObject& attribute, AttributeNames names, Destination to)
{
    return makeInput(attribute, std::move(names), Kind::String, to, text(false)).icon("ValFile");
}

Input fileNameInput(MObject& attribute, AttributeNames names)
{
    return makeInput(attribute, std::move(names), Kind::String, kNotSent, text(true)).icon("ValFile");
}

Input messageInput(MObject& attribute, AttributeNames names)
{
    return makeInput(attribute, std::move(names), Kind::Other, kNotSent,
                     [](const Input& in, const AttributeOwner& owner) {
                         return Make::createMessageInOutAttribute(in.names, in.flags, owner);
                     });
}

Input uvInput(MObject& attribute, AttributeNames names, const char* uShortName, const char* vShortName)
{
    return makeInput(attribute, std::move(names), Kind::Other, kNotSent,
                     [=](const Input& in, const AttributeOwner& owner) {
                         return Make::createUvInAttribute(in.names, uShortName, vShortName, in.flags, owner);
                     });
}

Input linkInput(MObject& attribute, AttributeNames names, Destination to, const PinDataKind& kind)
{
    Input input =
        makeInput(attribute, std::move(names), Kind::Link, to, [](const Input& in, const AttributeOwner& owner) {
            return Make::createTypedInAttribute(in.names, MTypeId(in.dataKind->id), in.flags, owner);
        });
    input.dataKind = &kind;
    input.defaultValue.emplace();
    return std::move(input).storable(false).pinRow(pinRowKind(kind));
}

Input textureInput(MObject& attribute, AttributeNames names, Destination to)
{
    return linkInput<DataTexture>(attribute, std::move(names), to).storable();
}

Input textureInput(MObject& attribute, AttributeNames names, Destination to, double initial)
{
    Input input = textureInput(attribute, std::move(names), to).pinRow(kFloatTextureRow);
    input.defaultValue = VantorValue::floatTexture(static_cast<float>(initial));
    return input;
}

Input rgbTextureInput(MObject& attribute, AttributeNames names, Destination to, std::array<double, 3> initial)
{
    Input input = textureInput(attribute, std::move(names), to).pinRow(kRgbTextureRow);
    const auto [red, green, blue] = initial;
    input.defaultValue =
        VantorValue::rgbTexture(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
    return input;
}

Input listInput(MObject& attribute, AttributeNames names, std::vector<const MObject*> children, ListPins pins,
                bool usesArrayDataBuilder)
{
    const Destination to = pins.count == Vantor::Attr::None ? kNotSent : Destination(pins.count);
    Input input =
        makeInput(attribute, std::move(names), Kind::List, to, [=](const Input& in, const AttributeOwner& owner) {
            std::vector<MObject> objects;
            for (const MObject* child : in.children)
                objects.push_back(*child);
            return Make::createCompoundInAttribute(in.names, objects, usesArrayDataBuilder, in.flags, owner);
        });
    input.children = std::move(children);
    input.listPins = pins;
    return std::move(input).keyable().array();
}
