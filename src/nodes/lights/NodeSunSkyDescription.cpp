/*
 * Declares the environment node's attributes with their ranges and start values, and lays out its
 * page in the Attribute Editor. An input that names a pin is sent for all three environment types,
 * while one marked kNotSent needs a line in sendInputs() or sendSun() to reach the engine.
 * describe() builds the first inputs together with the layout, then appends those for the place
 * and the time, and then the rest. PlaceAndTime supplies both the inputs and the rows for its
 * attributes, so the two stay in step.
 */
#include "core/PinData.h"
#include "nodes/lights/NodeSunSky.h"

namespace Pin = Vantor::Pin;

namespace {

// Unlike the other inputs here, these take a destination from the caller, and each caller passes a
// pin. Such a switch needs no line in sendInputs().
Input switchInput(MObject& attribute, AttributeNames names, Destination to, bool initial)
{
    return boolInput(attribute, std::move(names), to, initial).keyable(false);
}

// The attribute has to stay declared, though nothing shows it: when Maya opens an older scene, it
// can restore a value only to an attribute that exists. Without it there would be nothing left to
// convert.
Input old(Input&& input)
{
    return std::move(input).keyable(false).hidden().inert();
}

} // namespace

// An input with no destination here is sent by sendInputs(), for the types that have a pin for it.
NodeDescription NodeSunSky::describe()
{
    const EnumFields types = {{"Texture environment", TextureEnvironment},
                              {"Day light environment", DaylightEnvironment},
                              {"Planetary environment", PlanetaryEnvironment}};
    const EnumFields daylightTypes = {{"Sun direction", SunDirection}, {"Daylight system", DaylightSystem}};
    // The chosen number goes to the DaylightModel pin, so the numbers must stay those the engine
    // knows, whatever the order of the labels. The initial 1 selects the entry "Vantor".
    const EnumFields models = {{"Preetham", 0}, {"Vantor", 1}, {"Nishita", 2}, {"Hosek-Wilkie", 3}};
    // The sky and sunset colors are each used twice below, for the current texture input and for
    // the old color input it replaced, so both start out equal.
    const std::array<double, 3> black{0, 0, 0}, sky{0.05, 0.3, 1}, sunset{0.6, 0.12, 0.02},
        ocean{0.031928, 0.130434, 0.557292};
    // The start value of SunDir, 0, 1, 0, points along the y axis. It stays in force until the
    // user sets a direction or the callback in NodeSunSky.cpp writes one, because Daylight type
    // starts at SunDirection.
    NodeDescription description{
        .output = output<DataEnvironment>(m_OutEnv, {"outEnv", "o", "Environment output"}),
        .inputs =
            {
                floatInput(m_SceneRadius, {"Radius", "rad", "Viewport radius"}, kNotSent,
                           {.min = 0.001, .max = 999, .initial = 5})
                    .hidden()
                    .inert(),
                enumInput(m_Type, {"Type", "t", "Type"}, kNotSent, types, TextureEnvironment).icon("vantorSunSky"),
                textureInput(m_Texture, {"Texture", "tx", "Texture"}, kNotSent, 1),
                textureInput(m_SkyTexture, {"SkyTexture", "stx", "Sky texture"}, kNotSent),
                linkInput<DataMedium>(m_Medium, {"Medium", "md", "Medium"}, Pin::Medium),
                floatInput(m_MediumRadius, {"MedRadius", "mr", "Medium radius"}, Pin::MediumRadius,
                           {.min = 0.0001, .max = 1e10, .initial = 1}),
                floatInput(m_Power, {"Power", "p", "Power"}, Pin::Power, {.min = 0.001, .max = 1000, .initial = 1}),
                switchInput(m_ImportanceSampling, {"ImpSampl", "is", "Importance Sampling"}, Pin::ImportanceSampling,
                            true),
                enumInput(m_DayLightType, {"DaylightType", "dlt", "Daylight type"}, kNotSent, daylightTypes,
                          SunDirection)
                    .icon("vantorSunSky"),
                old(boolInput(m_OldNewModel, {"NewDlModel", "nm", "New model"}, kNotSent, true)),
                enumInput(m_Model, {"DaylightModel", "dlmod", "Daylight model"}, kNotSent, models, 1).icon("ValInt"),
                vectorInput(m_SunDir, {"SunDir", "s", "Sun direction"}, kNotSent, {.initial = {0, 1, 0}})
                    .sampledAs(kDirectionCode),
                floatInput(m_Turbidity, {"Turbidity", "tb", "Turbidity"}, kNotSent,
                           {.min = 2, .max = 15, .initial = 2.4}),
                floatInput(m_NorthOffset, {"NorthOffset", "no", "North offset"}, kNotSent, {.min = -1, .max = 1}),
            },
        .editor = editorLayout(),
        .pushesChanges = false,
    };
    // sendSun() and editorLayout() use placeAndTime() as well, so the attributes are declared,
    // sent and shown from the same six members.
    description.append(placeAndTime().inputs());
    // SkyColorTex and SkyColor are separate attributes with the same label. The first accepts a
    // texture and is sent, and the second only holds the value of an older scene. The sunset color
    // has the same kind of pair, so take care which member a change is meant for.
    description.append({
        rgbTextureInput(m_SkyColor, {"SkyColorTex", "oSct", "Sky color"}, kNotSent, sky),
        rgbTextureInput(m_SunSetColor, {"SunSetColTex", "oSsct", "Sunset color"}, kNotSent, sunset),
        colorInput(m_GroundColor, {"GroundColor", "oGc", "Ground color"}, kNotSent, black)
            .sampledAs(MFnNumericData::k3Float),
        floatInput(m_SunSize, {"SunSize", "Ssz", "Sun Size"}, kNotSent, {.min = 0.1, .max = 30, .initial = 1}),
        floatInput(m_GroundStartAngle, {"GrStartAngle", "Gsa", "Ground start angle"}, kNotSent,
                   {.min = 0, .max = 90, .initial = 90}),
        floatInput(m_GroundBlendAngle, {"GrBlendAngle", "Gba", "Ground blend angle"}, kNotSent,
                   {.min = 1, .max = 90, .initial = 5}),
        floatInput(m_SunIntensity, {"SunIntensity", "si", "Sun intensity"}, kNotSent,
                   {.min = 0, .max = 1000, .initial = 1}),
        switchInput(m_VisEnvBackplate, {"VisBackplate", "vbkp", "Backplate"}, Pin::VisibleAsBackplate, false),
        switchInput(m_VisEnvReflections, {"VisReflections", "vrfl", "Reflections"}, Pin::VisibleInReflections, false),
        switchInput(m_VisEnvRefractions, {"VisRefractions", "vrfr", "Refractions"}, Pin::VisibleInRefractions, false),
        floatInput(m_Altitude, {"PAltitude", "palt", "Altitude"}, kNotSent,
                   {.min = 0.1, .softMax = 10000, .initial = 1}),
        textureInput(m_StarField, {"PStarField", "psfld", "Star field"}, kNotSent),
        rgbTextureInput(m_GroundAlbedo, {"PGroundAlbedo", "pgalb", "Ground albedo"}, kNotSent, ocean),
        textureInput(m_GroundReflection, {"PGroundReflection", "pgrefl", "Ground reflection"}, kNotSent),
        textureInput(m_GroundGlossiness, {"PGroundGlossiness", "pgglos", "Ground glossiness"}, kNotSent),
        rgbTextureInput(m_GroundEmission, {"PGroundEmission", "pgemis", "Ground emission"}, kNotSent, black),
        textureInput(m_GroundNormalMap, {"PGroundNormMap", "pgnmap", "Ground normal map"}, kNotSent),
        textureInput(m_GroundElevation, {"PGroundElevation", "pgelev", "Ground elevation"}, kNotSent),
        old(enumInput(m_Kind, {"Kind", "k", "Kind"}, kNotSent, {{"Main", 0}, {"Visible", 1}}, 0)),
        old(colorInput(m_OldSkyColor, {"SkyColor", "oSc", "Sky color"}, kNotSent, sky)),
        old(colorInput(m_OldSunSetColor, {"SunSetCol", "oSsc", "Sunset color"}, kNotSent, sunset)),
    });
    return description;
}

