// The nodes that hold a constant, and the linkers that carry a pin into and out of a graph.
#include "Rows.h"

namespace engine::types {

namespace {

// A value node has no pins; what it holds is its one attribute. The output type and the attribute
// type are separate because they often differ: FloatTexture stores a float but outputs a texture.
NodeSpec valueNode(NodeType type, const char* name, NodePinType output, AttributeType valueType)
{
    return {type, name, output, {}, {attribute(Attr::Value, "value", valueType)}, {}, NodeRole::Value};
}

// Each entry yields an input linker and an output linker, and the text is the first part of both
// names. A type added here also needs an answer from inputLinkerType and outputLinkerType.
constexpr std::pair<NodePinType, const char*> linkedPinTypes[] = {
    {PinType::Bool, "Bool"},
    {PinType::Float, "Float"},
    {PinType::Int, "Int"},
    {PinType::Transform, "Transform"},
    {PinType::Texture, "Texture"},
    {PinType::Emission, "Emission"},
    {PinType::Material, "Material"},
    {PinType::Camera, "Camera"},
    {PinType::Environment, "Environment"},
    {PinType::Imager, "Imager"},
    {PinType::Kernel, "Kernel"},
    {PinType::Geometry, "Geometry"},
    {PinType::Medium, "Medium"},
    {PinType::PhaseFunction, "PhaseFunction"},
    {PinType::FilmSettings, "FilmSettings"},
    {PinType::Enum, "Enum"},
    {PinType::ObjectLayer, "ObjectLayer"},
    {PinType::PostProcessor, "PostProcessor"},
    {PinType::RenderTarget, "RenderTarget"},
    {PinType::Projection, "Projection"},
    {PinType::Displacement, "Displacement"},
    {PinType::String, "String"},
    {PinType::RenderPasses, "RenderPasses"},
    {PinType::RenderLayer, "RenderLayer"},
    {PinType::VolumeRamp, "VolumeRamp"},
    {PinType::AnimationSettings, "AnimationSettings"},
    {PinType::Lut, "Lut"},
    {PinType::ToonRamp, "ToonRamp"},
    {PinType::BitMask, "BitMask"},
    {PinType::RoundEdges, "RoundEdges"},
    {PinType::MaterialLayer, "MaterialLayer"},
};

} // namespace

// FloatValue and IntValue store three components, so one node type can serve pins of one, two or
// three numbers. Enum and bit mask values are both stored as a single int and differ in their
// output type.
Nodes valueNodes()
{
    return {
        valueNode(Type::BoolValue, "BoolValue", PinType::Bool, AttrType::Bool),
        valueNode(Type::FloatValue, "FloatValue", PinType::Float, AttrType::Float3),
        valueNode(Type::IntValue, "IntValue", PinType::Int, AttrType::Int3),
        valueNode(Type::EnumValue, "EnumValue", PinType::Enum, AttrType::Int),
        valueNode(Type::StringValue, "StringValue", PinType::String, AttrType::String),
        valueNode(Type::BitMaskValue, "BitMaskValue", PinType::BitMask, AttrType::Int),
        valueNode(Type::FloatTexture, "FloatTexture", PinType::Texture, AttrType::Float),
        valueNode(Type::RgbTexture, "RgbTexture", PinType::Texture, AttrType::Float3),
    };
}

// Gives two nodes for each table entry, so the 31 types make 62 linkers, with the input linker of
// a type directly before its output linker.
Nodes linkerNodes()
{
    Nodes linkers;
    for (const auto& [type, typeName] : linkedPinTypes) {
        // Two C strings can't be joined with +, so the name becomes a std::string first. "Bool"
        // gives "BoolInputLinker" and "BoolOutputLinker".
        const std::string name = typeName;
        // The input pin has the type that the linker outputs, so a value passes through with its
        // type unchanged. Both linkers get a copy of this list.
        const Pins input{linkPin(Pin::Input, "input", type)};
        linkers.push_back({inputLinkerType(type), name + "InputLinker", type, input, {}, {}, NodeRole::InputLinker});
        linkers.push_back({outputLinkerType(type), name + "OutputLinker", type, input, {}, {}, NodeRole::OutputLinker});
    }
    return linkers;
}

} // namespace engine::types
