/*
 * Reads how a surface emits light and how a medium absorbs it. An emission is a fixed scale, made
 * from tint, distribution and power, times an efficiency texture that is looked up at each point.
 * Absorption is a single colour for the whole medium.
 */
#include "render/Notices.h"
#include "render/read/Materials.h"
#include "render/read/Textures.h"
#include "render/shading/Spectrum.h"

namespace engine::render {
namespace {

Color tintOf(const NodeView& in)
{
    if (in.type() != Type::BlackBodyEmission)
        return white;
    const Color color = blackBody(in.number(Pin::Temperature));
    // Dividing by the luminance leaves the hue but brings every temperature to luminance 1, so
    // that the power alone sets the brightness.
    return in.flag(Pin::Normalize) ? color / luminance(color) : color;
}

/// Only an even one is rendered. Any other is not even read, since it may name a photometric file and no image.
Color distributionOf(const NodeView& in)
{
    const auto source = in.input(Pin::Distribution);
    if (source && source->node().spec().role == NodeRole::Value)
        return in.color(Pin::Distribution);
    in.noteFallbackIfUsed({Pin::Distribution});
    return white;
}

} // namespace

std::shared_ptr<const Emission> readEmission(const NodeView& in)
{
    const Color scale = tintOf(in) * distributionOf(in) * in.number(Pin::Power);
    const auto color = [scale, texture = in.texture(Pin::Efficiency)](Point point) {
        // The comparison turns negative channels into 0 and NaN as well, since NaN > 0 is false.
        return perChannel(texture(point) * scale, [](float x) { return x > 0 ? x : 0.0f; });
    };
    return std::make_shared<Emission>(Emission{.color = color,
                                               .isRadiance = in.flag(Pin::SurfaceBrightness),
                                               .doubleSided = in.flag(Pin::DoubleSided),
                                               .onDiffuse = in.flag(Pin::VisibleOnDiffuse),
                                               .onSpecular = in.flag(Pin::VisibleOnSpecular),
                                               .castsShadows = in.flag(Pin::CastShadows),
                                               .ignoresOpacity = in.flag(Pin::TransparentEmission)});
}

Color readAbsorption(const NodeView& medium)
{
    if (medium.type() != Type::AbsorptionMedium)
        noteFallback("scattering in media");
    const Color color = saturate(medium.color(Pin::Absorption));
    // Inversion comes before density: an absorption of 0.2 at density 3 gives 0.6, and inverted (1
    // - 0.2) * 3 = 2.4. The colour is saturated first so that the inverse cannot be negative.
    return (medium.flag(Pin::InvertAbsorption) ? white - color : color) * std::max(medium.number(Pin::Density), 0.0f);
}

} // namespace engine::render
