/*
 * Sets up a whole scene around one node. readPreview looks through a linker to its input, lookOf
 * makes a material of that node according to its output type, and the material goes onto a ball in
 * studio light or a square in plain white surroundings. An orthographic camera is then fitted to
 * the requested region. A linker with no input, or a node whose output has no look, gives nothing.
 */
#include "render/read/Preview.h"

#include "render/read/Materials.h"
#include "render/read/Textures.h"
#include "render/scene/Primitives.h"

namespace engine::render {
namespace {

MaterialPtr glowing(const Emission& emission)
{
    const auto shared = std::make_shared<const Emission>(emission);
    // The surface holds a bare pointer to the emission, so the closure must own it for as long as
    // the material lives.
    return std::make_shared<Material>(Material{[shared](Point, float) { return Surface{.emission = shared.get()}; }});
}

MaterialPtr lookOf(const NodeView& in)
{
    switch (in.node().spec().output) {
    case Vantor::PinType::Material: return readMaterial(in);
    case Vantor::PinType::MaterialLayer: return applyLayer(greyMaterial(), in);
    case Vantor::PinType::Texture: return glowing({.color = readTexture(in), .isRadiance = true});
    case Vantor::PinType::Emission: return glowing({.color = readEmission(in)->color, .isRadiance = true});
    case Vantor::PinType::Medium:
        // The body transmits everything, so that the colour seen comes from the absorption.
        return plainMaterial({.transmission = white, .specular = white, .absorption = readAbsorption(in)});
    default: return nullptr;
    }
}

/// A key light from the upper left over a bright ceiling and a dark floor, so that reflections have something to show.
Environment studio()
{
    // The sky goes from 0.12 below to 0.65 above, passing 0.385 at the horizon.
    return {
        .sky = [](const Vec3& direction) { return Color(mix(0.12f, 0.65f, smoothStep(-0.25f, 0.25f, direction.y))); },
        .sun = Sun{Vec3(-0.5f, 0.65f, 0.6f).normalized(), 0.2f, Color(2.2f)}};
}

} // namespace

std::optional<Snapshot> readPreview(const Node& node, const PreviewLayout& layout, const Circumstances& now)
{
    Reading reading{now};
    const Node* shown = node.isLinker() ? node.input(Pin::Input) : &node;
    const MaterialPtr material = shown ? lookOf(NodeView(*shown, reading)) : nullptr;
    if (!material)
        return std::nullopt;

    const bool isBall = layout.type == Vantor::PreviewType::Ball;
    const float extent = layout.objectSize > 0 ? layout.objectSize : 1;
    const float imageAspect = static_cast<float>(layout.size.x) / static_cast<float>(layout.size.y);
    // The ball stays round in an image of any shape, while the square is stretched to fill it.
    const Vec2 whole = isBall ? Vec2(std::max(imageAspect, 1.0f), std::max(1 / imageAspect, 1.0f)) * 1.08f : Vec2(1.0f);
    const Vec2 share = layout.regionMax - layout.regionMin;
    // For a whole ball in a 200 by 100 image at extent 1, this is 2.16 by 1.08, and the pixel
    // aspect below comes to 1.
    const Vec2 view = whole * share * extent;
    // Offset from the middle of the preview. The left half gives -0.25, which becomes a shift of
    // -0.5 once divided by its share of 0.5. Y changes sign because regions are measured from the
    // top.
    const Vec2 centre = (layout.regionMin + layout.regionMax) / 2 - Vec2(0.5f);

    // The images can be moved out only now, after lookOf has finished with the reading.
    Snapshot snapshot{.size = layout.size,
                      .camera = {.position = {Vec3(0, 0, 2 * extent)},
                                 .lens = Camera::Lens::Orthographic,
                                 .orthographicWidth = view.x,
                                 .shift = Vec2(centre.x, -centre.y) / share,
                                 .pixelAspect = view.x / (view.y * imageAspect)},
                      .kernel = {.rayEpsilon = 1e-4f * extent, .alpha = isBall},
                      .environment = isBall ? studio() : Environment{[](const Vec3&) { return white; }},
                      .images = std::move(reading.images)};
    snapshot.instances.push_back({isBall ? unitSphere() : unitSquare(),
                                  {Matrix().setScale(isBall ? extent / 2 : extent)},
                                  std::make_shared<Slots>(Slots{{material}})});
    return snapshot;
}

} // namespace engine::render
