/*
 * Builds the rows that more than one family uses, so that a shared pin keeps one id, name and
 * default wherever it appears. Each pin function returns a new value that callers place in their
 * own lists. textureNode and oslNode turn such lists into whole node descriptions, and
 * withIndexedPins extends a description that is already built.
 */
#include "Rows.h"

namespace engine::types {

PinSpec transformPin()
{
    return linkPin(Pin::Transform, "transform", PinType::Transform);
}

PinSpec objectLayerPin()
{
    return linkPin(Pin::ObjectLayer, "objectLayer", PinType::ObjectLayer);
}

PinSpec mediumPin()
{
    return linkPin(Pin::Medium, "medium", PinType::Medium);
}

PinSpec emissionPin()
{
    return linkPin(Pin::Emission, "emission", PinType::Emission);
}

PinSpec uvSetPin()
{
    return intPin(Pin::UvSet, "uvSet", 1);
}

PinSpec coordinateSpacePin(PinId id, const char* name, int initial)
{
    // The values are spelled out instead of counted, so each label stays with its enumerator
    // whatever numbers those have.
    return enumPin(
        id, name,
        {{CoordinateSpace::World, "World"}, {CoordinateSpace::Object, "Object"}, {CoordinateSpace::Normal, "Normal"}},
        initial);
}

Pins infoChannelPins()
{
    // Ids are reused with other meanings: Bump is a switch here but a texture in reliefPins, and
    // Opacity is a plain float named opacityThreshold.
    return {
        enumPin(Pin::SamplingMode, "samplingMode", counted(0, {"Distributed", "Filtered", "Unfiltered"}), 0),
        boolPin(Pin::Bump, "bump", false),
        floatPin(Pin::Opacity, "opacityThreshold", 1),
        floatPin(Pin::ZDepthMax, "zDepthMax", 5),
        floatPin(Pin::UvMax, "uvMax", 1),
        uvSetPin(),
        floatPin(Pin::MaxSpeed, "maxSpeed", 1),
        floatPin(Pin::AoDistance, "aoDistance", 3),
        boolPin(Pin::AoAlphaShadows, "aoAlphaShadows", false),
    };
}

Attributes fileAttributes()
{
    return {
        attribute(Attr::FileName, "fileName", AttrType::FileName),
        attribute(Attr::Reload, "reload", AttrType::Bool),
    };
}

NodeSpec textureNode(NodeType type, const char* name, Pins pins, Attributes attributes)
{
    return {type, name, PinType::Texture, std::move(pins), std::move(attributes)};
}

NodeSpec oslNode(NodeType type, const char* name, NodePinType output, Pins pins)
{
    // The code can come from a file or from the oslCode text, so these rows are joined to the file
    // attributes below.
    const Attributes shader{
        textAttribute(Attr::OslCode, "oslCode"),
        attribute(Attr::OslCompileState, "oslCompileState", AttrType::Int, {OslCompileState::Pending}),
        textAttribute(Attr::OslCompileMessage, "oslCompileMessage"),
    };
    return {type, name, output, std::move(pins), join({fileAttributes(), shader}), {}, NodeRole::Osl};
}

NodeSpec withIndexedPins(NodeSpec node, AttributeId count, const char* countName, Pins pins)
{
    // The node was passed by value, so the caller's copy stays as it was. The count goes after the
    // node's own attributes, and the same id in `indexed` ties the pins to it.
    node.attributes.push_back(attribute(count, countName, AttrType::Int));
    node.indexed = {count, std::move(pins)};
    return node;
}

} // namespace engine::types
