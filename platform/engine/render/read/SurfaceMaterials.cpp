/*
 * Builds the material of a surface from a material or layer node. A function picked by the node's
 * type fetches its textures and numbers and returns a closure that sets the type's own parts of a
 * Surface. The main reader wraps it in a second closure, which starts from the constant parts,
 * adds opacity and roughness, and then runs the first. So the graph is read once, and shading
 * merely evaluates what the closures captured. A node type without a shader gives no material.
 */
#include "render/read/Materials.h"
#include "render/read/Textures.h"

namespace engine::render {
namespace {

/// Sets the parts of a surface that a material type has its own pins for.
using Shader = std::function<void(Point, Surface&)>;

/// The values of `Pin::TransmissionType`.
enum class TransmissionType { Specular, Diffuse, ThinWall };

// An index below 1 is raised to 1. On a glossy material it then also asks for the reflection that
// ignores the angle.
float iorOf(const NodeView& in, Vantor::PinId pin)
{
    return std::max(in.number(pin), 1.0f);
}

Shader diffuseShader(const Texture& diffuse, const Texture& transmission)
{
    return [=](Point point, Surface& surface) {
        surface.diffuse = saturate(diffuse(point));
        surface.translucent = saturate(transmission(point));
        // Keeps the two parts from giving back more light than arrives. 0.8 and 0.7 add up to 1.5
        // and are scaled to about 0.53 and 0.47; sums up to 1 stay as they are.
        const float excess = std::max(largest(surface.diffuse + surface.translucent), 1.0f);
        surface.diffuse /= excess;
        surface.translucent /= excess;
    };
}

Shader glossyShader(const NodeView& in)
{
    return [diffuse = in.texture(Pin::Diffuse), specular = in.texture(Pin::Specular),
            ior = iorOf(in, Pin::Ior)](Point point, Surface& surface) {
        surface.diffuse = saturate(diffuse(point));
        surface.specular = saturate(specular(point));
        surface.ior = ior;
        // An index of 1 asks for a reflection that does not depend on the angle.
        if (ior == 1 && surface.specular != black) {
            // Splits the colour into a strength and a tint: (0.4, 0.2, 0.1) becomes a metallic
            // share of 0.4 with the metal colour (1, 0.5, 0.25). Black is kept out above because
            // it would divide by 0.
            surface.metallic = largest(surface.specular);
            surface.metal = surface.specular / surface.metallic;
        }
    };
}

Shader specularShader(const NodeView& in)
{
    return [reflection = in.texture(Pin::Reflection), transmission = in.texture(Pin::Transmission),
            ior = iorOf(in, Pin::Ior), thinWall = in.flag(Pin::ThinWall)](Point point, Surface& surface) {
        surface.specular = saturate(reflection(point));
        surface.transmission = saturate(transmission(point));
        surface.ior = ior;
        surface.thinWall = thinWall;
    };
}

Shader metallicShader(const NodeView& in)
{
    in.noteFallbackIfUsed({Pin::MetallicMode});
    // Without a specular map the amount is white, so the whole surface is metal and the diffuse
    // colour doesn't show.
    return [diffuse = in.texture(Pin::Diffuse), specular = in.texture(Pin::Specular),
            amount = in.textureOr(Pin::SpecularMap, white)](Point point, Surface& surface) {
        surface.diffuse = saturate(diffuse(point));
        surface.metal = saturate(specular(point));
        surface.metallic = saturate(amount.value(point));
    };
}

Shader universalShader(const NodeView& in)
{
    in.noteFallbackIfUsed({Pin::MetallicMode, Pin::IorMap});
    return
        [albedo = in.texture(Pin::Albedo), metallic = in.texture(Pin::Metallic), specular = in.texture(Pin::Specular),
         transmission = in.textureOr(Pin::Transmission, black), ior = iorOf(in, Pin::DielectricIor),
         type = static_cast<TransmissionType>(in.integer(Pin::TransmissionType)), coat = in.texture(Pin::Coating),
         coatRoughness = in.texture(Pin::CoatingRoughness),
         coatIor = iorOf(in, Pin::CoatingIor)](Point point, Surface& surface) {
            // The transmission type decides which of the two parts receives the light let through;
            // the other keeps its default.
            const Color transmitted = saturate(transmission(point));
            (type == TransmissionType::Diffuse ? surface.translucent : surface.transmission) = transmitted;
            surface.thinWall = type == TransmissionType::ThinWall;
            surface.metal = saturate(albedo(point));
            // What passes through is no longer there to be scattered: an albedo of 0.8 with a
            // transmission of 0.25 leaves a diffuse part of 0.6. The metal colour keeps the full
            // albedo and must be set first.
            surface.diffuse = surface.metal * (1 - largest(transmitted));
            surface.metallic = saturate(metallic.value(point));
            surface.specular = saturate(specular(point));
            surface.ior = ior;
            surface.coat = saturate(coat(point));
            surface.coatRoughness = coatRoughness.value(point);
            surface.coatIor = coatIor;
        };
}

// Toon and hair are approximated by a diffuse surface and noted as a fallback. For other unlisted
// types the function is empty, which the caller takes as "not a surface material".
Shader shaderOf(const NodeView& in)
{
    switch (in.type()) {
    case Type::DiffuseMaterial:
    case Type::DiffuseLayer: return diffuseShader(in.texture(Pin::Diffuse), in.textureOr(Pin::Transmission, black));
    case Type::GlossyMaterial: return glossyShader(in);
    case Type::SpecularMaterial: return specularShader(in);
    case Type::MetallicMaterial:
    case Type::MetallicLayer: return metallicShader(in);
    case Type::UniversalMaterial: return universalShader(in);
    case Type::ToonMaterial: in.noteFallback(); return diffuseShader(in.texture(Pin::Diffuse), black);
    case Type::HairMaterial: in.noteFallback(); return diffuseShader(in.texture(Pin::Albedo), black);
    default: return nullptr;
    }
}

} // namespace

MaterialPtr readSurfaceMaterial(const NodeView& in)
{
    const Shader shader = shaderOf(in);
    if (!shader)
        return nullptr;
    in.noteFallbackIfUsed({Pin::Bump, Pin::Normal, Pin::RoundEdges, Pin::Anisotropy, Pin::Sheen, Pin::FilmWidth,
                           Pin::Dispersion, Pin::Matte});

    // A layer's opacity says how much of the base it covers, not how much light it lets through.
    const bool isLayer = in.node().spec().output == Vantor::PinType::MaterialLayer;
    const Texture opacity = isLayer ? white : in.textureOr(Pin::Opacity, white);
    const auto emitter = in.input(Pin::Emission);
    const auto medium = in.input(Pin::Medium);

    Material material{.emission = emitter ? readEmission(*emitter) : nullptr};
    // Solid needs an opacity that is constant white and a transmission that is constant black; a
    // texture that varies on either pin is enough to rule it out.
    material.solid = opacity.constant() == white && in.textureOr(Pin::Transmission, black).constant() == black;
    // These parts don't depend on the point, so they are worked out once and copied for each hit.
    // A node without the smooth pin counts as smooth.
    const Surface common{.absorption = medium ? readAbsorption(*medium) : black,
                         .smooth = !in.has(Pin::Smooth) || in.flag(Pin::Smooth),
                         .emission = material.emission.get()};
    // The surface holds a bare pointer to the emission. Capturing the shared pointer keeps that
    // emission alive as long as any copy of this closure exists.
    material.surface = [=, roughness = in.texture(Pin::Roughness), keepAlive = material.emission](Point point, float) {
        Surface surface = common;
        surface.opacity = saturate(opacity.value(point));
        surface.roughness = saturate(roughness.value(point));
        // Runs after the shared parts, so what a type sets itself wins.
        shader(point, surface);
        return surface;
    };
    return std::make_shared<Material>(std::move(material));
}

} // namespace engine::render
