/*
 * Describes simple texture nodes that supply a number, a colour, a Gaussian spectrum or a named
 * vertex attribute. The number and the colour are written to the engine node's own value
 * attribute, while the others feed pins. The texture output is not set in these descriptions.
 */
#include "nodes/textures/ValueTextures.h"

namespace Attr = Vantor::Attr;
namespace Pin = Vantor::Pin;

namespace {

// Shared by the float and the colour variant, which differ only in engine type. The caller passes
// its own static attribute, so the two node types stay separate.
NodeDescription describeVertexAttribute(Vantor::NodeType engineType, MObject& name)
{
    return {.engineType = engineType,
            .inputs = {stringInput(name, {"Name", "n", "Name"}, Pin::Name).icon("ValInt")},
            .editor = {.storeButton = "Name"}};
}

} // namespace

NodeDescription NodeFloatTexture::describe()
{
    // Zero is a hard lower limit, but 1 only ends the slider: a larger value can still be typed.
    return {
        .engineType = Vantor::Type::FloatTexture,
        .inputs = {floatInput(m_Value, {"Value", "v", "Value"}, Attr::Value, {.min = 0, .softMin = 0, .softMax = 1})},
        .editor = {.rows =
                       customRow("AEattrFloatVntNew 7 \"ValFloat\"", "AEattrFloatVntReplace 7 \"ValFloat\"", {"Value"}),
                   .storeButton = "Value"}};
}

NodeDescription NodeRGBSpectrumTexture::describe()
{
    return {.engineType = Vantor::Type::RgbTexture,
            .inputs = {colorInput(m_InColor, {"inColor", "ic", "RGB color"}, Attr::Value, {0, 0, 0})},
            .editor = {.rows = colorRow("inColor"), .storeButton = "inColor"}};
}

// Each of the three inputs accepts a texture and has a number to start from: 0.5, 0.2 and 1.
NodeDescription NodeGaussSpectrumTexture::describe()
{
    return {.engineType = Vantor::Type::GaussSpectrumTexture,
            .inputs =
                {
                    textureInput(m_WaveLength, {"WaveLength", "wl", "Wave length"}, Pin::Wavelength, 0.5),
                    textureInput(m_Width, {"Width", "w", "Width"}, Pin::Width, 0.2),
                    textureInput(m_Power, {"Power", "p", "Power/brightness"}, Pin::Power, 1),
                },
            .editor = {.storeButton = "Power"}};
}

NodeDescription NodeFloatVertexAttrTexture::describe()
{
    return describeVertexAttribute(Vantor::Type::FloatVertexAttributeTexture, m_Name);
}

NodeDescription NodeColorVertexAttrTexture::describe()
{
    // Passes the m_Name of this class, not that of the float variant.
    return describeVertexAttribute(Vantor::Type::ColorVertexAttributeTexture, m_Name);
}
