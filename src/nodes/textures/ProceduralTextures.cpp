/*
 * Describes the textures that are computed from a pattern. Checks and noise list their inputs on
 * their own. The fractal and wave nodes start from a shared description, built by
 * describeFractal() or describeWave(), and the fractals then append what sets them apart, so the
 * shared inputs come first. Both templates are defined here and not in the header, which works
 * because the nodes that call them are defined here too.
 */
#include "nodes/textures/ProceduralTextures.h"

namespace Pin = Vantor::Pin;

namespace {

/// Despite its name, which scenes store, this is the texture's whole transform.
Input scaleInput(MObject& attribute, const char* label = "Scale")
{
    // The label changes only what the user reads; the attribute keeps the names "Scale" and "s"
    // whatever is passed.
    return linkInput<DataTransform>(attribute, {"Scale", "s", label}, Pin::Transform);
}

} // namespace

NodeDescription NodeChecksTexture::describe()
{
    return {.engineType = Vantor::Type::ChecksTexture,
            .inputs = {transformInput(m_Transform), projectionInput(m_Projection)},
            .editor = {.storeButton = "Transform"}};
}

NodeDescription NodeNoiseTexture::describe()
{
    // These are bare numbers, not engine constants, so they have to agree with what the noise type
    // pin expects.
    const EnumFields noiseTypes = {{"Perlin", 0}, {"Turbulence", 1}, {"Circular", 2}, {"Chips", 3}};
    return {
        .engineType = Vantor::Type::NoiseTexture,
        .inputs =
            {
                enumInput(m_NoiseType, {"NoiseType", "nt", "Noise type"}, Pin::NoiseType, noiseTypes, 0),
                intInput(m_Octaves, {"Octaves", "rir", "Octaves"}, Pin::Octaves, {.min = 1, .max = 16, .initial = 5}),
                floatInput(m_Omega, {"Omega", "o", "Omega"}, Pin::Omega, {.min = 0, .max = 1, .initial = 0.5}),
                transformInput(m_Transform).pinRow(5, 0),
                projectionInput(m_Projection),
                invertInput(m_Invert),
                floatInput(m_Gamma, {"Gamma", "g", "Gamma"}, Pin::Gamma, {.min = 0.01, .max = 100, .initial = 1}),
                floatInput(m_Contrast, {"Contrast", "c", "Contrast"}, Pin::Contrast,
                           {.min = 0.001, .max = 1000, .initial = 0.001}),
            },
        .editor = {.storeButton = "Omega"}};
}

// Fills in four of the six shared attributes and leaves m_Scale and m_Projection to the callers,
// which append them among their own inputs. As static members of a template, m_Power and the rest
// exist once for each node class, so marble and turbulence do not share them.
template <class Node>
NodeDescription FractalTexture<Node>::describeFractal(Vantor::NodeType engineType, double offset)
{
    return {
        .engineType = engineType,
        .inputs =
            {
                textureInput(m_Power, {"Power", "p", "Power"}, Pin::Power, 1),
                textureInput(m_Offset, {"Offset", "of", "Offset"}, Pin::Offset, offset),
                intInput(m_Octaves, {"Octaves", "oc", "Octaves"}, Pin::Octaves, {.min = 1, .max = 16, .initial = 1}),
                textureInput(m_Omega, {"Omega", "om", "Omega"}, Pin::Omega, 0.5),
            },
        .editor = {.storeButton = "Power"}};
}

NodeDescription NodeMarbleTexture::describe()
{
    NodeDescription marble = describeFractal(Vantor::Type::MarbleTexture, 1);
    // Variance goes before the transform, which gives the order power, offset, octaves, omega,
    // variance, transform, projection.
    marble.append({
        textureInput(m_Variance, {"Variance", "v", "Variance"}, Pin::Variance, 0.5),
        scaleInput(m_Scale),
        projectionInput(m_Projection),
    });
    return marble;
}

NodeDescription NodeRidgedFractalTexture::describe()
{
    // Starts from the same offset as marble; lacunarity takes the place of variance and also
    // starts at 0.5.
    NodeDescription ridged = describeFractal(Vantor::Type::RidgedFractalTexture, 1);
    ridged.append({
        textureInput(m_Lacunarity, {"Lacunarity", "l", "Lacunarity"}, Pin::Lacunarity, 0.5),
        scaleInput(m_Scale),
        projectionInput(m_Projection),
    });
    return ridged;
}

NodeDescription NodeTurbulenceTexture::describe()
{
    // Offset starts at 0 here, not at 1 as in the other two fractals.
    NodeDescription turbulence = describeFractal(Vantor::Type::TurbulenceTexture, 0);
    turbulence.append({
        scaleInput(m_Scale),
        projectionInput(m_Projection),
        boolInput(m_Turbulence, {"Turbulence", "turb", "Turbulence"}, Pin::Turbulence, true),
        boolInput(m_Invert, {"Invert", "inv", "Invert"}, Pin::Invert, false),
        floatInput(m_Gamma, {"Gamma", "gm", "Gamma"}, Pin::Gamma, {.min = 0.01, .max = 100, .initial = 1}),
    });
    return turbulence;
}

// Gives the whole description of a wave, so its callers append nothing.
template <class Node>
NodeDescription WaveTexture<Node>::describeWave(Vantor::NodeType engineType, const char* scaleLabel)
{
    return {.engineType = engineType,
            .inputs =
                {
                    textureInput(m_Offset, {"Offset", "of", "Offset"}, Pin::Offset, 1),
                    scaleInput(m_Scale, scaleLabel),
                    projectionInput(m_Projection),
                },
            .editor = {.storeButton = "Offset"}};
}

NodeDescription NodeSawWaveTexture::describe()
{
    // The same attribute as in the other two waves, shown under another label.
    return describeWave(Vantor::Type::SawWaveTexture, "UVW transform");
}

NodeDescription NodeSineWaveTexture::describe()
{
    return describeWave(Vantor::Type::SineWaveTexture);
}

NodeDescription NodeTriangleWaveTexture::describe()
{
    return describeWave(Vantor::Type::TriangleWaveTexture);
}
