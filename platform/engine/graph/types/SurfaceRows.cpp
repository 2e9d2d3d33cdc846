/*
 * Builds the pin lists for relief, glossy lobes and metallic indices of refraction, where
 * microfacetPins alone takes defaults from its caller.
 */
#include "SurfaceRows.h"

namespace engine::types {

Pins reliefPins()
{
    return {
        texturePin(Pin::Bump, "bump"),
        texturePin(Pin::Normal, "normal"),
        texturePin(Pin::Opacity, "opacity", 1),
    };
}

Pins microfacetPins(double roughness, BrdfModel model)
{
    // The labels must keep the order of BrdfModel, since counting starts at NativeBrdf, which is
    // 0. Ggx is 2 and so selects the third label, "GGX".
    return {
        enumPin(Pin::BrdfModel, "brdfModel", counted(NativeBrdf, {"Vantor", "Beckmann", "GGX", "Ward"}), model),
        texturePin(Pin::Roughness, "roughness", roughness),
        floatPin(Pin::Anisotropy, "anisotropy", 0),
        texturePin(Pin::Rotation, "rotation", 0),
        texturePin(Pin::FilmWidth, "filmWidth", 0),
        floatPin(Pin::FilmIor, "filmIor", 1.45),
    };
}

Pins metallicIorPins()
{
    return {
        enumPin(Pin::MetallicMode, "metallicMode", counted(0, {"Artistic", "IOR + color", "RGB IOR"}), 0),
        float2Pin(Pin::Ior, "ior", 0, 0),
        float2Pin(Pin::IorGreen, "iorGreen", 0, 0),
        float2Pin(Pin::IorBlue, "iorBlue", 0, 0),
    };
}

} // namespace engine::types
