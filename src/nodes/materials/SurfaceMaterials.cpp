/*
 * Describes the diffuse, glossy, specular and metallic materials, each with a list of inputs and a
 * hand-ordered editor page. SurfaceMaterial supplies what they share: shapeInputs declares the
 * bump, normal, displacement, opacity and smooth inputs, shapeRows places them on the page, and
 * page() adds the closing rows. Inputs and rows are separate lists in different orders, so a new
 * attribute has to be entered in both to be declared and to get a row.
 */
#include "nodes/materials/SurfaceMaterials.h"

namespace Pin = Vantor::Pin;

namespace {

// The caller sets where the list of models ends: Ward for glossy and metallic, Ggx for specular.
// The initial model is Native in each case. This takes the short name "bm", so a node that uses it
// needs another one for bump.
Input brdfModelInput(MObject& attribute, const char* label, Brdf::Model last)
{
    return enumInput(attribute, {"BrdfModel", "bm", label}, Pin::BrdfModel, Brdf::modelsUpTo(last), Brdf::Native);
}

} // namespace

// Short names are parameters because the materials differ: bump is "bm" on the diffuse material,
// which has no BRDF model, and "b" on the other three, where "bm" is the model. Maya ASCII scenes
// write attributes by short name, so changing one would cut saved values off from their attribute.
template <class Node>
InputRun SurfaceMaterial<Node>::shapeInputs(const char* bumpShortName, const char* normalShortName,
                                            const char* displacementShortName)
{
    return {
        bumpInput(m_Bump, bumpShortName),
        normalInput(m_Normal, normalShortName).connectedOnly(),
        displacementInput(m_Displacement, displacementShortName),
        opacityInput(m_Opacity),
        smoothInput(m_Smooth),
    };
}

// Also places m_RoundEdges, which shapeInputs doesn't declare. A material that uses these rows has
// to list edgeInputs too, as the four here do.
template <class Node>
EditorRows SurfaceMaterial<Node>::shapeRows()
{
    return {m_Bump, m_Normal, m_Displacement, m_Opacity, m_Smooth, m_RoundEdges};
}

// Puts the material layer and the common frames after the given rows, so callers leave
// m_MaterialLayer out of theirs but must declare it among their inputs.
template <class Node>
EditorLayout SurfaceMaterial<Node>::page(const EditorRows& rows)
{
    return {.rows = {rows, m_MaterialLayer, NodeMaterial::commonFrames(Node::m_szTypeName)}, .storeButton = "Smooth"};
}

// Transmission is the second input but comes after the shape rows on the page, because the page
// follows its own order. Members of a braced initializer are evaluated in sequence, so the input
// helpers have handled the attributes before page() receives them.
NodeDescription NodeDiffuseMaterial::describe()
{
    return {.engineType = Vantor::Type::DiffuseMaterial,
            .inputs =
                InputRun{
                    diffuseInput(m_Diffuse, 0.4),
                    transmissionInput(m_Transmission),
                    roughnessInput(m_Roughness, 0),
                    shapeInputs("bm", "nm"),
                    edgeInputs(m_EdgesRound, m_RoundEdges),
                    emissionInput(m_Emission),
                    mediumInput(m_Medium),
                    matteInput(m_Matte),
                    materialLayerInput(m_MaterialLayer),
                },
            .editor = page({m_Diffuse, m_Roughness, shapeRows(), m_Transmission, m_Medium, m_Emission, m_Matte})};
}

// The index is a plain float from 0.1 to 8 that starts at 1.3, where the specular material uses
// iorInput. Sheen is declared near the end, but the page shows it right after the anisotropy and
// rotation rows.
NodeDescription NodeGlossyMaterial::describe()
{
    return {.engineType = Vantor::Type::GlossyMaterial,
            .inputs =
                InputRun{
                    diffuseInput(m_Diffuse, 0.4),
                    textureInput(m_Specular, {"Specular", "s", "Specular"}, Pin::Specular, 0.2),
                    roughnessInput(m_Roughness, kPolished),
                    filmInputs(m_FilmWidth, m_FilmIndex),
                    shapeInputs("b", "n"),
                    floatInput(m_Index, {"Index", "idx", "Index"}, Pin::Ior, {.min = 0.1, .max = 8, .initial = 1.3}),
                    edgeInputs(m_EdgesRound, m_RoundEdges),
                    anisotropyInputs(m_Anisotropy, m_Rotation),
                    sheenInputs(m_Sheen, m_SheenRoughness),
                    brdfModelInput(m_BrdfModel, "BRDF Model", Brdf::Ward),
                    materialLayerInput(m_MaterialLayer),
                },
            .editor = page({m_Diffuse, m_Specular, m_BrdfModel, m_Roughness, m_Anisotropy, m_Rotation, m_Sheen,
                            m_SheenRoughness, m_Index, shapeRows(), m_FilmWidth, m_FilmIndex})};
}

