// The light's attributes. None names a destination: NodeLightCompute.cpp sends each to the engine node it belongs to.
#include "core/PinData.h"
#include "nodes/base/FileNode.h"
#include "nodes/lights/Emissions.h"
#include "nodes/lights/NodeLight.h"

namespace {

using L = NodeLight;

// Shorthand that fixes the destination to kNotSent, so the lists below can't give a switch a pin
// by accident. A flag added through it reaches the engine only once the compute code sends it too.
Input flag(MObject& attribute, AttributeNames names, bool initial)
{
    return boolInput(attribute, std::move(names), kNotSent, initial);
}

// Members left out of the braced range take the defaults declared in Range. Rotation, for one,
// names only its bounds of -360 and 360 and no start value.
Input number(MObject& attribute, AttributeNames names, Range range)
{
    return floatInput(attribute, std::move(names), kNotSent, range);
}

// Wraps an input that is already built, so its names, range and start value stay as given and only
// the two marks are added. A named Input must be moved in, since the parameter doesn't bind to an
// lvalue.
Input viewportOnly(Input&& input)
{
    return std::move(input).keyable(false).inert();
}

std::vector<Input> emissionInputs()
{
    // The numbers come from NodeLight's enumerators, not from the position in the list. Maya saves
    // an enum as its number, so the labels can be reordered here, while renumbering the
    // enumerators would change what saved scenes mean.
    const EnumFields colorTypes = {{"Temperature", L::Temperature}, {"Color", L::Color}};
    // Scenes and scripts find an attribute by its first two strings, the long and the short name,
    // so only the third, the label, is free to change: Illumination shows as "Visible on diffuse".
    // Two inputs have the label Opacity, but the number is hidden and has no row in
    // editorLayout(), which lists just the texture.
    return {
        number(L::m_Power, {"Power", "p", "Power"}, {.min = 0.0001, .max = 100000, .initial = 100}),
        enumInput(L::m_ColorType, {"ColorType", "ct", "Color type"}, kNotSent, colorTypes, L::Temperature)
            .icon("vantorLight"),
        number(L::m_Temperature, {"Temperature", "tm", "Temperature"}, {.min = 500, .max = 12000, .initial = 6500}),
        colorInput(L::m_Color, {"Color", "ic", "Color"}, kNotSent, {1, 1, 1}).sampledAs(kColorCode),
        flag(L::m_SurfaceBrightness, {"SurfaceBrightness", "sbr", "Surface brightness"}, false),
        flag(L::m_CastIllumination, {"Illumination", "ill", "Visible on diffuse"}, true),
        flag(L::m_TransparentEmission, {"TranspEmission", "te", "Transparent emission"}, true),
        flag(L::m_DoubleSided, {"DoubleSided", "ds", "Double sided"}, false),
        flag(L::m_VisibleOnSpecular, {"VisibleOnSpecular", "vos", "Visible on specular"}, true),
        flag(L::m_CastShadows, {"CastShadows", "cshdws", "Cast shadows"}, true),
        flag(L::m_Normalize, {"Normalize", "n", "Normalize"}, true),
        number(L::m_Opacity, {"Opacity", "o", "Opacity"}, {.min = 0, .max = 1, .initial = 1}).hidden().inert(),
        textureInput(L::m_OpacityTexture, {"OpacityTexture", "ot", "Opacity"}, kNotSent, 1),
        fileNameInput(L::m_File, {"File", "fl", "File"}).keyable(),
        number(L::m_Efficiency, {"Efficiency", "ef", "Efficiency"}, {.min = 0, .max = 1, .initial = 0.25}),
        number(L::m_Rotation, {"Rotation", "rot", "Rotation"}, {.min = -360, .max = 360}),
        number(L::m_SamplingRate, {"SamplingRate", "sr", "Sampling rate"}, {.min = 0.0001, .max = 10000, .initial = 1}),
    };
}

std::vector<Input> spotInputs()
{
    // Zero is a hard limit, while 100 is a soft one, which in Maya ends the slider without
    // stopping a larger typed value. The argument is the start value, so length(0.08) lets the
    // barn doors begin at 0.08.
    const auto length = [](double initial) { return Range{.min = 0, .softMax = 100, .initial = initial}; };
    const Range angle{.min = -1, .max = 1, .initial = 0.75};
    return {
        linkInput<DataMaterial>(L::m_BarnDoorsMaterial, {"barnDoorsMaterial", "bdmat", "Barn doors material"},
                                kNotSent),
        linkInput<DataMedium>(L::m_LightMedium, {"lightMedium", "lmed", "Light medium"}, kNotSent),
        number(L::m_ThrowDistance, {"throwDistance", "tdist", "Throw distance"}, length(1)),
        number(L::m_ConeWidth, {"coneWidth", "cwdth", "Cone width"}, length(0.5)),
        flag(L::m_EnableBarnDoors, {"enableBarnDoors", "ebd", "Barn doors"}, true),
        number(L::m_BarnDoorsSize, {"barnDoorsSize", "bdsz", "Barn doors size"}, length(0.08)),
        number(L::m_BarnDoor1Angle, {"barnDoor1Angle", "bd1ang", "Door 1 angle"}, angle),
        number(L::m_BarnDoor2Angle, {"barnDoor2Angle", "bd2ang", "Door 2 angle"}, angle),
        number(L::m_BarnDoor3Angle, {"barnDoor3Angle", "bd3ang", "Door 3 angle"}, angle),
        number(L::m_BarnDoor4Angle, {"barnDoor4Angle", "bd4ang", "Door 4 angle"}, angle),
    };
}

// The volume node uses the same long and short names for its layer settings, so a script can
// address both alike. One start value differs: camera visibility is off for a light and on for a
// volume.
std::vector<Input> objectInputs()
{
    // These numbers start at 1, so 0 is no valid choice. The initial 2 makes a new light a movable
    // proxy.
    const EnumFields geometryTypes = {{"Scatter", 1}, {"Movable proxy", 2}, {"Reshapable proxy", 3}};
    const Range sixteenBits{.min = 0, .max = 65535};
    return {
        enumInput(L::m_VntGeomType, {"vntGeomType", "ogt", "Geometry type"}, kNotSent, geometryTypes, 2)
            .hidden()
            .inert(),
        vectorInput(L::m_Size, {"Size", "s", "Size"}, kNotSent, {.min = 0, .max = 1000, .initial = {0.1, 0.1, 0.1}})
            .keyable(false),
        number(L::m_GenVisibility, {"vntGenVis", "ogv", "General visibility"}, {.min = 0, .max = 1, .initial = 1}),
        flag(L::m_CamVisibility, {"vntCamVis", "ocv", "Camera visibility"}, false),
        flag(L::m_ShadowVisibility, {"vntShVis", "osv", "Shadow visibility"}, true),
        intInput(L::m_LayerId, {"vntLayerId", "olid", "Layer ID"}, kNotSent, {.min = 1, .max = 255, .initial = 1}),
        intInput(L::m_BakingGroupId, {"vntBakGrId", "obgid", "Baking group ID"}, kNotSent, sixteenBits),
        intInput(L::m_RandomSeed, {"vntRandomSeed", "orndsd", "Random seed"}, kNotSent, sixteenBits),
        colorInput(L::m_RenderPassColor, {"vntRPassColor", "orlpc", "Layer pass color"}, kNotSent, {0, 0, 0})
            .sampledAs(kColorCode),
        linkInput<DataTransform>(L::m_BakingGroupTransform, {"vntBakGrTransform", "obgt", "Baking group transform"},
                                 kNotSent),
        lightPassInput(L::m_LightPassId, kNotSent),
    };
}

std::vector<Input> iesDisplayInputs()
{
    return {
        viewportOnly(flag(L::m_IesShowDistribution, {"IesShowDistribution", "IesSD", "Show IES distribution"}, true)),
        viewportOnly(
            flag(L::m_IesShowMaxCandela, {"IesShowMaxCandela", "IesSMC", "Show max. candela (VP2.0 only)"}, true)),
        viewportOnly(flag(L::m_IesDrawShaded, {"IesDrawShaded", "IesDs", "Draw shaded"}, true)),
        viewportOnly(number(L::m_IesOpacity, {"IesOpacity", "IesOp", "Opacity"}, {.min = 0, .max = 1})),
        viewportOnly(intInput(L::m_IesFontSize, {"IesFontSize", "IesFs", "Font size"}, kNotSent,
                              {.min = 6, .max = 32, .initial = 6})),
    };
}

} // namespace

