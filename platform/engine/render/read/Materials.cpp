/*
 * Builds materials by wrapping one surface function in another: blends, coats and clay each return
 * a new material that calls the one below at lookup time. Reading recurses through readMaterial,
 * which keeps one finished material per node in the Reading, so a node used in several places is
 * built once. Layers are applied to the finished base, and clay comes after them.
 */
#include "render/read/Materials.h"

#include "render/read/Textures.h"

namespace engine::render {
namespace {

/// Each lookup picks one of the two; an amount of 0 always picks `below`.
MaterialPtr blend(const MaterialPtr& below, const MaterialPtr& above, const Texture& amount)
{
    const auto surface = [=](Point point, float random) {
        // One random number both makes the choice and is stretched back to 0 to 1 for the chosen
        // material. With a share of 0.25, 0.1 goes above as 0.4, and 0.7 goes below as 0.45 / 0.75
        // = 0.6. The test for 1 keeps the second division from having a zero divisor.
        const float share = saturate(amount.value(point));
        return random < share || share == 1 ? above->surface(point, random / share)
                                            : below->surface(point, (random - share) / (1 - share));
    };
    // Emission is not blended: that of the upper material wins if it has one. The result is solid
    // only if both are.
    return std::make_shared<Material>(
        Material{surface, above->emission ? above->emission : below->emission, below->solid && above->solid});
}

template <class Change>
MaterialPtr changed(const MaterialPtr& base, Change change)
{
    // The copy keeps the emission and the other fields of the base. The new surface function holds
    // the base pointer, which keeps the base alive.
    Material material = *base;
    material.surface = [=](Point point, float random) {
        Surface surface = base->surface(point, random);
        change(point, surface);
        return surface;
    };
    return std::make_shared<Material>(std::move(material));
}

MaterialPtr applyCoat(const MaterialPtr& base, const NodeView& layer)
{
    return changed(base, [color = layer.texture(Pin::Specular), roughness = layer.texture(Pin::Roughness),
                          opacity = layer.textureOr(Pin::Opacity, white),
                          ior = std::max(layer.number(Pin::Ior), 1.0f)](Point point, Surface& surface) {
        // The coat fields are overwritten, not combined, so of two coats on one material the later
        // one counts.
        surface.coat = saturate(color(point) * opacity.value(point));
        surface.coatRoughness = roughness.value(point);
        surface.coatIor = ior;
    });
}

MaterialPtr applyListedLayers(MaterialPtr base, const NodeView& list)
{
    // Each layer's result is the base of the next, so the order of the pins is the order from
    // bottom to top.
    for (const auto& pin : list.node().dynamicPins())
        if (const auto layer = list.input(*pin))
            base = applyLayer(base, *layer);
    return base;
}

/// Later materials lie on top. One without a mask covers all below it.
MaterialPtr readComposite(const NodeView& in)
{
    MaterialPtr result;
    const auto pins = in.node().dynamicPins();
    // The pins alternate between a material and its mask, and a last pin without a partner is
    // ignored.
    for (size_t pin = 0; pin + 1 < pins.size(); pin += 2) {
        if (const auto part = in.input(*pins[pin])) {
            const auto mask = in.input(*pins[pin + 1]);
            // The first connected material has nothing below it, so its mask is not used.
            result = result && mask ? blend(result, readMaterial(part), readTexture(*mask)) : readMaterial(part);
        }
    }
    return result ? result : greyMaterial();
}

MaterialPtr readByType(const NodeView& in)
{
    switch (in.type()) {
    case Type::MixMaterial:
        return blend(readMaterial(in.input(Pin::Material1)), readMaterial(in.input(Pin::Material2)),
                     in.texture(Pin::Amount));
    case Type::CompositeMaterial: return readComposite(in);
    case Type::LayeredMaterial: return applyListedLayers(readMaterial(in.input(Pin::Material1)), in);
    case Type::PortalMaterial: return plainMaterial({.opacity = 0});
    default:
        if (MaterialPtr material = readSurfaceMaterial(in))
            return material;
        in.noteFallback();
        return greyMaterial();
    }
}

MaterialPtr asClay(const MaterialPtr& material, bool keepColor)
{
    return changed(material, [=](Point, Surface& surface) {
        const Color color =
            mix(surface.diffuse + surface.translucent + surface.transmission, surface.metal, surface.metallic);
        // The assignment resets all fields that are not named, such as the coat. Opacity is kept
        // so that cut-out shapes stay cut out, and emission so that lights still shine.
        surface = {.diffuse = keepColor ? saturate(color) : Color(0.7f),
                   .opacity = surface.opacity,
                   .smooth = surface.smooth,
                   .emission = surface.emission};
    });
}

} // namespace

MaterialPtr applyLayer(MaterialPtr base, const NodeView& layer)
{
    // A group can contain further groups, since applyListedLayers calls back here for each entry.
    if (layer.type() == Type::LayerGroup)
        return applyListedLayers(base, layer);
    if (layer.type() == Type::SpecularLayer)
        return applyCoat(base, layer);
    if (const MaterialPtr cover = readSurfaceMaterial(layer))
        return blend(base, cover, layer.textureOr(Pin::Opacity, white));
    layer.noteFallback();
    return base;
}

MaterialPtr readMaterial(const std::optional<NodeView>& in)
{
    if (!in)
        return greyMaterial();
    Reading& reading = in->reading();
    // The reference is held while the material is read, and nested materials are added to the same
    // map meanwhile, so the map must be of a kind whose entries stay in place.
    MaterialPtr& known = reading.materials[&in->node()];
    if (known)
        return known;

    in->noteFallbackIfUsed({Pin::Displacement});
    MaterialPtr material = readByType(*in);
    if (const auto layer = in->input(Pin::MaterialLayer))
        material = applyLayer(material, *layer);
    // Clay is applied after the layers, so it also replaces what they add.
    if (reading.now.clay != Vantor::ClayMode::None)
        material = asClay(material, reading.now.clay == Vantor::ClayMode::Color);

    // The id goes into a copy because the material may be shared. A layered material with no
    // layers connected returns the very pointer stored for its base, whose id must stay its own.
    Material identified = *material;
    identified.id = idOf(in->node());
    return known = std::make_shared<Material>(std::move(identified));
}

} // namespace engine::render
