#include "Rows.h"

#include <cctype>
#include <limits>

namespace engine::types {

namespace {

/// "maxSamples" gives "Max samples".
std::string labelOf(std::string_view name)
{
    std::string label;
    for (const unsigned char letter : name) {
        if (std::isupper(letter) && !label.empty())
            label += ' ';
        label += static_cast<char>(label.empty() ? std::toupper(letter) : std::tolower(letter));
    }
    return label;
}

PinSpec valuePin(PinId id, const char* name, NodePinType type, Numbers initial, int dimensions = 1)
{
    PinSpec pin = linkPin(id, name, type);
    pin.defaultNode = valueNodeType(type);
    pin.defaultValue = initial;
    pin.dimensions = dimensions;
    if (type != PinType::Float) {
        pin.minimum = std::numeric_limits<int>::min();
        pin.maximum = std::numeric_limits<int>::max();
    }
    return pin;
}

PinSpec asColor(PinSpec pin, double maximum)
{
    pin.isColor = true;
    pin.minimum = 0;
    pin.maximum = maximum;
    return pin;
}

PinSpec constantTexturePin(PinId id, const char* name, NodeType constant, Numbers initial)
{
    PinSpec pin = texturePin(id, name);
    pin.defaultNode = constant;
    pin.defaultValue = initial;
    return pin;
}

template <class Rows>
Rows concatenate(std::initializer_list<Rows> groups)
{
    Rows all;
    for (const Rows& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

} // namespace

PinSpec linkPin(PinId id, const char* name, NodePinType type)
{
    return {.id = id, .name = name, .label = labelOf(name), .type = type};
}

PinSpec boolPin(PinId id, const char* name, bool initial)
{
    return valuePin(id, name, PinType::Bool, {double(initial)});
}

PinSpec intPin(PinId id, const char* name, int initial)
{
    return valuePin(id, name, PinType::Int, {double(initial)});
}

PinSpec int2Pin(PinId id, const char* name, int x, int y)
{
    return valuePin(id, name, PinType::Int, {double(x), double(y)}, 2);
}

PinSpec floatPin(PinId id, const char* name, double initial)
{
    return valuePin(id, name, PinType::Float, {initial});
}

PinSpec float2Pin(PinId id, const char* name, double x, double y)
{
    return valuePin(id, name, PinType::Float, {x, y}, 2);
}

PinSpec float3Pin(PinId id, const char* name, Numbers initial)
{
    return valuePin(id, name, PinType::Float, initial, 3);
}

PinSpec colorPin(PinId id, const char* name, Numbers initial)
{
    return asColor(float3Pin(id, name, initial), 1);
}

PinSpec byteColorPin(PinId id, const char* name, Numbers initial)
{
    return asColor(valuePin(id, name, PinType::Int, initial, 3), 255);
}

PinSpec enumPin(PinId id, const char* name, EnumItems items, int initial)
{
    PinSpec pin = valuePin(id, name, PinType::Enum, {double(initial)});
    pin.enumItems = std::move(items);
    return pin;
}

PinSpec stringPin(PinId id, const char* name)
{
    return valuePin(id, name, PinType::String, {});
}

PinSpec bitMaskPin(PinId id, const char* name, int initial)
{
    return valuePin(id, name, PinType::BitMask, {double(initial)});
}

PinSpec texturePin(PinId id, const char* name)
{
    return linkPin(id, name, PinType::Texture);
}

PinSpec texturePin(PinId id, const char* name, double initial)
{
    return constantTexturePin(id, name, Type::FloatTexture, grey(initial));
}

PinSpec rgbTexturePin(PinId id, const char* name, Numbers initial)
{
    return constantTexturePin(id, name, Type::RgbTexture, initial);
}

EnumItems counted(int first, std::initializer_list<const char*> labels)
{
    EnumItems items;
    for (const char* label : labels)
        items.push_back({first++, label});
    return items;
}

AttributeSpec attribute(AttributeId id, const char* name, AttributeType type, Numbers initial)
{
    return {.id = id, .name = name, .type = type, .defaultValue = initial};
}

AttributeSpec textAttribute(AttributeId id, const char* name, const char* initial)
{
    return {.id = id, .name = name, .type = AttrType::String, .defaultText = initial};
}

AttributeSpec arrayAttribute(AttributeId id, const char* name, AttributeType type)
{
    return {.id = id, .name = name, .type = type, .isArray = true};
}

Pins join(std::initializer_list<Pins> groups)
{
    return concatenate(groups);
}

Attributes join(std::initializer_list<Attributes> groups)
{
    return concatenate(groups);
}

} // namespace engine::types
