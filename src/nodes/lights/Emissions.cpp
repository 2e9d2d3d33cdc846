/*
 * Describes the attributes of two emission nodes and the engine pins that they drive. Each
 * describe() names the engine type and lists the inputs of its own node, some of them built by
 * helpers of the shared template. completeDescription then adds the output, the editor layout and
 * the inputs common to both, so it expects a description that already holds the node's own inputs.
 */
#include "nodes/lights/Emissions.h"

#include "core/PinData.h"

namespace Pin = Vantor::Pin;

// Pass numbers run from 1 to 8. The destination is left to the caller, so the helper is not tied
// to one pin.
Input lightPassInput(MObject& attribute, Destination to)
{
    return intInput(attribute, {"LightPassId", "pid", "Ligth pass ID"}, to, {.min = 1, .max = 8, .initial = 1});
}

// Zero is the only hard limit. The soft limits, 0.001 to 100000, just set the range of the slider,
// and larger values can be typed in.
template <class Node>
Input EmissionNode<Node>::powerInput()
{
    return floatInput(m_Power, {"Power", "p", "Power"}, Pin::Power,
                      {.min = 0, .softMin = 0.001, .softMax = 100000, .initial = 100});
}

template <class Node>
Input EmissionNode<Node>::distributionInput()
{
    return textureInput(m_Distribution, {"Distribution", "d", "Distribution"}, Pin::Distribution, 1);
}

template <class Node>
void EmissionNode<Node>::completeDescription(NodeDescription& description)
{
    description.output = output<DataEmission>(m_OutEmission, {"outEmission", "e", "Emission output"});
    // The rows of the node's own inputs are gathered before the common inputs are appended, and
    // the common ones are then listed by hand in the order wanted.
    description.editor = {
        .swatch = Swatch::Vantor,
        .rows = {visibleInputRows(description), m_SamplingRate, m_SurfaceBrightness, m_KeepInstancePower, m_LightPassId,
                 m_CastIllumination, m_TransparentEmission, m_DoubleSided, m_VisibleOnSpecular, m_CastShadows},
    };
    // CastIllumination drives the pin for visibility on diffuse, as its label says, although the
    // attribute is named otherwise.
    description.append({
        floatInput(m_SamplingRate, {"SamplingRate", "sr", "Sampling rate"}, Pin::SamplingRate,
                   {.min = 0, .initial = 1}),
        boolInput(m_SurfaceBrightness, {"SurfaceBrightness", "sbr", "Surface brightness"}, Pin::SurfaceBrightness,
                  false),
        boolInput(m_KeepInstancePower, {"KeepInstancePower", "kip", "Keep instance power"}, Pin::KeepInstancePower,
                  false),
        boolInput(m_CastIllumination, {"CastIllumination", "cil", "Visible on diffuse"}, Pin::VisibleOnDiffuse, true),
        lightPassInput(m_LightPassId, Pin::LightPassId),
        boolInput(m_TransparentEmission, {"TransparentEmission", "tpe", "Transparent emission"},
                  Pin::TransparentEmission, true),
        boolInput(m_DoubleSided, {"DoubleSided", "dsi", "Double sided"}, Pin::DoubleSided, false),
        boolInput(m_VisibleOnSpecular, {"VisibleOnSpecular", "vos", "Visible on specular"}, Pin::VisibleOnSpecular,
                  true),
        boolInput(m_CastShadows, {"CastShadows", "cshdws", "Cast shadows"}, Pin::CastShadows, true),
    });
}

// Shares the efficiency attribute with the texture emission but starts it at 0.025, a tenth of the
// value there.
NodeDescription NodeBlackBodyEmission::describe()
{
    return {.engineType = Vantor::Type::BlackBodyEmission,
            .inputs = {
                floatInput(m_Temperature, {"Temperature", "tm", "Temperature"}, Pin::Temperature,
                           {.min = 500, .max = 12000, .initial = 6500}),
                powerInput(),
                boolInput(m_Normalize, {"Normalize", "n", "Normalize"}, Pin::Normalize, true),
                distributionInput(),
                textureInput(m_TexOrEfficiency, {"Efficiency", "ef", "Texture or efficiency"}, Pin::Efficiency, 0.025),
            }};
}

NodeDescription NodeTextureEmission::describe()
{
    return {.engineType = Vantor::Type::TextureEmission,
            .inputs = {
                textureInput(m_TexOrEfficiency, {"Efficiency", "ef", "Efficiency or Texture"}, Pin::Efficiency, 0.25),
                powerInput(),
                distributionInput(),
            }};
}

// The template's members are defined in this source file, so a further emission node needs a line
// here too, or its calls to them won't link.
template class EmissionNode<NodeBlackBodyEmission>;
template class EmissionNode<NodeTextureEmission>;
