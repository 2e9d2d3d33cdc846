// The layers that can be stacked on a material.
#include "SurfaceRows.h"

namespace engine::types {

namespace {

Pins diffusePins()
{
    return {
        rgbTexturePin(Pin::Diffuse, "diffuse", grey(0.7)),
        texturePin(Pin::Transmission, "transmission"),
        enumPin(Pin::BrdfModel, "brdfModel", counted(0, {"Vantor", "Lambertian"}), 0),
        texturePin(Pin::Roughness, "roughness", 0),
    };
}

Pins metallicPins()
{
    return join({Pins{rgbTexturePin(Pin::Specular, "specular", white)}, metallicIorPins(), microfacetPins(0, Ggx)});
}

Pins specularPins()
{
    const Pins own{
        rgbTexturePin(Pin::Specular, "specular", white),
        texturePin(Pin::Transmission, "transmission"),
        floatPin(Pin::AffectRoughness, "affectRoughness", 0),
        floatPin(Pin::Ior, "ior", 1.5),
        texturePin(Pin::IorMap, "iorMap"),
        boolPin(Pin::ThinLayer, "thinLayer", false),
        floatPin(Pin::Dispersion, "dispersion", 0),
    };
    return join({own, microfacetPins(0, Ggx)});
}

Pins sheenPins()
{
    return {
        rgbTexturePin(Pin::Sheen, "sheen", white),
        texturePin(Pin::SheenRoughness, "sheenRoughness", 0.2),
        floatPin(Pin::AffectRoughness, "affectRoughness", 0),
    };
}

NodeSpec layer(NodeType type, const char* name, const Pins& own)
{
    return {type, name, PinType::MaterialLayer, join({own, reliefPins()})};
}

} // namespace

Nodes materialLayerNodes()
{
    return {
        layer(Type::DiffuseLayer, "DiffuseLayer", diffusePins()),
        layer(Type::MetallicLayer, "MetallicLayer", metallicPins()),
        layer(Type::SpecularLayer, "SpecularLayer", specularPins()),
        layer(Type::SheenLayer, "SheenLayer", sheenPins()),
        withIndexedPins({Type::LayerGroup, "LayerGroup", PinType::MaterialLayer}, Attr::PinCount, "pinCount",
                        {linkPin(Pin::Dynamic, "Layer", PinType::MaterialLayer)}),
    };
}

} // namespace engine::types
