/*
 * Describes four medium nodes as data: which inputs each one has, which engine pin an input feeds,
 * and in three of them how the editor arranges the rows. Small factories build the inputs that
 * several media share, so that names, pins and ranges agree between the classes. Each describe
 * method combines them with the step-length inputs of the base template. Inputs and editor rows
 * are separate lists with separate orders. The volume medium also checks connections to its ramps
 * at run time.
 */
#include "nodes/materials/Media.h"

#include "nodes/textures/Ramps.h"

#include <maya/MFnDependencyNode.h>

namespace Pin = Vantor::Pin;

namespace {

// Shared by the two step lengths, so both accept the same values. The soft limits bound the slider
// at first, from 0.01 to 1000, while typed values may go from 0.00001 to 1000000.
constexpr Range kStepRange{.min = 0.00001, .max = 1000000, .softMin = 0.01, .softMax = 1000, .initial = 4};

// Like the other factories here, this takes the attribute by reference, because each medium class
// has its own static MObject for it.
Input absorptionInput(MObject& attribute)
{
    return textureInput(attribute, {"Absorption", "a", "Absorption"}, Pin::Absorption, 0);
}

Input invertAbsorptionInput(MObject& attribute)
{
    return boolInput(attribute, {"InvertAbs", "ia", "Invert absorption"}, Pin::InvertAbsorption, true);
}

Input scatteringInput(MObject& attribute)
{
    return textureInput(attribute, {"Scattering", "sc", "Scattering"}, Pin::Scattering, 0);
}

Input phaseInput(MObject& attribute)
{
    return floatInput(attribute, {"Phase", "ph", "Phase"}, Pin::Phase, {.min = -1, .max = 1});
}

// Only the label varies. The attribute is called "Scale" and feeds the density pin whatever the
// editor shows, so scenes and scripts use one name for all media that have it.
Input scaleInput(MObject& attribute, const char* label = "Scale")
{
    return floatInput(attribute, {"Scale", "s", label}, Pin::Density, {.min = 0.001, .max = 10000, .initial = 100});
}

// The last argument asks for the long attribute name; without it the plug would give its short
// name and the comparison would fail. The name alone isn't enough, since every medium here also
// has an "outMedium", so the node's type decides.
bool isVolumeGradientOutput(const MPlug& plug)
{
    return plug.partialName(false, false, false, false, false, true) == "outMedium" &&
           MFnDependencyNode(plug.node()).typeId() == NodeVolumeGradient::id;
}

} // namespace

// The template's members are defined here and not in the header, so they are instantiated for the
// classes described below. A medium described in another source file couldn't link against them.
template <class Node>
Input MediumNode<Node>::stepInput()
{
    return floatInput(m_VolStepLen, {"VolStepLen", "vs", "Volume step length"}, Pin::VolumeStepLength, kStepRange);
}

// The switch has the opposite sense of its pin, hence negated(): with the default, off, the engine
// is told to lock the two step lengths together. The separate shadow length matters only while the
// switch is on.
template <class Node>
InputRun MediumNode<Node>::shadowStepInputs()
{
    return {
        boolInput(m_UseShadowRayStepLength, {"useShadowStepLength", "ussl", "Use shadow ray step length"},
                  Pin::LockStepLengths, false)
            .keyable(false)
            .negated(),
        floatInput(m_VolShadowRayStepLength, {"volShadowRayStepLength", "vsrsl", "Vol. shadow ray step length"},
                   Pin::ShadowStepLength, kStepRange)
            .sentWhile(m_UseShadowRayStepLength),
    };
}

// Keeps the three step rows together; the media that list their rows put them last, although
// stepInput stands near the start of their inputs.
template <class Node>
EditorRows MediumNode<Node>::stepRows()
{
    return {m_VolStepLen, m_UseShadowRayStepLength, m_VolShadowRayStepLength};
}