// Gives its own short names for displacement and roughness, "dpl" and "rg", where the other three
// materials rely on the helpers' defaults. Dispersion is limited to 0 to 0.1. m_RefratcionAlpha
// appears in scenes as "RefrAlpha", is labelled "Affect alpha" and feeds the AffectAlpha pin, so a
// search for one of these names misses the others.
NodeDescription NodeSpecularMaterial::describe()
{
    return {
        .engineType = Vantor::Type::SpecularMaterial,
        .inputs =
            InputRun{
                rgbTextureInput(m_Reflection, {"Reflection", "rf", "Reflection"}, Pin::Reflection, grey(0.4)),
                textureInput(m_Transmission, {"Transmission", "tr", "Transmission"}, Pin::Transmission, 0.4),
                iorInput(m_Index, {"Index", "i", "Index"}, Pin::Ior, 1.45),
                filmInputs(m_FilmWidth, m_FilmIndex),
                shapeInputs("b", "n", "dpl"),
                boolInput(m_ThinWall, {"ThinWall", "thw", "Thin wall"}, Pin::ThinWall, false),
                edgeInputs(m_EdgesRound, m_RoundEdges),
                roughnessInput(m_Roughness, 0, "rg"),
                floatInput(m_Dispersion, {"Dispersion", "dps", "Dispersion"}, Pin::Dispersion, {.min = 0, .max = 0.1}),
                mediumInput(m_Medium),
                boolInput(m_FakeShadows, {"FakeShadows", "fs", "Fake shadows"}, Pin::FakeShadows, false),
                boolInput(m_RefratcionAlpha, {"RefrAlpha", "ra", "Affect alpha"}, Pin::AffectAlpha, false),
                anisotropyInputs(m_Anisotropy, m_Rotation),
                brdfModelInput(m_BrdfModel, "BRDF Model", Brdf::Ggx),
                materialLayerInput(m_MaterialLayer),
            },
        .editor = page({m_Reflection, m_Transmission, m_BrdfModel, m_Roughness, m_Anisotropy, m_Rotation, m_Index,
                        m_Dispersion, shapeRows(), m_Medium, m_FakeShadows, m_RefratcionAlpha, m_ThinWall, m_FilmWidth,
                        m_FilmIndex})};
}

// Diffuse is an ordinary texture input without an initial value here, unlike the diffuseInput of
// the diffuse and glossy materials, and Specular starts at 1. The metallic mode and the three
// indices are next to each other in both lists, so keep them together when adding rows. The
// specular map is declared near the end but shown right below Specular.
NodeDescription NodeMetallicMaterial::describe()
{
    return {
        .engineType = Vantor::Type::MetallicMaterial,
        .inputs =
            InputRun{
                textureInput(m_Diffuse, {"Diffuse", "df", "Diffuse"}, Pin::Diffuse),
                textureInput(m_Specular, {"Specular", "s", "Specular"}, Pin::Specular, 1),
                roughnessInput(m_Roughness, kPolished),
                filmInputs(m_FilmWidth, m_FilmIndex),
                shapeInputs("b", "n"),
                metallicModeInput(m_MetallicMode, {"MetReflMode", "mrm", "Metallic refl. mode"}).icon("ValInt"),
                metalIndexInputs(m_Index, m_Index2, m_Index3),
                edgeInputs(m_EdgesRound, m_RoundEdges),
                anisotropyInputs(m_Anisotropy, m_Rotation),
                sheenInputs(m_Sheen, m_SheenRoughness),
                brdfModelInput(m_BrdfModel, "BRDF model", Brdf::Ward),
                textureInput(m_SpecularMap, {"SpecularMap", "smp", "Specular map"}, Pin::SpecularMap).storable(false),
                materialLayerInput(m_MaterialLayer),
            },
        .editor = page({m_Diffuse, m_Specular, m_SpecularMap, m_BrdfModel, m_Roughness, m_Anisotropy, m_Rotation,
                        m_Sheen, m_SheenRoughness, m_MetallicMode, m_Index, m_Index2, m_Index3, shapeRows(),
                        m_FilmWidth, m_FilmIndex})};
}
