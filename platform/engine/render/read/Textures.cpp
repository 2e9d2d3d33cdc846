/*
 * Reads a texture node into a Texture and remembers it in the shared Reading, so a node used in
 * several places is built once. On a miss the family readers are tried in turn until one answers.
 * A node that none of them knows is noted and shown in the neutral colour.
 */
#include "render/read/Textures.h"

#include "render/shading/Spectrum.h"

namespace engine::render {
namespace {

std::optional<Texture> readConstantTexture(const NodeView& in)
{
    switch (in.type()) {
    case Type::FloatTexture: return in.vectorOf(in.attribute(Attr::Value)).x;
    case Type::RgbTexture: return in.vectorOf(in.attribute(Attr::Value));
    case Type::GaussSpectrumTexture:
        return gaussianSpectrum(in.color(Pin::Wavelength).x, in.color(Pin::Width).x) * in.color(Pin::Power);
    default: return std::nullopt;
    }
}

Texture readAnyTexture(const NodeView& in)
{
    for (const auto read :
         {readConstantTexture, readImageTexture, readProceduralTexture, readOperatorTexture, readGeometricTexture})
        if (std::optional<Texture> texture = read(in))
            return *texture;
    in.noteFallback();
    return neutralColor;
}

} // namespace

Texture readTexture(const NodeView& in)
{
    auto& textures = in.reading().textures;
    if (const auto known = textures.find(&in.node()); known != textures.end())
        return known->second;
    return textures.emplace(&in.node(), readAnyTexture(in)).first->second;
}

Color applyContrast(const Color& color, float contrast)
{
    constexpr float leastContrast = 0.001f;
    // A contrast of 1 moves 0.7 to 0.9. Below the threshold the colour passes unclamped, so values
    // above 1 survive.
    return contrast <= leastContrast ? color : saturate((color - Color(0.5f)) * (1 + contrast) + Color(0.5f));
}

} // namespace engine::render
