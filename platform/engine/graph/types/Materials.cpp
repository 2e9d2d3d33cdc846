// The materials.
#include "SurfaceRows.h"

namespace engine::types {

namespace {

constexpr double polished = 0.0632;

PinSpec displacementPin()
{
    return linkPin(Pin::Displacement, "displacement", PinType::Displacement);
}

PinSpec layerPin()
{
    return linkPin(Pin::MaterialLayer, "materialLayer", PinType::MaterialLayer);
}

Pins shapePins()
{
    const Pins own{
        displacementPin(),
        boolPin(Pin::Smooth, "smooth", true),
        linkPin(Pin::RoundEdges, "roundEdges", PinType::RoundEdges),
    };
    return join({reliefPins(), own});
}

Pins sheenPins()
{
    return {rgbTexturePin(Pin::Sheen, "sheen", black), texturePin(Pin::SheenRoughness, "sheenRoughness", 0.2)};
}

Pins refractionPins()
{
    return {
        floatPin(Pin::Dispersion, "dispersion", 0),
        mediumPin(),
        boolPin(Pin::FakeShadows, "fakeShadows", false),
        boolPin(Pin::AffectAlpha, "affectAlpha", false),
    };
}

Pins diffusePins()
{
    return {
        rgbTexturePin(Pin::Diffuse, "diffuse", grey(0.4)),
        texturePin(Pin::Transmission, "transmission"),
        texturePin(Pin::Roughness, "roughness", 0),
        emissionPin(),
        mediumPin(),
        boolPin(Pin::Matte, "matte", false),
    };
}

Pins glossyPins()
{
    const Pins own{
        rgbTexturePin(Pin::Diffuse, "diffuse", grey(0.4)),
        texturePin(Pin::Specular, "specular", 0.2),
        floatPin(Pin::Ior, "ior", 1.3),
    };
    return join({own, microfacetPins(polished, NativeBrdf), sheenPins()});
}

Pins specularPins()
{
    const Pins own{
        rgbTexturePin(Pin::Reflection, "reflection", grey(0.4)),
        texturePin(Pin::Transmission, "transmission", 0.4),
        floatPin(Pin::Ior, "ior", 1.45),
        boolPin(Pin::ThinWall, "thinWall", false),
    };
    return join({own, microfacetPins(0, NativeBrdf), refractionPins()});
}

Pins metallicPins()
{
    const Pins own{
        texturePin(Pin::Diffuse, "diffuse"),
        texturePin(Pin::Specular, "specular", 1),
        texturePin(Pin::SpecularMap, "specularMap"),
    };
    return join({own, metallicIorPins(), microfacetPins(polished, NativeBrdf), sheenPins()});
}

Pins universalPins()
{
    const Pins own{
        rgbTexturePin(Pin::Albedo, "albedo", grey(0.7)),
        texturePin(Pin::Metallic, "metallic", 0),
        texturePin(Pin::Specular, "specular", 1),
        texturePin(Pin::Transmission, "transmission"),
        enumPin(Pin::TransmissionType, "transmissionType", counted(0, {"Specular", "Diffuse", "Thin wall"}), 0),
        floatPin(Pin::DielectricIor, "dielectricIor", 1.5),
        texturePin(Pin::IorMap, "iorMap"),
        rgbTexturePin(Pin::Coating, "coating", black),
        texturePin(Pin::CoatingRoughness, "coatingRoughness", polished),
        floatPin(Pin::CoatingIor, "coatingIor", 1.5),
        texturePin(Pin::CoatingBump, "coatingBump"),
        texturePin(Pin::CoatingNormal, "coatingNormal"),
        texturePin(Pin::SheenBump, "sheenBump"),
        texturePin(Pin::SheenNormal, "sheenNormal"),
        emissionPin(),
        boolPin(Pin::Matte, "matte", false),
    };
    return join({own, metallicIorPins(), microfacetPins(polished, Ggx), sheenPins(), refractionPins()});
}

Pins toonPins()
{
    const Pins own{
        rgbTexturePin(Pin::Diffuse, "diffuse", grey(0.7)),
        texturePin(Pin::Specular, "specular", 1),
        texturePin(Pin::Roughness, "roughness", polished),
        enumPin(Pin::LightingMode, "lightingMode", counted(0, {"Toon lights", "Camera light"}), 0),
        linkPin(Pin::DiffuseRamp, "diffuseRamp", PinType::ToonRamp),
        linkPin(Pin::SpecularRamp, "specularRamp", PinType::ToonRamp),
        rgbTexturePin(Pin::OutlineColor, "outlineColor", black),
        floatPin(Pin::Width, "outlineWidth", 0.3),
    };
    return join({own, shapePins()});
}

Pins hairPins()
{
    return {
        rgbTexturePin(Pin::Albedo, "albedo", grey(0.1)),
        rgbTexturePin(Pin::Specular, "specular", white),
        texturePin(Pin::Melanin, "melanin", 0),
        texturePin(Pin::Pheomelanin, "pheomelanin", 0),
        enumPin(Pin::HairMode, "mode", counted(0, {"Albedo", "Melanin + pheomelanin"}), 0),
        floatPin(Pin::Ior, "ior", 1.55),
        texturePin(Pin::Roughness, "longitudinalRoughness", 0.2),
        texturePin(Pin::AzimuthalRoughness, "azimuthalRoughness", 0.2),
        texturePin(Pin::Offset, "offset", 0),
        floatPin(Pin::RandomnessFrequency, "randomnessFrequency", 0),
        float2Pin(Pin::RandomnessOffset, "randomnessOffset", 0, 0),
        floatPin(Pin::RandomnessIntensity, "randomnessIntensity", 0),
        rgbTexturePin(Pin::RandomAlbedo, "randomAlbedo", black),
        texturePin(Pin::Opacity, "opacity", 1),
        emissionPin(),
        layerPin(),
    };
}

Pins mixPins()
{
    return {
        texturePin(Pin::Amount, "amount", 0.5),
        linkPin(Pin::Material1, "material1", PinType::Material),
        linkPin(Pin::Material2, "material2", PinType::Material),
        displacementPin(),
    };
}

NodeSpec material(NodeType type, const char* name, Pins pins)
{
    return {type, name, PinType::Material, std::move(pins)};
}

NodeSpec surfaceMaterial(NodeType type, const char* name, const Pins& own)
{
    return material(type, name, join({own, shapePins(), Pins{layerPin()}}));
}

} // namespace

Nodes materialNodes()
{
    const PinSpec enabled = boolPin(Pin::Enabled, "enabled", true);
    return {
        surfaceMaterial(Type::DiffuseMaterial, "DiffuseMaterial", diffusePins()),
        surfaceMaterial(Type::GlossyMaterial, "GlossyMaterial", glossyPins()),
        surfaceMaterial(Type::SpecularMaterial, "SpecularMaterial", specularPins()),
        surfaceMaterial(Type::MetallicMaterial, "MetallicMaterial", metallicPins()),
        surfaceMaterial(Type::UniversalMaterial, "UniversalMaterial", universalPins()),
        material(Type::ToonMaterial, "ToonMaterial", toonPins()),
        material(Type::HairMaterial, "HairMaterial", hairPins()),
        material(Type::ShadowCatcherMaterial, "ShadowCatcherMaterial",
                 {enabled, texturePin(Pin::Opacity, "opacity", 1)}),
        material(Type::PortalMaterial, "PortalMaterial", {enabled}),
        material(Type::MixMaterial, "MixMaterial", mixPins()),
        withIndexedPins(material(Type::CompositeMaterial, "CompositeMaterial", {displacementPin()}),
                        Attr::MaterialCount, "materialCount",
                        {linkPin(Pin::Dynamic, "Material", PinType::Material), texturePin(Pin::Dynamic, "Mask")}),
        withIndexedPins(
            material(Type::LayeredMaterial, "LayeredMaterial", {linkPin(Pin::Material1, "base", PinType::Material)}),
            Attr::PinCount, "pinCount", {linkPin(Pin::Dynamic, "Layer", PinType::MaterialLayer)}),
    };
}

} // namespace engine::types