// The braces fill the members in order, so editorLayout() runs before the groups are appended. The
// inputs listed here come first in the description, and each group follows as a block.
NodeDescription NodeLight::describe()
{
    const EnumFields shapes = {{"Sphere", Sphere}, {"Plane", Plane}, {"Spotlight", Spot}};
    NodeDescription description{
        .output = output<DataGeo>(m_OutLight, {"outLight", "light", "Light output"}),
        .inputs =
            {
                animatorDataInput(m_ForceAnimAttr),
                linkInput<DataMaterial>(m_EmitterMaterial, {"emitterMaterial", "emmat", "Emitter material"}, kNotSent),
                flag(m_IsOn, {"On", "on", "On/Off"}, true),
                enumInput(m_Geometry, {"Geometry", "g", "Geometry"}, kNotSent, shapes, Sphere).icon("vantorLight"),
            },
        .editor = editorLayout(),
    };
    // The list holds pointers to the functions, not their results, so each group is built when its
    // turn comes. A new group needs the same signature, with no parameters and a vector of Input
    // as the result, or the list no longer has one type.
    for (const auto inputs : {emissionInputs, spotInputs, objectInputs, iesDisplayInputs})
        description.append(inputs());
    return description;
}

// The baking group, its transform and the random seed have no row here, although their inputs
// aren't hidden. The string given to colorRow() must match the attribute's long name, "Color" or
// "vntRPassColor", and the compiler can't check that.
EditorLayout NodeLight::editorLayout()
{
    using enum Frame;
    const EditorRows ies = {
        m_Rotation,
        FileNode::fileRow(FileNode::Kind::Ies),
        frame("IES visualization", Collapsed,
              {m_IesShowDistribution, m_IesDrawShaded, m_IesOpacity, m_IesShowMaxCandela, m_IesFontSize}),
    };
    return {
        .swatch = Swatch::Vantor,
        .rows =
            {
                m_IsOn,
                m_Geometry,
                m_Size,
                m_EmitterMaterial,
                frame("Spot light", Collapsed,
                      {m_BarnDoorsMaterial, m_LightMedium, m_ThrowDistance, m_ConeWidth, m_EnableBarnDoors,
                       m_BarnDoorsSize, m_BarnDoor1Angle, m_BarnDoor2Angle, m_BarnDoor3Angle, m_BarnDoor4Angle}),
                frame("Simplified emitter mat. setup", Collapsed,
                      {m_Power, separatorRow(), m_ColorType, m_Temperature, colorRow("Color"), separatorRow(),
                       m_Normalize, m_SurfaceBrightness, m_CastIllumination, m_TransparentEmission, m_DoubleSided,
                       m_VisibleOnSpecular, m_CastShadows, m_Efficiency, m_SamplingRate, m_OpacityTexture,
                       separatorRow(), frame("IES", Collapsed, ies)}),
                frame("Visibility", Collapsed,
                      {m_GenVisibility, m_CamVisibility, m_ShadowVisibility, m_LayerId, colorRow("vntRPassColor"),
                       m_LightPassId}),
            },
        .suppressesWritable = true,
    };
}
