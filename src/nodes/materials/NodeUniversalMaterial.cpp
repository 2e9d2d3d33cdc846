/*
 * Builds the description of the universal material: which attributes it has, which engine pin each
 * input feeds and what it starts with. describe() joins two helper lists, one for the base and one
 * for the layers above it, with the inputs for the medium, geometry, emission and layering. The
 * helpers take the node's static attribute handles by reference, and withStandardPage completes
 * the result with an editor page. Maya needs long and short attribute names to be unique within a
 * node type, so a new input has to be checked against all of these lists.
 */
#include "nodes/materials/NodeUniversalMaterial.h"

#include "nodes/materials/MaterialInputs.h"

namespace Pin = Vantor::Pin;

namespace {

using Node = NodeUniversalMaterial;

/// Scenes store these as pairs, but only the first number counts.
Input pairedIorInput(MObject& attribute, AttributeNames names, Vantor::PinId pin, double initial)
{
    // Built as a complex index but sampled as a single float, so a stored pair of 1.5 and 0
    // reaches the pin as 1.5.
    return complexIorInput(attribute, std::move(names), pin, initial).sampledAs(MFnNumericData::kFloat);
}

// The dielectric index is a single value, while the metallic one has separate complex inputs for
// the main, green and blue pins. Metallic mode comes just before them. The BSDF model's choices
// end at Ggx, which is also the initial one, and it feeds the pin named BrdfModel.
InputRun baseInputs()
{
    // A Maya enum attribute stores the number and not the label. Labels can be reworded, but a
    // changed number would give saved scenes another transmission type.
    const EnumFields transmissionTypes = {{"Specular", 0}, {"Diffuse", 1}, {"Thin wall", 2}};
    return {
        transmissionInput(Node::m_Transmission),
        enumInput(Node::m_TransmissionType, {"TransmissionType", "trsmtp", "Transmission type"}, Pin::TransmissionType,
                  transmissionTypes, 0),
        albedoInput(Node::m_Albedo, 0.7),
        textureInput(Node::m_Metallic, {"Metallic", "met", "Metallic"}, Pin::Metallic, 0),
        enumInput(Node::m_BsdfModel, {"BsdfModel", "bsdfm", "BSDF model"}, Pin::BrdfModel, Brdf::modelsUpTo(Brdf::Ggx),
                  Brdf::Ggx),
        textureInput(Node::m_Specular, {"Specular", "spec", "Specular"}, Pin::Specular, 1),
        roughnessInput(Node::m_Roughness, kPolished),
        anisotropyInputs(Node::m_Anisotropy, Node::m_Rotation, "anis", "rot"),
        iorInput(Node::m_DielectricIOR, {"DielectricIor", "deior", "Dielectric IOR"}, Pin::DielectricIor, 1.5),
        textureInput(Node::m_DielectricIorMap, {"DielectricIorMap", "diorm", "Dielectric 1/IOR map"}, Pin::IorMap)
            .storable(false),
        metallicModeInput(Node::m_MetallicMode, {"MetReflMode", "mrm", "Metallic refl. mode"}, "Default"),
        complexIorInput(Node::m_MetallicIOR, {"MetIor", "mior", "Metallic IOR"}, Pin::Ior),
        complexIorInput(Node::m_MetallicIorGreen, {"MetIorGreen", "miorg", "Metallic IOR (green)"}, Pin::IorGreen),
        complexIorInput(Node::m_MetallicIorBlue, {"MetIorBlue", "miorb", "Metallic IOR (blue)"}, Pin::IorBlue),
    };
}

// Coating, film and sheen each have their own inputs beside those of the base, and the coating and
// the sheen also have their own bump and normal. Coating and film indices go through
// pairedIorInput, because scenes hold them as pairs. The coating starts at grey(0).
InputRun coatInputs()
{
    return {
        rgbTextureInput(Node::m_Coating, {"Coating", "coat", "Coating"}, Pin::Coating, grey(0)),
        textureInput(Node::m_CoatingRoughness, {"CoatingRoughness", "cr", "Coating roughness"}, Pin::CoatingRoughness,
                     kPolished),
        pairedIorInput(Node::m_CoatingIOR, {"CoatingIor", "cior", "Coating IOR"}, Pin::CoatingIor, 1.5),
        textureInput(Node::m_CoatingBump, {"CoatingBump", "cbm", "Coating bump"}, Pin::CoatingBump),
        textureInput(Node::m_CoatingNormal, {"CoatingNormal", "cnm", "Coating normal"}, Pin::CoatingNormal),
        filmWidthInput(Node::m_FilmWidth, "fwdt"),
        pairedIorInput(Node::m_FilmIOR, {"FilmIor", "fior", "Film IOR"}, Pin::FilmIor, 1.45),
        sheenInputs(Node::m_Sheen, Node::m_SheenRoughness, "shn", "sr"),
        textureInput(Node::m_SheenBump, {"SheenBump", "sbm", "Sheen bump"}, Pin::SheenBump),
        textureInput(Node::m_SheenNormal, {"SheenNormal", "snm", "Sheen normal"}, Pin::SheenNormal),
    };
}

} // namespace

// The nested lists and the single inputs end up in one InputRun, so an input can move between this
// list and the helpers as long as its names, pin and attribute stay the same.
NodeDescription NodeUniversalMaterial::describe()
{
    return withStandardPage(
        {.engineType = Vantor::Type::UniversalMaterial,
         .inputs =
             InputRun{
                 baseInputs(),
                 coatInputs(),
                 dispersionCoefficientInput(m_DispersionCoefficient, "dcoef"),
                 mediumInput(m_Medium),
                 opacityInput(m_Opacity),
                 boolInput(m_FakeShadows, {"FakeShadows", "fsh", "Fake shadows"}, Pin::FakeShadows, false),
                 boolInput(m_AffectAlpha, {"AffectAlpha", "afa", "Affect alpha"}, Pin::AffectAlpha, false),
                 bumpInput(m_Bump, "bm"),
                 normalInput(m_Normal, "nm").connectedOnly(),
                 displacementInput(m_Displacement),
                 smoothInput(m_Smooth),
                 edgeInputs(m_EdgesRounding, m_RoundEdges),
                 emissionInput(m_Emission),
                 matteInput(m_ShadowCatcher),
                 materialLayerInput(m_MaterialLayer),
             },
         .editor = {.storeButton = "Smooth"}},
        "vantorDiffuseMaterial");
}