NodeDescription NodeAbsorptionMedium::describe()
{
    return {.engineType = Vantor::Type::AbsorptionMedium,
            .inputs =
                InputRun{
                    stepInput(),
                    absorptionInput(m_Absorption),
                    invertAbsorptionInput(m_InvertAbsorption),
                    scaleInput(m_Scale),
                    shadowStepInputs(),
                },
            .editor = {.rows = {m_Absorption, m_InvertAbsorption, m_Scale, stepRows()}}};
}

NodeDescription NodeScatteringMedium::describe()
{
    return {
        .engineType = Vantor::Type::ScatteringMedium,
        .inputs =
            InputRun{
                stepInput(),
                absorptionInput(m_Absorption),
                invertAbsorptionInput(m_InvertAbsorption),
                scatteringInput(m_Scattering),
                phaseInput(m_Phase),
                emissionInput(m_Emission),
                scaleInput(m_Scale),
                shadowStepInputs(),
            },
        .editor = {.rows = {m_Absorption, m_InvertAbsorption, m_Scattering, m_Phase, m_Emission, m_Scale, stepRows()}}};
}

// The ramps are links that carry medium data, not textures or numbers. Each one stands beside the
// absorption, scattering or emission input it belongs to, in the inputs as well as in the rows.
NodeDescription NodeVolumeMedium::describe()
{
    return {.engineType = Vantor::Type::VolumeMedium,
            .inputs =
                InputRun{
                    scaleInput(m_Scale, "Density"),
                    stepInput(),
                    absorptionInput(m_Absorption),
                    linkInput<DataMedium>(m_AbsorptionRamp, {"AbsRamp", "ar", "Absorption ramp"}, Pin::AbsorptionRamp),
                    invertAbsorptionInput(m_InvertAbsorption),
                    scatteringInput(m_Scattering),
                    linkInput<DataMedium>(m_ScatteringRamp, {"ScatRamp", "sr", "Scattering ramp"}, Pin::ScatteringRamp),
                    phaseInput(m_Phase),
                    emissionInput(m_Emission),
                    linkInput<DataMedium>(m_EmissionRamp, {"EmissRamp", "er", "Emission ramp"}, Pin::EmissionRamp),
                    shadowStepInputs(),
                },
            .editor = {.rows = {m_Absorption, m_AbsorptionRamp, m_InvertAbsorption, m_Scattering, m_ScatteringRamp,
                                m_Phase, m_Emission, m_EmissionRamp, m_Scale, stepRows()}}};
}

// Restricts the three ramps and lets every other plug through. The "outMedium" of an absorption
// medium is refused on the absorption ramp, since its node has the wrong type, while the same
// output of a volume gradient is accepted.
MStatus NodeVolumeMedium::legalConnection(const MPlug& plug, const MPlug& otherPlug, bool /*asSource*/,
                                          bool& isLegal) const
{
    const bool isRamp = plug == m_AbsorptionRamp || plug == m_ScatteringRamp || plug == m_EmissionRamp;
    isLegal = !isRamp || isVolumeGradientOutput(otherPlug);
    // Success tells Maya that isLegal holds the answer; kUnknownParameter would leave the decision
    // to Maya.
    return MS::kSuccess;
}

// Has a density attribute of its own instead of the shared scale: same pin and same initial 100,
// but a lower minimum, 0.0001 against 0.001, and a slider that ends at 1000. No editor rows are
// given here.
NodeDescription NodeRandomWalkMedium::describe()
{
    return {.engineType = Vantor::Type::RandomWalkMedium,
            .inputs = InputRun{
                floatInput(m_Density, {"Density", "den", "Density"}, Pin::Density,
                           {.min = 0.0001, .max = 10000, .softMax = 1000, .initial = 100}),
                stepInput(),
                shadowStepInputs(),
                textureInput(m_SamplePosDisplacement, {"SamplePosDisplacement", "sposd", "Sample pos. displ."},
                             Pin::Displacement),
                albedoInput(m_Albedo, 0.5),
                rgbTextureInput(m_Radius, {"Radius", "rad", "Radius"}, Pin::Radius, grey(1)),
                floatInput(m_Bias, {"Bias", "bias", "Bias"}, Pin::Bias, {.min = 0, .max = 1, .initial = 0.5}),
            }};
}
