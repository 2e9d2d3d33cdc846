/*
 * Declares the textures whose value depends on the geometry being shaded, each as a table of
 * inputs with pins, ranges and defaults. No values are computed or sent here: describe() only
 * returns the table, and the base classes work from it. Attribute names, member names and pins
 * differ in several places, so an entry has to be read across all three. Inputs marked kNotSent
 * have no pin.
 */
#include "nodes/textures/GeometricTextures.h"

namespace Pin = Vantor::Pin;

// The attribute "Index" feeds the falloff skew pin, whatever its name suggests. The defaults run
// up to 1 at grazing angles with a skew of 6, and the direction starts along positive Y.
NodeDescription NodeFalloffTexture::describe()
{
    const EnumFields modes = {
        {"Normal vs. eye ray", 0}, {"Normal vs. vector 90deg", 1}, {"Normal vs. vector 180deg", 2}};
    return {.engineType = Vantor::Type::FalloffTexture,
            .inputs =
                {
                    enumInput(m_Mode, {"Mode", "m", "Mode"}, Pin::Mode, modes, 0).icon("ValFloat"),
                    float3Input(m_Direction, {"Direction", "d", "Falloff direction"}, Pin::FalloffDirection,
                                {.min = -1, .max = 1, .initial = {0, 1, 0}}),
                    floatInput(m_Normal, {"Normal", "n", "Minimum value"}, Pin::Normal, {.min = 0, .max = 1}),
                    floatInput(m_Grazing, {"Grazing", "g", "Maximum value"}, Pin::Grazing,
                               {.min = 0, .max = 1, .initial = 1}),
                    floatInput(m_Index, {"Index", "i", "Falloff skew factor"}, Pin::FalloffSkew,
                               {.min = 0.1, .max = 15, .initial = 6}),
                },
            .editor = {.storeButton = "Normal"}};
}

// Two inputs are easily confused. The attribute "Radius" is the texture for Pin::RadiusMap, while
// "MaxRadius", which the editor labels "Radius", is the number for Pin::Radius. Swapping the names
// would break saved scenes. Likewise "Bias" goes to Pin::Offset.
NodeDescription NodeDirtTexture::describe()
{
    namespace Space = Vantor::CoordinateSpace;
    // The menu values are the engine's own constants, so the stored number can go to the pin
    // without translation. The bias starts in normal space.
    const EnumFields spaces = {{"World", Space::World}, {"Object", Space::Object}, {"Normal", Space::Normal}};
    const EnumFields objects = {{"All", 0}, {"Self", 1}, {"Others", 2}};
    // The smallest radius is 0.00001 rather than 0, so the number can never be set to zero.
    return {
        .engineType = Vantor::Type::DirtTexture,
        .inputs = {
            floatInput(m_Strength, {"Strength", "s", "Strength"}, Pin::Strength, {.min = 0.1, .max = 10, .initial = 1}),
            floatInput(m_Details, {"Details", "d", "Details"}, Pin::Details, {.min = 0, .max = 100}),
            textureInput(m_RadiusMap, {"Radius", "r", "Radius map"}, Pin::RadiusMap, 1),
            floatInput(m_MaxRadius, {"MaxRadius", "mr", "Radius"}, Pin::Radius,
                       {.min = 0.00001, .max = 100000, .initial = 1}),
            floatInput(m_Tolerance, {"Tolerance", "tl", "Tolerance"}, Pin::Tolerance, {.min = 0, .max = 0.3}),
            floatInput(m_Spread, {"Spread", "spr", "Spread"}, Pin::Spread, {.min = 0, .max = 1, .initial = 1}),
            floatInput(m_Distribution, {"Distribution", "dst", "Distribution"}, Pin::Distribution,
                       {.min = 1, .max = 100, .initial = 1}),
            vectorInput(m_Bias, {"Bias", "bias", "Bias"}, Pin::Offset, {.min = -1, .max = 1}),
            enumInput(m_BiasCoordSpace, {"biasCoordSpace", "bcs", "Bias coord. space"}, Pin::BiasCoordinateSpace,
                      spaces, Space::Normal)
                .icon("ValInt"),
            enumInput(m_IncludeObjectMode, {"includeObjectMode", "iom", "Include object mode"}, Pin::IncludeObjectMode,
                      objects, 0)
                .icon("ValInt"),
            boolInput(m_InvertNormal, {"InvertNormal", "in", "Invert normal"}, Pin::InvertNormal, false),
        }};
}

NodeDescription NodeInstanceRangeTexture::describe()
{
    // The lower limit of 1 keeps the maximum ID from being zero or negative, and the upper limit
    // is the largest integer.
    return {
        .engineType = Vantor::Type::InstanceRangeTexture,
        .inputs = {
            intInput(m_MaxId, {"MaximumID", "mi", "Maximum ID"}, Pin::Max, {.min = 1, .max = kIntMax, .initial = 1}),
            invertInput(m_Invert),
        }};
}

NodeDescription NodeRandomColorTexture::describe()
{
    // The seed covers the 65536 values of an unsigned 16-bit number, from 0 to 65535.
    return {.engineType = Vantor::Type::RandomColorTexture,
            .inputs = {intInput(m_Seed, {"Seed", "s", "Seed"}, Pin::RandomSeed, {.min = 0, .max = 65535})},
            .editor = {.storeButton = "Seed"}};
}

NodeDescription NodePolySideTexture::describe()
{
    return {.engineType = Vantor::Type::PolygonSideTexture,
            .inputs = {invertInput(m_Invert)},
            .editor = {.storeButton = "Invert"}};
}

// The dummy gives a rename something to dirty the output with.
NodeDescription NodeWTexture::describe()
{
    // The dummy is kept out of sight and out of the scene: it has no pin, is neither keyable nor
    // stored, and is both hidden and suppressed in the editor.
    return {.engineType = Vantor::Type::WTexture,
            .inputs = {floatInput(m_Dummy, {"dummy", "d", "dummy"}, kNotSent, {.min = 0, .max = 1})
                           .hidden()
                           .keyable(false)
                           .storable(false)},
            .editor = {.storeButton = "Texture1", .suppressed = {"dummy"}}};
}
