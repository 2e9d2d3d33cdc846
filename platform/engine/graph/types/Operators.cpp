// The textures that combine or change other textures, and the ramps.
#include "Rows.h"

namespace engine::types {

namespace {

Pins operandPins()
{
    return {texturePin(Pin::Texture1, "texture1", 0), texturePin(Pin::Texture2, "texture2", 0)};
}

Pins mixPins()
{
    return join({Pins{texturePin(Pin::Amount, "amount", 0.5)}, operandPins()});
}

Pins comparePins()
{
    return join(
        {operandPins(), Pins{texturePin(Pin::Texture3, "ifLess", 0), texturePin(Pin::Texture4, "otherwise", 0)}});
}

Pins clampPins()
{
    return {texturePin(Pin::Input, "input", 1), texturePin(Pin::Min, "min", 0), texturePin(Pin::Max, "max", 1)};
}

Pins colorCorrectPins()
{
    return {
        texturePin(Pin::Texture, "texture", 1),
        texturePin(Pin::Brightness, "brightness", 1),
        boolPin(Pin::Invert, "invert", false),
        floatPin(Pin::Gamma, "gamma", 1),
        floatPin(Pin::Hue, "hue", 0),
        floatPin(Pin::Saturation, "saturation", 1),
        floatPin(Pin::Contrast, "contrast", 0.001),
    };
}

/// `valuePin` makes the pins that hold the colours. Each stop between the two ends adds a position and a value.
NodeSpec ramp(NodeType type, const char* name, NodePinType output, PinSpec (*valuePin)(PinId, const char*, Numbers),
              const Pins& own)
{
    const Pins common{
        enumPin(Pin::Interpolation, "interpolation", counted(Interpolation::Constant, {"Constant", "Linear", "Cubic"}),
                Interpolation::Linear),
        valuePin(Pin::Min, "start", black),
        valuePin(Pin::Max, "end", white),
    };
    return withIndexedPins({type, name, output, join({own, common})}, Attr::StopCount, "stopCount",
                           {floatPin(Pin::Dynamic, "Position", 0.5), valuePin(Pin::Dynamic, "Value", grey(0.5))});
}

} // namespace

Nodes operatorNodes()
{
    return {
        textureNode(Type::AddTexture, "AddTexture", operandPins()),
        textureNode(Type::SubtractTexture, "SubtractTexture", operandPins()),
        textureNode(Type::MultiplyTexture, "MultiplyTexture", operandPins()),
        textureNode(Type::MixTexture, "MixTexture", mixPins()),
        textureNode(Type::CosineMixTexture, "CosineMixTexture", mixPins()),
        textureNode(Type::CompareTexture, "CompareTexture", comparePins()),
        textureNode(Type::ClampTexture, "ClampTexture", clampPins()),
        textureNode(Type::InvertTexture, "InvertTexture", {texturePin(Pin::Texture, "texture", 0)}),
        textureNode(Type::ColorCorrectTexture, "ColorCorrectTexture", colorCorrectPins()),
        ramp(Type::GradientTexture, "GradientTexture", PinType::Texture, rgbTexturePin,
             {texturePin(Pin::Input, "input")}),
        ramp(Type::ToonRamp, "ToonRamp", PinType::ToonRamp, colorPin, {}),
        ramp(Type::VolumeRamp, "VolumeRamp", PinType::VolumeRamp, colorPin,
             {floatPin(Pin::MaxGridValue, "maxGridValue", 100)}),
    };
}

} // namespace engine::types
