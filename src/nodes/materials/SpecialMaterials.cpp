/*
 * Describes the toon, hair, shadow catcher and portal materials: their attributes, engine pins,
 * initial values and editor settings. Toon and hair fill a description and hand it to
 * withStandardPage for the editor page. Shadow catcher and portal start from describeColorless,
 * which supplies the switch they share. The catcher then adds its opacity and takes the standard
 * page, while the portal returns the shared description unchanged.
 */
#include "nodes/materials/SpecialMaterials.h"

#include "core/PinData.h"
#include "nodes/materials/MaterialInputs.h"

namespace Pin = Vantor::Pin;

NodeDescription NodeToonMaterial::describe()
{
    // The numbers are what a scene stores, so they must keep their meaning even if the labels
    // change.
    const EnumFields lightingModes = {{"Toon lights", 0}, {"Camera light", 1}};
    NodeDescription toon{.engineType = Vantor::Type::ToonMaterial, .editor = {.storeButton = "Smooth"}};
    // The two ramps are links typed by DataToonTexture, unlike the texture inputs around them,
    // which have a value of their own to start from. The outline's thickness is limited to 0 to 1
    // and starts at 0.3, and its colour at grey(0).
    toon.inputs = InputRun{
        diffuseInput(m_Diffuse, 0.7),
        textureInput(m_Specular, {"Specular", "s", "Specular"}, Pin::Specular, 1),
        roughnessInput(m_Roughness, kPolished),
        enumInput(m_LightingMode, {"LightingMode", "lm", "Lighting mode"}, Pin::LightingMode, lightingModes, 0),
        linkInput<DataToonTexture>(m_DiffuseRamp, {"DiffuseRamp", "dr", "Diffuse ramp"}, Pin::DiffuseRamp),
        linkInput<DataToonTexture>(m_SpecularRamp, {"SpecularRamp", "sr", "Specular ramp"}, Pin::SpecularRamp),
        bumpInput(m_Bump, "b"),
        normalInput(m_Normal, "n").connectedOnly(),
        displacementInput(m_Displacement),
        rgbTextureInput(m_OutlineColor, {"OutlineColor", "olc", "Outline color"}, Pin::OutlineColor, grey(0)),
        floatInput(m_OutlineThickness, {"OutlineThickness", "olt", "Outline thickness"}, Pin::Width,
                   {.min = 0, .max = 1, .initial = 0.3}),
        opacityInput(m_Opacity),
        smoothInput(m_Smooth),
        edgeInputs(m_EdgesRounding, m_RoundEdges),
    };
    return withStandardPage(std::move(toon), "vantorGlossyMaterial");
}

// Holds the inputs for both ways of colouring hair, albedo on one side and the two melanin values
// on the other, and Mode tells the engine which applies. It starts at 0, the albedo.
NodeDescription NodeHairMaterial::describe()
{
    const EnumFields modes = {{"Albedo", 0}, {"Melanin + Pheomelanin", 1}};
    // Shared by the randomness frequency, offset and intensity. It names no initial value, so
    // these start from the default of Range.
    const Range unit{.min = 0, .max = 1};
    NodeDescription hair{.engineType = Vantor::Type::HairMaterial, .editor = {.storeButton = "Albedo"}};
    hair.inputs = {
        albedoInput(m_Albedo, 0.1),
        rgbTextureInput(m_Specular, {"Specular", "spc", "Specular"}, Pin::Specular, grey(1)),
        textureInput(m_Melanin, {"Melanin", "mln", "Melanin"}, Pin::Melanin, 0),
        textureInput(m_Pheomelanin, {"Pheomelanin", "phml", "Pheomelanin"}, Pin::Pheomelanin, 0),
        enumInput(m_Mode, {"Mode", "md", "Mode"}, Pin::HairMode, modes, 0).icon("ValInt"),
        iorInput(m_Ior, {"Ior", "ior", "IOR"}, Pin::Ior, 1.55),
        textureInput(m_LongitudinalRoughness, {"LongitudinalRoughness", "lnrgh", "Longitudinal roughness"},
                     Pin::Roughness, 0.2),
        textureInput(m_AzimuthalRoughness, {"AzimuthalRoughness", "azrgh", "Azimuthal roughness"},
                     Pin::AzimuthalRoughness, 0.2),
        textureInput(m_Offset, {"Offset", "offst", "Offset"}, Pin::Offset, 0),
        floatInput(m_RandomnessFrequency, {"RndFrequency", "rndfrq", "Randomness frequency"}, Pin::RandomnessFrequency,
                   unit),
        float2Input(m_RandomnessOffset, {"RndOffset", "rndoff", "Randomness offset"}, Pin::RandomnessOffset, unit),
        floatInput(m_RandomnessIntensity, {"RndIntensity", "rndint", "Randomness intensity"}, Pin::RandomnessIntensity,
                   unit),
        rgbTextureInput(m_RandomnAlbedo, {"RndAlbedo", "rndalb", "Random albedo"}, Pin::RandomAlbedo, grey(0)),
        opacityInput(m_Opacity, "opa"),
        emissionInput(m_Emission),
        materialLayerInput(m_MaterialLayer),
    };
    // Moves the description, so hair must not be used after this.
    return withStandardPage(std::move(hair), m_szTypeName);
}

// Each Node gets its own m_Enabled, because a static member of a template exists once per
// instantiation. The catcher and the portal therefore never share a handle. The body is in this
// source file, so a colourless material described elsewhere would need an explicit instantiation
// here.
template <class Node>
NodeDescription ColorlessMaterial<Node>::describeColorless(Vantor::NodeType engineType)
{
    // Enabled starts as true, so a new material takes effect at once. The suppressed entries are
    // attribute names, which have to match the real ones exactly.
    return {
        .engineType = engineType,
        .inputs = {boolInput(m_Enabled, {"Enabled", "en", "Enabled"}, Pin::Enabled, true)},
        .editor = {.storeButton = "Enabled", .suppressed = {"virtualMaterialWeight", "virtualMaterialNonPermanent"}}};
}

NodeDescription NodeShadowCatcherMaterial::describe()
{
    NodeDescription catcher = describeColorless(Vantor::Type::ShadowCatcherMaterial);
    // Added before withStandardPage is called, so that the page is made from the complete list of
    // inputs.
    catcher.append({opacityInput(m_Opacity)});
    return withStandardPage(std::move(catcher), "vantorCompositeMaterial");
}

// Needs no inputs beyond the shared switch, and doesn't go through withStandardPage.
NodeDescription NodePortalMaterial::describe()
{
    return describeColorless(Vantor::Type::PortalMaterial);
}
