/*
 * Describes the coats and the layer group as lists of inputs bound to engine pins. Each coat's
 * describe() gathers shared and local input factories into one run and hands it to describeCoat,
 * which adds the engine type and the editor settings. The group bypasses that helper, since its
 * only inputs are those of its layer list. The order within a run is the order of the inputs in
 * the description.
 */
#include "nodes/materials/MaterialLayers.h"

#include "nodes/materials/MaterialInputs.h"

namespace Pin = Vantor::Pin;

namespace {

// The store button names the Opacity attribute, so a coat described through this helper needs an
// opacity input. The run gives up its vector only as an rvalue, hence the std::move.
NodeDescription describeCoat(Vantor::NodeType engineType, InputRun inputs)
{
    return {.engineType = engineType, .inputs = std::move(inputs), .editor = {.storeButton = "Opacity"}};
}

Input specularInput(MObject& attribute)
{
    return rgbTextureInput(attribute, {"Specular", "sp", "Specular"}, Pin::Specular, grey(1));
}

Input brdfModelInput(MObject& attribute, EnumFields models, int initial)
{
    return enumInput(attribute, {"BrdfModel", "brdf", "BRDF Model"}, Pin::BrdfModel, std::move(models), initial);
}

Input affectRoughnessInput(MObject& attribute)
{
    return floatInput(attribute, {"AffectRoughness", "ar", "Affect roughness"}, Pin::AffectRoughness,
                      {.min = 0, .max = 1});
}

// Differs from filmInputs in the names of the index. Scenes store those names, so swapping one
// function for the other would lose saved values.
InputRun coatFilmInputs(MObject& width, MObject& index)
{
    return {filmWidthInput(width), iorInput(index, {"FilmIor", "fior", "Film IOR"}, Pin::FilmIor, 1.45)};
}

// Gives the coats' short names for bump and normal in one place, since neither input has a default
// for them.
InputRun reliefInputs(MObject& bump, MObject& normal)
{
    return {bumpInput(bump, "bm"), normalInput(normal, "nm")};
}

} // namespace

NodeDescription NodeMaterialLayerDiffuse::describe()
{
    InputRun inputs{
        diffuseInput(m_Diffuse, 0.7),
        transmissionInput(m_Transmission),
        brdfModelInput(m_BrdfModel, {{"Vantor", 0}, {"Lambertian", 1}}, 0),
        roughnessInput(m_Roughness, 0),
        reliefInputs(m_Bump, m_Normal),
        opacityInput(m_Opacity),
    };
    return describeCoat(Vantor::Type::DiffuseLayer, std::move(inputs));
}

NodeDescription NodeMaterialLayerMetallic::describe()
{
    InputRun inputs{
        specularInput(m_Specular),
        brdfModelInput(m_BrdfModel, Brdf::modelsUpTo(Brdf::Ward), Brdf::Ggx),
        roughnessInput(m_Roughness, 0),
        anisotropyInputs(m_Anisotropy, m_Rotation, "an"),
        metallicModeInput(m_MetReflectionMode, {"MetReflectionMode", "mrm", "Met. reflection mode"}),
        metalIndexInputs(m_Index, m_Index2, m_Index3),
        coatFilmInputs(m_FilmWidth, m_FilmIOR),
        reliefInputs(m_Bump, m_Normal),
        opacityInput(m_Opacity),
    };
    return describeCoat(Vantor::Type::MetallicLayer, std::move(inputs));
}

NodeDescription NodeMaterialLayerSpecular::describe()
{
    InputRun inputs{
        specularInput(m_Specular),
        transmissionInput(m_Transmission),
        brdfModelInput(m_BrdfModel, Brdf::modelsUpTo(Brdf::Ggx), Brdf::Ggx),
        roughnessInput(m_Roughness, 0),
        affectRoughnessInput(m_AffectRoughness),
        anisotropyInputs(m_Anisotropy, m_Rotation, "an"),
        iorInput(m_IOR, {"Ior", "ior", "IOR"}, Pin::Ior, 1.5),
        textureInput(m_IorMap, {"IorMap", "iorm", "1/IOR map"}, Pin::IorMap),
        coatFilmInputs(m_FilmWidth, m_FilmIOR),
        boolInput(m_ThinLayer, {"ThinLayer", "thinl", "Thin layer"}, Pin::ThinLayer, false),
        reliefInputs(m_Bump, m_Normal),
        dispersionCoefficientInput(m_DispersionCoefficient, "dcf"),
        opacityInput(m_Opacity),
    };
    return describeCoat(Vantor::Type::SpecularLayer, std::move(inputs));
}

NodeDescription NodeMaterialLayerSheen::describe()
{
    InputRun inputs{
        rgbTextureInput(m_Sheen, {"Sheen", "shn", "Sheen"}, Pin::Sheen, grey(1)),
        textureInput(m_Roughness, {"Roughness", "r", "Roughness"}, Pin::SheenRoughness, 0.2),
        affectRoughnessInput(m_AffectRoughness),
        reliefInputs(m_Bump, m_Normal),
        opacityInput(m_Opacity),
    };
    return describeCoat(Vantor::Type::SheenLayer, std::move(inputs));
}

// Takes pins from 0 on, as no fixed input precedes the list. The output and the list elements are
// both material layers, so a group can be put inside another group.
NodeDescription NodeMaterialLayerGroup::describe()
{
    return {.engineType = Vantor::Type::LayerGroup,
            .inputs = layerListInputs(m_MaterialLayer, m_MatLayersList, 0),
            .editor = {.storeButton = "layersList"}};
}
