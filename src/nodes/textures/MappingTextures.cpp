/*
 * Builds the descriptions of three nodes that take other textures as input. Each describe()
 * returns one value that ties the static attributes to their Maya names, engine pins, ranges and
 * starting values, and adds settings for the editor. No engine node is touched here; the functions
 * only fill in data.
 */
#include "nodes/textures/MappingTextures.h"

namespace Pin = Vantor::Pin;

namespace {

// Gives the UVW transform and baking nodes the same attribute names and pin for the texture they
// wrap. No starting value is passed, unlike for the power input of the baking node, which gets 1.
Input wrappedTextureInput(MObject& attribute)
{
    return textureInput(attribute, {"InputTexture", "it", "Input texture"}, Pin::Texture);
}

} // namespace

NodeDescription NodeUvwTransformTexture::describe()
{
    return {.engineType = Vantor::Type::UvwTransformTexture,
            .inputs = {wrappedTextureInput(m_Texture), transformInput(m_Transform, "UVW transform")},
            .editor = {.storeButton = "InputTexture"}};
}

NodeDescription NodeTriplanarTexture::describe()
{
    namespace Space = Vantor::CoordinateSpace;
    // Each label is paired with the engine's own constant, and the default further down is given
    // as such a constant too, not as a position in the list.
    const EnumFields spaces = {{"World space", Space::World}, {"Object space", Space::Object}};
    // The X inputs get red, the Y inputs green and the Z inputs blue, so the positive and negative
    // side of an axis start alike and the axes can be told apart.
    const std::array<double, 3> red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    return {
        .engineType = Vantor::Type::TriplanarTexture,
        .inputs =
            {
                floatInput(m_BlendAngle, {"BlendAngle", "ba", "Blend angle"}, Pin::BlendAngle,
                           {.min = 0, .max = 90, .initial = 5}),
                enumInput(m_CoordSpace, {"CoordSpace", "cs", "Coordinate space"}, Pin::CoordinateSpace, spaces,
                          Space::Object)
                    .icon("ValInt"),
                transformInput(m_Transform).pinRow(5, 0),
                rgbTextureInput(m_TexPosX, {"TexPosX", "tpx", "Positive X axis texture"}, Pin::TexturePositiveX, red),
                rgbTextureInput(m_TexNegX, {"TexNegX", "tnx", "Negative X axis texture"}, Pin::TextureNegativeX, red),
                rgbTextureInput(m_TexPosY, {"TexPosY", "tpy", "Positive Y axis texture"}, Pin::TexturePositiveY, green),
                rgbTextureInput(m_TexNegY, {"TexNegY", "tny", "Negative Y axis texture"}, Pin::TextureNegativeY, green),
                rgbTextureInput(m_TexPosZ, {"TexPosZ", "tpz", "Positive Z axis texture"}, Pin::TexturePositiveZ, blue),
                rgbTextureInput(m_TexNegZ, {"TexNegZ", "tnz", "Negative Z axis texture"}, Pin::TextureNegativeZ, blue),
            },
        .editor = {.storeButton = "TexPosX"}};
}

NodeDescription NodeBakingTexture::describe()
{
    namespace Format = Vantor::PixelFormat;
    // The labels speak of range, but the values are pixel formats: LDR is Rgba8, also the default,
    // and HDR is RgbaFloat.
    const EnumFields types = {{"LDR", Format::Rgba8}, {"HDR linear space", Format::RgbaFloat}};
    // The editor rows name the thirteen inputs a second time in an order of their own, with the
    // two baking switches on top, so a new input concerns both lists. The sample slider ends at
    // the soft limit of 1000, yet 5000 can be typed, since the hard limit is 10000.
    return {
        .engineType = Vantor::Type::BakingTexture,
        .inputs =
            {
                wrappedTextureInput(m_Texture),
                boolInput(m_Enabled, {"EnableBaking", "eb", "Enable baking"}, Pin::Enabled, true)
                    .plain()
                    .keyable(false),
                int2Input(m_Resolution, {"Resolution", "r", "Resolution"}, Pin::Resolution,
                          {.min = 4, .max = 65536, .initial = 1024}),
                intInput(m_Samples, {"Sample", "s", "Samples per pixel"}, Pin::SamplingRate,
                         {.min = 1, .max = 10000, .softMin = 1, .softMax = 1000, .initial = 32}),
                enumInput(m_TextureType, {"TextureType", "tt", "Texture type"}, Pin::TextureType, types, Format::Rgba8)
                    .icon("ValInt"),
                boolInput(m_RgbBaking, {"RgbBaking", "rb", "RGB baking"}, Pin::RgbBaking, false).plain().keyable(false),
                textureInput(m_Power, {"Power", "p", "Power"}, Pin::Power, 1),
                floatInput(m_Gamma, {"Gamma", "g", "Gamma"}, Pin::Gamma, {.min = 0.1, .max = 8, .initial = 2.2}),
                invertInput(m_Invert),
                boolInput(m_LinearSpaceInvert, {"LinearSpaceInvert", "lsi", "Linear space invert"},
                          Pin::LinearSpaceInvert, false),
                transformInput(m_Transform, "UV transform").pinRow(5, 0),
                projectionInput(m_Projection),
                borderModeInput(m_BorderMode),
            },
        .editor = {.rows = {m_Enabled, m_RgbBaking, m_Texture, m_TextureType, m_Resolution, m_Samples, m_Power, m_Gamma,
                            m_Transform, m_Projection, m_BorderMode, m_Invert, m_LinearSpaceInvert},
                   .storeButton = "Power",
                   .extraControlsInFrame = true,
                   .suppressed = {"useFrameExtension", "frameExtension", "frameOffset"}}};
}
