/*
 * Builds the input descriptions that material types share, so that an attribute's name, engine
 * pin, range and initial value are set in one place. Single inputs come from small factory
 * functions, and groups that belong together come as an InputRun. A node's describe() passes in
 * its own static MObjects and joins the results in braces, in the order in which they are to be
 * declared.
 */
#include "nodes/materials/MaterialInputs.h"

#include "core/PinData.h"

namespace Pin = Vantor::Pin;

// Flattens the parts in the order given. A single Input converts to a run of one, which is why
// inputs and runs can be mixed in the same braces. The elements of an initializer list are const,
// so they are copied, not moved.
InputRun::InputRun(std::initializer_list<InputRun> parts)
{
    for (const InputRun& part : parts)
        m_aInputs.insert(m_aInputs.end(), part.m_aInputs.begin(), part.m_aInputs.end());
}

EnumFields Brdf::modelsUpTo(Model last)
{
    // The order must follow the values of Model, because the list is cut by position: Ggx is 2, so
    // three entries stay and Ward drops out.
    EnumFields models = {{"Vantor", Native}, {"Beckmann", Beckmann}, {"GGX", Ggx}, {"Ward", Ward}};
    models.resize(static_cast<std::size_t>(last) + 1);
    return models;
}

// The level goes to red, green and blue alike, so 0.7 starts as a neutral grey.
Input diffuseInput(MObject& attribute, double level)
{
    return rgbTextureInput(attribute, {"Diffuse", "df", "Diffuse"}, Pin::Diffuse, grey(level));
}

Input albedoInput(MObject& attribute, double level)
{
    return rgbTextureInput(attribute, {"Albedo", "alb", "Albedo"}, Pin::Albedo, grey(level));
}

Input dispersionCoefficientInput(MObject& attribute, const char* shortName)
{
    return floatInput(attribute, {"DispersionCoefficient", shortName, "Dispersion coefficient"}, Pin::Dispersion,
                      {.min = 0, .max = 1});
}

Input transmissionInput(MObject& attribute)
{
    return textureInput(attribute, {"Transmission", "tm", "Transmission"}, Pin::Transmission);
}

Input roughnessInput(MObject& attribute, double initial, const char* shortName)
{
    return textureInput(attribute, {"Roughness", shortName, "Roughness"}, Pin::Roughness, initial);
}

Input filmWidthInput(MObject& attribute, const char* shortName)
{
    return textureInput(attribute, {"FilmWidth", shortName, "Film width"}, Pin::FilmWidth, 0);
}

Input opacityInput(MObject& attribute, const char* shortName)
{
    return textureInput(attribute, {"Opacity", shortName, "Opacity"}, Pin::Opacity, 1);
}

Input smoothInput(MObject& attribute)
{
    return boolInput(attribute, {"Smooth", "sm", "Smooth"}, Pin::Smooth, true);
}

// Only the label says shadow catcher. The attribute and the pin are called Matte, so scripts and
// scenes have to use that name.
Input matteInput(MObject& attribute)
{
    return boolInput(attribute, {"Matte", "mt", "Shadow catcher"}, Pin::Matte, false);
}

Input bumpInput(MObject& attribute, const char* shortName)
{
    return textureInput(attribute, {"Bump", shortName, "Bump"}, Pin::Bump);
}

// Marked as not storable, unlike the bump input, which keeps the default.
Input normalInput(MObject& attribute, const char* shortName)
{
    return textureInput(attribute, {"Normal", shortName, "Normal"}, Pin::Normal).storable(false);
}

Input displacementInput(MObject& attribute, const char* shortName)
{
    return linkInput<DataDisplacement>(attribute, {"Displacement", shortName, "Displacement"}, Pin::Displacement);
}

Input emissionInput(MObject& attribute)
{
    return linkInput<DataEmission>(attribute, {"Emission", "em", "Emission"}, Pin::Emission);
}

Input mediumInput(MObject& attribute)
{
    return linkInput<DataMedium>(attribute, {"Medium", "mm", "Medium"}, Pin::Medium);
}

