// Emissions, the lights that are geometry with an emitting material, and the toon lights.
#include "Rows.h"

namespace engine::types {

namespace {

Pins emitterPins(double efficiency, double power)
{
    return {
        texturePin(Pin::Efficiency, "efficiency", efficiency),
        floatPin(Pin::Power, "power", power),
        intPin(Pin::LightPassId, "lightPassId", 1),
        boolPin(Pin::CastShadows, "castShadows", true),
    };
}

Pins emissionPins(double efficiency)
{
    const Pins own{
        texturePin(Pin::Distribution, "distribution", 1),
        floatPin(Pin::SamplingRate, "samplingRate", 1),
        boolPin(Pin::SurfaceBrightness, "surfaceBrightness", false),
        boolPin(Pin::KeepInstancePower, "keepInstancePower", false),
        boolPin(Pin::DoubleSided, "doubleSided", false),
        boolPin(Pin::TransparentEmission, "transparentEmission", true),
        boolPin(Pin::VisibleOnDiffuse, "visibleOnDiffuse", true),
        boolPin(Pin::VisibleOnSpecular, "visibleOnSpecular", true),
    };
    return join({emitterPins(efficiency, 100), own});
}

Pins spotPins()
{
    return {
        linkPin(Pin::EmitterMaterial, "emitterMaterial", PinType::Material),
        mediumPin(),
        floatPin(Pin::ThrowDistance, "throwDistance", 1),
        floatPin(Pin::ConeWidth, "coneWidth", 0.5),
        boolPin(Pin::BarnDoors, "barnDoors", false),
        linkPin(Pin::BarnDoorsMaterial, "barnDoorsMaterial", PinType::Material),
        floatPin(Pin::BarnDoorsSize, "barnDoorsSize", 0.08),
        floatPin(Pin::BarnDoor1Angle, "barnDoor1Angle", 0.75),
        floatPin(Pin::BarnDoor2Angle, "barnDoor2Angle", 0.75),
        floatPin(Pin::BarnDoor3Angle, "barnDoor3Angle", 0.75),
        floatPin(Pin::BarnDoor4Angle, "barnDoor4Angle", 0.75),
    };
}

NodeSpec light(NodeType type, const char* name, const Pins& own)
{
    return {type, name, PinType::Geometry, join({own, Pins{transformPin(), objectLayerPin()}})};
}

} // namespace

Nodes lightNodes()
{
    const PinSpec material = linkPin(Pin::Material, "material", PinType::Material);
    const Pins blackBody{floatPin(Pin::Temperature, "temperature", 6500), boolPin(Pin::Normalize, "normalize", true)};
    const Pins direction{float3Pin(Pin::SunDirection, "direction", {0, 0, 1})};
    return {
        {Type::BlackBodyEmission, "BlackBodyEmission", PinType::Emission, join({blackBody, emissionPins(0.025)})},
        {Type::TextureEmission, "TextureEmission", PinType::Emission, emissionPins(0.25)},
        light(Type::SphereLight, "SphereLight", {floatPin(Pin::Radius, "radius", 0.05), material}),
        light(Type::QuadLight, "QuadLight", {float2Pin(Pin::Size, "size", 0.1, 0.1), material}),
        light(Type::SpotLight, "SpotLight", spotPins()),
        {Type::ToonPointLight, "ToonPointLight", PinType::Geometry, emitterPins(1, 1)},
        {Type::ToonDirectionalLight, "ToonDirectionalLight", PinType::Geometry, join({direction, emitterPins(1, 1)})},
    };
}

} // namespace engine::types