EditorLayout NodeSunSky::editorLayout()
{
    using enum Frame;
    const EditorRows light = {m_Turbidity, m_Power, m_SunIntensity, m_NorthOffset};
    const EditorRows air = {m_ImportanceSampling, m_Medium, m_MediumRadius};
    // The sky and the planet share these rows, as they do light and air, so an edit here changes
    // both frames. The procedures and the attribute of the map row are plain strings, and a
    // renamed Longitude would go unnoticed by the compiler.
    const EditorRows sun = {
        frame("Sun direction", Expanded, m_SunDir),
        frame("Daylight system", Expanded, {customRow("showMap", "replaceMap", {"Longitude"}), placeAndTime().rows()}),
    };
    // The viewport radius and the inputs wrapped in old() have no row. Medium, power and
    // importance sampling appear in every type's frame, since they are sent for each type.
    return {
        .swatch = Swatch::Vantor,
        .heading = m_Type,
        .rows =
            {
                frame("Texture environment", Collapsed,
                      {m_Texture, m_Medium, m_MediumRadius, m_Power, m_ImportanceSampling}),
                frame("Day light environment", Collapsed,
                      {m_DayLightType, separatorRow(), m_Model, light, m_SkyColor, m_SunSetColor,
                       colorRow("GroundColor"), m_SunSize, m_GroundStartAngle, m_GroundBlendAngle, m_SkyTexture, air,
                       sun}),
                frame("Planetary environment", Collapsed,
                      {m_DayLightType, separatorRow(), light, m_SunSize, m_Altitude, m_StarField, air, m_GroundAlbedo,
                       m_GroundReflection, m_GroundGlossiness, m_GroundEmission, m_GroundNormalMap, m_GroundElevation,
                       sun}),
                frame("Visible environment", Expanded, {m_VisEnvBackplate, m_VisEnvReflections, m_VisEnvRefractions}),
            },
        .suppressesWritable = true,
        .script = "SunSkyMap.mel",
    };
}