// Has the same long name as the list child in layerListInputs. Maya wants attribute names to be
// unique within a node, so a node can use one or the other, not both.
Input materialLayerInput(MObject& attribute)
{
    return linkInput<DataMaterialLayer>(attribute, {"MaterialLayer", "ml", "Material layer"}, Pin::MaterialLayer);
}

// The caller can rename only mode 0. The numbers 0 to 2 are the same for every caller, so a stored
// mode keeps its meaning whatever the label.
Input metallicModeInput(MObject& attribute, AttributeNames names, const char* firstMode)
{
    return enumInput(attribute, std::move(names), Pin::MetallicMode,
                     {{firstMode, 0}, {"IOR + color", 1}, {"RGB IOR", 2}}, 0);
}

// Both components share one range and one initial value. The minimum is 0 and not 1 as in
// iorInput, because the refractive index of a metal can lie below 1 and an extinction coefficient
// can be 0.
Input complexIorInput(MObject& attribute, AttributeNames names, Vantor::PinId pin, double initial)
{
    return float2Input(attribute, std::move(names), pin, {.min = 0, .max = 8, .initial = initial});
}

Input iorInput(MObject& attribute, AttributeNames names, Vantor::PinId pin, double initial)
{
    return floatInput(attribute, std::move(names), pin, {.min = 1, .max = 8, .initial = initial});
}

InputRun anisotropyInputs(MObject& anisotropy, MObject& rotation, const char* anisotropyShortName,
                          const char* rotationShortName)
{
    return {
        floatInput(anisotropy, {"Anisotropy", anisotropyShortName, "Anisotropy"}, Pin::Anisotropy,
                   {.min = -1, .max = 1}),
        textureInput(rotation, {"Rotation", rotationShortName, "Rotation"}, Pin::Rotation, 0),
    };
}

// Starts black, so sheen adds no colour until the user raises it. Its roughness has a pin of its
// own, apart from that of the surface.
InputRun sheenInputs(MObject& sheen, MObject& roughness, const char* sheenShortName, const char* roughnessShortName)
{
    return {
        rgbTextureInput(sheen, {"Sheen", sheenShortName, "Sheen"}, Pin::Sheen, grey(0)),
        textureInput(roughness, {"SheenRoughness", roughnessShortName, "Sheen roughness"}, Pin::SheenRoughness, 0.2),
    };
}

// The coats have their own version of this pair, with other names for the index but the same pin
// and initial value. A change to the 1.45 here does not reach them.
InputRun filmInputs(MObject& width, MObject& index)
{
    return {filmWidthInput(width), iorInput(index, {"FilmIndex", "fi", "Film index"}, Pin::FilmIor, 1.45)};
}

// The first index has no colour in its label because it also serves alone, and its pin is the
// plain Ior one.
InputRun metalIndexInputs(MObject& index, MObject& green, MObject& blue)
{
    return {
        complexIorInput(index, {"Index", "idx", "IOR"}, Pin::Ior),
        complexIorInput(green, {"Index2", "idx2", "IOR (green)"}, Pin::IorGreen),
        complexIorInput(blue, {"Index3", "idx3", "IOR (blue)"}, Pin::IorBlue),
    };
}

// The old radius has no pin and is hidden, yet it has to stay declared, or Maya would have no
// attribute to load the value of an old scene into.
InputRun edgeInputs(MObject& legacyRadius, MObject& roundEdges)
{
    return {
        floatInput(legacyRadius, {"EdgesRound", "er", "Edges rounding"}, kNotSent, {.min = 0, .max = 100})
            .hidden()
            .inert(),
        linkInput<DataRoundEdges>(roundEdges, {"RoundEdges", "re", "Round edges"}, Pin::RoundEdges),
    };
}

// The layer is the element of the list and is not sent by itself. `firstIndex` is the number of
// fixed pins ahead of the list: 1 for a layered material, whose base material takes pin 0, and 0
// for a group, which has no other input.
InputRun layerListInputs(MObject& layer, MObject& list, unsigned firstIndex)
{
    return {
        linkInput<DataMaterialLayer>(layer, {"MaterialLayer", "mly", "Material layer"}, kNotSent).storable(),
        listInput(list, {"layersList", "ll", "Layers list"}, {&layer}, {Vantor::Attr::PinCount, firstIndex}),
    };
}
