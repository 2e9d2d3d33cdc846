// The media that fill materials, volumes and environments.
#include "Rows.h"

namespace engine::types {

namespace {

Pins absorptionPins()
{
    return {texturePin(Pin::Absorption, "absorption", 0), boolPin(Pin::InvertAbsorption, "invertAbsorption", true)};
}

Pins scatteringPins()
{
    PinSpec phase = linkPin(Pin::Phase, "phase", PinType::PhaseFunction);
    phase.defaultNode = Type::PhaseFunction;
    return join({absorptionPins(), Pins{texturePin(Pin::Scattering, "scattering", 0), phase, emissionPin()}});
}

Pins rampPins()
{
    return {
        linkPin(Pin::AbsorptionRamp, "absorptionRamp", PinType::VolumeRamp),
        linkPin(Pin::ScatteringRamp, "scatteringRamp", PinType::VolumeRamp),
        linkPin(Pin::EmissionRamp, "emissionRamp", PinType::VolumeRamp),
    };
}

Pins randomWalkPins()
{
    return {
        rgbTexturePin(Pin::Albedo, "albedo", grey(0.5)),
        rgbTexturePin(Pin::Radius, "radius", white),
        floatPin(Pin::Bias, "bias", 0.5),
        texturePin(Pin::Displacement, "samplePositionDisplacement"),
    };
}

NodeSpec medium(NodeType type, const char* name, const Pins& own)
{
    const Pins common{
        floatPin(Pin::Density, "density", 100),
        floatPin(Pin::VolumeStepLength, "volumeStepLength", 4),
        floatPin(Pin::ShadowStepLength, "shadowStepLength", 4),
        boolPin(Pin::LockStepLengths, "lockStepLengths", true),
    };
    return {type, name, PinType::Medium, join({common, own})};
}

} // namespace

Nodes mediumNodes()
{
    return {
        medium(Type::AbsorptionMedium, "AbsorptionMedium", absorptionPins()),
        medium(Type::ScatteringMedium, "ScatteringMedium", scatteringPins()),
        medium(Type::VolumeMedium, "VolumeMedium", join({scatteringPins(), rampPins()})),
        medium(Type::RandomWalkMedium, "RandomWalkMedium", randomWalkPins()),
        {Type::PhaseFunction,
         "PhaseFunction",
         PinType::PhaseFunction,
         {floatPin(Pin::ScatteringDirection, "scatteringDirection", 0)}},
    };
}

} // namespace engine::types
