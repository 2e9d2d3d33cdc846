// The three environments, and the daylight system that can aim their sun.
#include "Rows.h"

namespace engine::types {

namespace {

Pins commonPins()
{
    // Every environment gets these pins, so a default changed here changes for all three.
    return {
        floatPin(Pin::Power, "power", 1),
        boolPin(Pin::ImportanceSampling, "importanceSampling", true),
        mediumPin(),
        floatPin(Pin::MediumRadius, "mediumRadius", 1),
        boolPin(Pin::VisibleAsBackplate, "visibleAsBackplate", false),
        boolPin(Pin::VisibleInReflections, "visibleInReflections", false),
        boolPin(Pin::VisibleInRefractions, "visibleInRefractions", false),
    };
}

Pins sunPins()
{
    // The sun stands straight overhead by default, as y is the up axis of the default camera pose.
    return {
        float3Pin(Pin::SunDirection, "sunDirection", {0, 1, 0}),
        floatPin(Pin::SunIntensity, "sunIntensity", 1),
        floatPin(Pin::SunSize, "sunSize", 1),
        floatPin(Pin::Turbidity, "turbidity", 2.4),
        floatPin(Pin::NorthOffset, "northOffset", 0),
    };
}

Pins daylightPins()
{
    // The models count from 0, so the default 1 is "Vantor". The pin shown as "skyTexture" has the
    // general id Pin::Texture.
    return {
        enumPin(Pin::DaylightModel, "daylightModel", counted(0, {"Preetham", "Vantor", "Nishita", "Hosek-Wilkie"}), 1),
        texturePin(Pin::Texture, "skyTexture"),
        rgbTexturePin(Pin::SkyColor, "skyColor", {0.05, 0.3, 1}),
        rgbTexturePin(Pin::SunsetColor, "sunsetColor", {0.6, 0.12, 0.02}),
        colorPin(Pin::GroundColor, "groundColor", black),
        floatPin(Pin::GroundStartAngle, "groundStartAngle", 90),
        floatPin(Pin::GroundBlendAngle, "groundBlendAngle", 5),
    };
}

Pins planetPins()
{
    // The planet's ground is described by textures, while the daylight sky has a plain ground
    // colour. Neither group repeats a pin of sunPins(), with which both are joined.
    return {
        floatPin(Pin::Altitude, "altitude", 1),
        texturePin(Pin::StarField, "starField"),
        rgbTexturePin(Pin::GroundAlbedo, "groundAlbedo", {0.031928, 0.130434, 0.557292}),
        texturePin(Pin::GroundReflection, "groundReflection"),
        texturePin(Pin::GroundGlossiness, "groundGlossiness"),
        rgbTexturePin(Pin::GroundEmission, "groundEmission", black),
        texturePin(Pin::GroundNormal, "groundNormal"),
        texturePin(Pin::GroundElevation, "groundElevation"),
    };
}

Pins placeAndTimePins()
{
    // The hour is a float, so it can hold parts of an hour: 14.5 is half past two in the
    // afternoon. Month, day and offset are whole numbers.
    return {
        floatPin(Pin::Latitude, "latitude", 50.7667),
        floatPin(Pin::Longitude, "longitude", 4.4667),
        intPin(Pin::Month, "month", 3),
        intPin(Pin::Day, "day", 1),
        floatPin(Pin::Hour, "hour", 14),
        intPin(Pin::GmtOffset, "gmtOffset", 0),
    };
}

// Fixes the output type and adds the common pins after the node's own, so a new environment lists
// only what is special to it.
NodeSpec environment(NodeType type, const char* name, const Pins& own)
{
    return {type, name, PinType::Environment, join({own, commonPins()})};
}

} // namespace

Nodes environmentNodes()
{
    // The daylight system is written out in full because it outputs a Float, not an Environment,
    // and must not receive the common pins.
    return {
        environment(Type::TextureEnvironment, "TextureEnvironment", {texturePin(Pin::Texture, "texture", 1)}),
        environment(Type::DaylightEnvironment, "DaylightEnvironment", join({sunPins(), daylightPins()})),
        environment(Type::PlanetaryEnvironment, "PlanetaryEnvironment", join({sunPins(), planetPins()})),
        {Type::DaylightSystem, "DaylightSystem", PinType::Float, placeAndTimePins()},
    };
}

} // namespace engine::types
