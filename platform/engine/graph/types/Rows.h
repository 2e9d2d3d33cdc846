// The vocabulary in which the families write their tables: one function for each kind of pin and attribute, and the
// rows that several families share. The last argument of a row is its default.
#pragma once

#include "Families.h"

#include <initializer_list>

namespace engine::types {

using namespace Vantor;

using Pins = std::vector<PinSpec>;
using Attributes = std::vector<AttributeSpec>;
using EnumItems = std::vector<EnumItem>;

inline constexpr Numbers black{0, 0, 0};
inline constexpr Numbers white{1, 1, 1};

constexpr Numbers grey(double level)
{
    return {level, level, level};
}

/// A pin that starts empty.
PinSpec linkPin(PinId id, const char* name, NodePinType type);

// Pins that start with a value node.
PinSpec boolPin(PinId id, const char* name, bool initial);
PinSpec intPin(PinId id, const char* name, int initial);
PinSpec int2Pin(PinId id, const char* name, int x, int y);
PinSpec floatPin(PinId id, const char* name, double initial);
PinSpec float2Pin(PinId id, const char* name, double x, double y);
PinSpec float3Pin(PinId id, const char* name, Numbers initial);
PinSpec colorPin(PinId id, const char* name, Numbers initial);
PinSpec byteColorPin(PinId id, const char* name, Numbers initial); ///< three ints, 0 to 255
PinSpec enumPin(PinId id, const char* name, EnumItems items, int initial);
PinSpec stringPin(PinId id, const char* name);
PinSpec bitMaskPin(PinId id, const char* name, int initial);

// Texture pins that start empty, with a float texture or with an RGB texture.
PinSpec texturePin(PinId id, const char* name);
PinSpec texturePin(PinId id, const char* name, double initial);
PinSpec rgbTexturePin(PinId id, const char* name, Numbers initial);

/// Enum items whose values count up from `first`.
EnumItems counted(int first, std::initializer_list<const char*> labels);

AttributeSpec attribute(AttributeId id, const char* name, AttributeType type, Numbers initial = {});
AttributeSpec textAttribute(AttributeId id, const char* name, const char* initial = "");
AttributeSpec arrayAttribute(AttributeId id, const char* name, AttributeType type);

Pins join(std::initializer_list<Pins> groups);
Attributes join(std::initializer_list<Attributes> groups);

// Rows that several families share.
PinSpec transformPin();
PinSpec objectLayerPin();
PinSpec mediumPin();
PinSpec emissionPin();
PinSpec uvSetPin();
PinSpec coordinateSpacePin(PinId id, const char* name, int initial);
Pins infoChannelPins(); ///< how the info channel kernel and the info passes sample and scale
Attributes fileAttributes();

NodeSpec textureNode(NodeType type, const char* name, Pins pins, Attributes attributes = {});

/// A node that compiles OSL code.
NodeSpec oslNode(NodeType type, const char* name, NodePinType output, Pins pins = {});

/// `node` with pins whose number its int attribute `count` sets.
NodeSpec withIndexedPins(NodeSpec node, AttributeId count, const char* countName, Pins pins);

} // namespace engine::types
