// The inputs, and runs of inputs, that several materials, material layers and media have in common. Where their short
// names differ from type to type, which scenes store, the caller gives them.
#pragma once

#include "nodes/base/Input.h"

/// Any number of inputs. Braces join them: InputRun{opacityInput(m_Opacity), edgeInputs(m_EdgesRound, m_RoundEdges)}.
class InputRun {
public:
    InputRun(Input input) : m_aInputs{std::move(input)} {}
    InputRun(std::initializer_list<InputRun> parts);

    operator std::vector<Input>() && { return std::move(m_aInputs); }

private:
    std::vector<Input> m_aInputs;
};

/// The roughness of a polished surface.
inline constexpr double kPolished = 0.0632;

constexpr std::array<double, 3> grey(double level)
{
    return {level, level, level};
}

/// The microfacet distributions. Surfaces that refract have no Ward model.
namespace Brdf {
enum Model { Native, Beckmann, Ggx, Ward };
EnumFields modelsUpTo(Model last);
} // namespace Brdf

Input diffuseInput(MObject& attribute, double level);
Input albedoInput(MObject& attribute, double level);
Input dispersionCoefficientInput(MObject& attribute, const char* shortName);
Input transmissionInput(MObject& attribute);
Input roughnessInput(MObject& attribute, double initial, const char* shortName = "r");
Input filmWidthInput(MObject& attribute, const char* shortName = "fw");
Input opacityInput(MObject& attribute, const char* shortName = "op");
Input smoothInput(MObject& attribute);
Input matteInput(MObject& attribute);
Input bumpInput(MObject& attribute, const char* shortName);
Input normalInput(MObject& attribute, const char* shortName);
Input displacementInput(MObject& attribute, const char* shortName = "d");
Input emissionInput(MObject& attribute);
Input mediumInput(MObject& attribute);
Input materialLayerInput(MObject& attribute);
/// What the mode "Artistic" is called differs between types.
Input metallicModeInput(MObject& attribute, AttributeNames names, const char* firstMode = "Artistic");
/// A pair of refractive index and extinction coefficient.
Input complexIorInput(MObject& attribute, AttributeNames names, Vantor::PinId pin, double initial = 0);
Input iorInput(MObject& attribute, AttributeNames names, Vantor::PinId pin, double initial);

InputRun anisotropyInputs(MObject& anisotropy, MObject& rotation, const char* anisotropyShortName = "anz",
                          const char* rotationShortName = "rt");
InputRun sheenInputs(MObject& sheen, MObject& roughness, const char* sheenShortName = "sh",
                     const char* roughnessShortName = "shr");
InputRun filmInputs(MObject& width, MObject& index);
/// A complex index for all colours or for red, and one each for green and blue.
InputRun metalIndexInputs(MObject& index, MObject& green, MObject& blue);
/// A radius that only the conversion of old scenes reads, and the input that took its place.
InputRun edgeInputs(MObject& legacyRadius, MObject& roundEdges);
/// An array of material layers, for the engine's indexed pins from `firstIndex` on.
InputRun layerListInputs(MObject& layer, MObject& list, unsigned firstIndex);
