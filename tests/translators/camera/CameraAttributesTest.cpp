// Holds the camera's attributes against the raw names and numbers that scene files and the engine use.
#include "translators/camera/CameraFixture.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnEnumAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MNodeClass.h>

#include <sstream>

using namespace Vantor;

namespace {

// One attribute of the camera as scenes and the engine see it. A row without kinds is held only
// against its names, flags, limits and default; a row with kinds is also sent to the engine.
struct Row {
    std::string name, shortName, label;
    // The letters must stand in the order K, S, H, because the test builds its own string in that
    // order and compares the whole.
    std::string flags; // Keyable, Storable, Hidden
    // One number per component, so a colour has three. Where it is empty, the default is not read
    // back.
    std::vector<double> initial;
    /// "min..max", then the soft range if there is one; or an enum's fields.
    std::string limits;
    // The raw number is cast to PinId when the pin is read. It stays 0 in rows without kinds,
    // which never get that far.
    unsigned pin = 0;
    // One digit per kind, so "015" stands for kinds 0, 1 and 5. The test looks for the digit
    // anywhere in the string, which works only while every kind has a single digit.
    std::string kinds; // the values of vntCamType that send it
};

// The rows stand in the order in which listAttr gives the attributes, because the first test
// compares both lists in sequence. A new attribute needs its row at the matching place. Two rows
// may share a pin number if their kinds differ, as 261 does for kinds 2 and 4.
const Row kRows[] = {
    {"vntSampPerFrame", "ospf", "Samples per frame", "KS", {0}, "0..60"},
    {"vntAnimData", "oandt", "Animator data", "S", {1}, "0..2"},
    {"vntPanType",
     "oPt",
     "Panoramic type",
     "S",
     {0},
     "Spherical=0:Cylindrical=1:Cube map=2:Cube map (+X)=3:Cube map (-X)=4:Cube map (+Y)=5:Cube map (-Y)=6:Cube map (+Z)=7:Cube map (-Z)=8",
     20,
     "1"},
    {"vntFovX", "oFx", "FOV X", "KS", {360}, "1..360", 54, "15"},
    {"vntFovY", "oFy", "FOV Y", "KS", {180}, "1..180", 55, "15"},
    {"vntKeepUpright", "oKur", "Keep upright", "KS", {0}, "", 87, "15"},
    {"vntBlackoutLat", "oBoL", "Pano blackout latitude", "KS", {90}, "1..90", 226, "1"},
    {"vntBakGroupId", "oBGrId", "Baking group ID", "KS", {1}, "1..65535", 262, "24"},
    {"vntUVset", "oUvS", "UV set", "KS", {1}, "1..3", 249, "24"},
    {"vntRevBaking", "oRBak", "Revert baking", "KS", {0}, "", 261, "2"},
    {"vntPadding", "oPad", "Padding size", "KS", {4}, "0..16", 272, "24"},
    {"vntTolerance", "oTol", "Edge noise tolerance", "KS", {0.5}, "0..1", 242, "24"},
    {"vntBakUvBoxMin", "oBubm", "UV region min.", "KS", {0, 0}, "", 288, "2"},
    {"vntBakUvBoxSize", "oBubs", "UV region size", "KS", {1, 1}, "1e-06..", 289, "2"},
    {"vntUseBakPosition", "oubps", "Use baking position", "KS", {0}, "", 260, "2"},
    {"vntCamBfCulling", "oBFcul", "Backface culling", "KS", {1}, "", 259, "2"},
    {"vntOslFile", "vntoslf", "File", "S", {}, ""},
    {"vntOslCode", "vntoslc", "OSL code", "SH", {}, ""},
    {"vntReloadFile", "vntrlf", "Reload file", "S", {0}, ""},
    {"vntContinueIfTransparent", "oCIT", "Continue if transparent", "KS", {0}, "", 261, "4"},
    {"vntUnivCamMode",
     "ounCm",
     "Univ. camera mode",
     "S",
     {1},
     "Thin lens=1:Fisheye=3:Equirectangular=4:Cube map=5",
     324,
     "5"},
    {"vntUnivFisheyeAngle", "ounFaa", "Fisheye angle", "KS", {240}, "1..360", 533, "5"},
    {"vntUnivFisheyeType", "ounFat", "Fisheye type", "S", {1}, "Circular=1:Full frame=2", 534, "5"},
    {"vntUnivHardVignette", "ounHVg", "Hard vignette", "KS", {1}, "", 535, "5"},
    {"vntUnivFisheyeProjection",
     "ounFap",
     "Fisheye projection",
     "S",
     {1},
     "Stereographic=1:Equidistant=2:Equisolid=3:Orthographic=4",
     536,
     "5"},
    {"vntUnivCubeMapLayout", "ounCml", "Cubemap layout", "S", {1}, "6x1=1:3x2=2:2x3=3:1x6=4", 537, "5"},
    {"vntUnivEquiAngularCubeMap", "ounEaCm", "Equi-angular cubemap", "KS", {0}, "", 538, "5"},
    {"vntUnivUseDistortionTex", "ounUdt", "Use distortion texture", "KS", {0}, "", 539, "5"},
    {"vntUnivDistortionTex", "ounDtex", "Distortion texture", "", {}, ""},
    {"vntUnivSphericalDistortion", "ounSd", "Spherical distortion", "KS", {0}, "0..1", 541, "5"},
    {"vntUnivBarrelDistortion", "ounBd", "Barrel distortion", "KS", {0}, "-0.5..0.5", 542, "5"},
    {"vntUnivBarrelDistortionCorners", "ounBdc", "Barrel distortion corners", "KS", {0}, "-0.5..0.5", 543, "5"},
    {"vntUnivSphericalAberration", "ounSab", "Spherical aberration", "KS", {0}, "-0.2..0.2", 544, "5"},
    {"vntUnivComa", "ounComa", "Coma", "KS", {0}, "-0.25..0.25", 545, "5"},
    {"vntUnivAstigmatism", "ounAst", "Astigmatism", "KS", {0}, "-1..1", 546, "5"},
    {"vntUnivFieldCurvature", "ounFcur", "Field curvature", "KS", {0}, "-1..1", 547, "5"},
    {"vntUnivApertureShape",
     "ounApShp",
     "Aperture shape",
     "S",
     {2},
     "Circular=1:Polygonal=2:Notched=3:Custom=4",
     548,
     "5"},
    {"vntUnivCentralObstruction", "ounCobs", "Central obstruction", "KS", {0}, "0..1", 549, "5"},
    {"vntUnivNotchPosition", "ounNpos", "Notch position", "KS", {-1}, "-1..1", 550, "5"},
    {"vntUnivNotchScale", "ounNscl", "Notch scale", "KS", {0.5}, "0..1", 551, "5"},
    {"vntUnivCustomAperture", "ounCsAp", "Custom aperture", "", {}, ""},
    {"vntUnivOptVignetteDistance", "ounVgDst", "Opt. vignette dist.", "KS", {0}, "-0.5..0.5", 553, "5"},
    {"vntUnivOptVignetteScale", "ounVgSc", "Opt. vignette scale", "KS", {1}, "1..4", 554, "5"},
    {"vntUnivEnSplitFocusDiopter", "ounEnSfd", "Enable split-focus diopter", "KS", {0}, "", 555, "5"},
    {"vntUnivDiopterFocalDepth", "ounDfdpt", "Diopter focal depth", "KS", {1.11}, "0.01..1000", 556, "5"},
    {"vntUnivDiopterRotation", "ounDrot", "Diopter rotation", "KS", {0}, "-360..360", 557, "5"},
    {"vntUnivDiopterTranslation", "ounDtrns", "Diopter translation", "KS", {0, 0}, "-1..1", 558, "5"},
    {"vntUnivDiopterBoundaryWidth", "ounDbw", "Diopter bound. width", "KS", {0.5}, "0..1", 559, "5"},
    {"vntUnivDiopterBoundaryFalloff", "ounDbf", "Diopter bound. falloff", "KS", {1}, "0..1", 560, "5"},
    {"vntUnivShowDiopterGuide", "ounSdg", "Show diopter guide", "KS", {0}, "", 561, "5"},
    {"vntCamType",
     "rIr",
     "Vantor camera type",
     "S",
     {0},
     "Thin lens=0:Panoramic=1:Baking=2:OSL=3:OSL baking=4:Universal=5"},
    {"vntBokehRot", "oBrt", "Bokeh rotation", "KS", {0}, "0..1", 333, "015"},
    {"vntBokehRound", "oBrn", "Bokeh roundedness", "KS", {1}, "0..1", 334, "015"},
    {"vntBokehSideCnt", "oBsc", "Bokeh side count", "KSH", {6}, "3..100 3..12", 335, "015"},
    {"vntAperture", "oAp", "Aperture", "KS", {1}, "0..100", 8, "015"},
    {"vntApertureEdge", "oApE", "Aperture edge", "KS", {1}, "1..3", 10, "015"},
    {"vntDistortion", "oDs", "Distortion", "KS", {0}, "0..1", 35, "0"},
    {"vntPerspCorr", "oPc", "Persp. correction", "KS", {0}, "", 130, "0"},
    {"vntStereo", "oSt", "Stereo mode", "S", {1}, "off-axis=1:parallel=2", 227, "03"},
    {"vntStereoOut",
     "oStO",
     "Stereo output",
     "S",
     {0},
     "Disabled=0:Left=1:Right=2:Side-by-Side=3:Anaglyphic=4:Over-under=5",
     228,
     "013"},
    {"vntStereoDist", "oStD", "Stereo distance", "KS", {0.065}, "0.. 0..1", 224, "013"},
    {"vntStereoDistFo", "oSDFo", "Stereo dist. falloff", "KS", {1}, "0.001..1", 225, "1"},
    {"vntLeftFilter", "oLF", "Left filter", "KS", {1, 0, 0.812}, "", 93, "013"},
    {"vntRightFilter", "oRF", "Right filter", "KS", {0, 1, 0.188}, "", 200, "013"},
    {"vntSwapEyes", "oswey", "Swap eyes", "KS", {0}, "", 316, "013"},
    {"vntFocalDepth", "oFD", "Depth of field", "KS", {100}, "0.. 0..1e+10", 51, "015"},
    {"vntAutoFocus", "oAF", "Auto focus", "KS", {1}, "", 12, "015"},
    {"vntPixelAspect", "oPa", "Pixel aspect ratio", "S", {1}, "0.1..10", 132, "05"},
    {"vntApertureAspect", "oAa", "Aperture aspect ratio", "S", {1}, "0.1..10", 9, "015"},
    {"vntKernel", "vntkrn", "Kernel", "", {}, ""},
    {"vntPasses", "vntpasses", "Passes", "", {}, ""},
    {"vntImager", "vntimager", "Imager", "", {}, ""},
    {"vntPostProcessor", "vntpostproc", "Postprocessor", "", {}, ""},
    {"vntEnvironment", "vntenv", "Environment", "", {}, ""},
    {"vntVisEnvironment", "vntvisenv", "Visible environment", "", {}, ""},
    {"vntRenderLayer", "vntrlr", "Render layer", "", {}, ""},
    {"vntNearClipDepth", "oNcD", "Near clip depth", "KSH", {0.01}, "1e-07..1e+06"},
    {"vntLensShift", "oLSh", "Lens shift", "KSH", {0, 0}, ""},
};

// Spells the limits of a live attribute exactly as Row::limits does, so that both can be compared
// as text. An attribute that is neither an enum nor a number gives an empty string.
std::string limitsOf(const MObject& attribute)
{
    // The stream's default format keeps six significant digits, which is why the table says 1e-06
    // and 1e+06 and not 0.000001 and 1000000.
    std::ostringstream text;
    if (attribute.hasFn(MFn::kEnumAttribute)) {
        MStatus status;
        // An enum's fields are found by trying each number from 0 to 9, so a field numbered 10 or
        // more would go unnoticed. The highest in the table is 8.
        for (short value = 0; value < 10; ++value) {
            const MString field = MFnEnumAttribute(attribute).fieldName(value, &status);
            // Numbers without a field fail and are left out, which allows gaps: vntUnivCamMode
            // gives 1, 3, 4 and 5. The colon is written only once something stands before it.
            if (status)
                text << (text.tellp() > 0 ? ":" : "") << field.asChar() << "=" << value;
        }
    } else if (attribute.hasFn(MFn::kNumericAttribute)) {
        const MFnNumericAttribute number(attribute);
        double min = 0, max = 0, softMax = 0;
        // The dots belong to the minimum, so an attribute without a maximum ends in them, as in
        // "1e-06..".
        if (number.hasMin() && number.getMin(min))
            text << min << "..";
        if (number.hasMax() && number.getMax(max))
            text << max;
        // The soft range repeats the hard minimum and does not ask for a soft one. With a minimum
        // of 0, no maximum and a soft maximum of 1 the text is "0.. 0..1".
        if (number.hasSoftMax() && number.getSoftMax(softMax))
            text << " " << min << ".." << softMax;
    }
    return text.str();
}

// Reads a pin as floats whatever its type, so that one comparison serves all rows. The type is
// asked of the node, because the table holds only the pin's number.
std::vector<float> pinValue(const ApiNode& node, unsigned id, std::size_t components)
{
    const auto pin = static_cast<PinId>(id);
    const NodePinType type = node.pinType(pin);
    if (type == PinType::Bool)
        return {node.getPinBool(pin) ? 1.0f : 0.0f};
    if (type == PinType::Int || type == PinType::Enum)
        return {static_cast<float>(node.getPinInt(pin))};
    // The remaining pins are read as three floats and cut to the number of components the
    // attribute has, so the unused ones do not take part in the comparison.
    const Vec3<float> value = node.getPinFloat3(pin);
    std::vector<float> values{value.x, value.y, value.z};
    values.resize(components);
    return values;
}

/// A legal value other than the default.
std::vector<double> changedValue(const Row& row)
{
    // Only an enum's limits contain "=". The last field's number is taken: "Circular=1:Full
    // frame=2" gives 2. This needs a default that is not the last field, or nothing would change.
    if (row.limits.find('=') != std::string::npos) {
        const double last = std::stod(row.limits.substr(row.limits.rfind('=') + 1));
        return {last};
    }
    // These fractions are exact in binary, differ from the defaults of the rows that use them and
    // lie within the limits those rows have.
    if (row.initial.size() > 1)
        return row.initial.size() == 2 ? std::vector{0.25, 0.75} : std::vector{0.25, 0.5, 0.75};
    // A single value without limits is a switch here, so 1 minus the default flips it. Rows with
    // an empty default must not come this far, as there is no first element to read.
    if (row.limits.empty())
        return {1 - row.initial[0]};
    // The conversion stops at the first character that cannot continue a number, so "1..360" gives
    // 1 and "-0.5..0.5" gives -0.5.
    const double min = std::stod(row.limits);
    // The minimum serves unless it is the default itself; then the number after the first dots is
    // used. For "1..360" with default 360 the result is 1, for "1..4" with default 1 it is 4. A
    // row that starts at its minimum therefore needs a maximum.
    return {min != row.initial[0] ? min : std::stod(row.limits.substr(row.limits.find("..") + 2))};
}

using CameraAttributeSet = CameraFixture;

// Goes through the table row by row, then compares the whole list of names the other way round, so
// that an attribute without a row fails as well.
TEST_F(CameraAttributeSet, HaveTheNamesDefaultsAndLimitsThatScenesRelyOn)
{
    // Names, flags and limits are read from the node class; the label and the default are asked of
    // shotShape by command.
    const MNodeClass cameraClass("camera");
    Strings names;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        names.push_back(row.name);
        const MObject object = cameraClass.attribute(row.name.c_str());
        const MFnAttribute attribute(object);
        EXPECT_EQ(attribute.shortName().asChar(), row.shortName);
        EXPECT_EQ(melString("attributeQuery -node shotShape -niceName " + row.name), row.label);
        EXPECT_EQ(std::string(attribute.isKeyable() ? "K" : "") + (attribute.isStorable() ? "S" : "") +
                      (attribute.isHidden() ? "H" : ""),
                  row.flags);
        EXPECT_EQ(limitsOf(object), row.limits);
        // An empty default marks attributes such as strings and links to other nodes, whose value
        // is not a list of numbers.
        if (!row.initial.empty()) {
            // Compared at float precision, since defaults such as 0.065 have no exact binary form.
            EXPECT_THAT(melNumbers("getAttr shotShape." + row.name),
                        testing::Pointwise(testing::FloatEq(), row.initial));
        }
    }

    Strings actual = melStrings("listAttr shotShape");
    // Maya's own attributes go, and so do the children of compound ones, which have a parent and
    // no row of their own.
    std::erase_if(actual, [&](const std::string& name) {
        return !name.starts_with("vnt") || !MFnAttribute(cameraClass.attribute(name.c_str())).parent().isNull();
    });
    // Order counts here, so a moved attribute fails just like a missing or an extra one.
    EXPECT_EQ(actual, names);
}

// The defaults are numbers in the linear unit that holds while the plug-in loads. The unit must
// therefore be set before loadPlugin, and the host is restarted first to load it afresh.
TEST_F(CameraAttributeSet, DistanceDefaultsFollowTheUnitAtLoad)
{
    unloadPlugin();
    restartHost();
    mel("currentUnit -linear foot");
    loadPlugin();
    mel("currentUnit -linear cm; createNode camera -n shotShape");
    // 100 cm are 100 / 30.48 = 3.28084 feet. That number stays as it is when the unit goes back to
    // centimetres before the node is created. The near clip follows in the same way from 0.01.
    EXPECT_FLOAT_EQ(melNumber("getAttr shotShape.vntFocalDepth"), 3.28084f);
    EXPECT_FLOAT_EQ(melNumber("getAttr shotShape.vntNearClipDepth"), 0.000328084f);
}

TEST_F(CameraAttributeSet, EachReachesItsPinOnEveryKindThatUsesIt)
{
    // Indexed by the value of vntCamType, with raw numbers so that a changed constant in a header
    // cannot hide a mismatch.
    constexpr unsigned engineTypes[] = {13, 62, 94, 126, 128, 157};
    startIpr();
    for (int kind = 0; kind < 6; ++kind) {
        edit("setAttr shotShape.vntCamType " + std::to_string(kind));
        // The test stops here on a wrong type, because the pins read below belong to this type of
        // camera.
        ASSERT_EQ(camera().type(), engineTypes[kind]);
        for (const Row& row : kRows) {
            if (row.kinds.find(std::to_string(kind)) == std::string::npos)
                continue;
            // The changed value goes first, because a pin that is never written may already hold
            // the default. Sending the default afterwards checks the way back and leaves the
            // camera as it was for the next row.
            for (const std::vector<double>& value : {changedValue(row), row.initial}) {
                // Components are appended with spaces, so a pair becomes "setAttr
                // shotShape.vntBakUvBoxMin 0.25 0.75".
                std::ostringstream command;
                command << "setAttr shotShape." << row.name;
                for (const double component : value)
                    command << " " << component;
                edit(command.str());
                // The pin must hold the very number that was set, so a stray conversion or an enum
                // shifted by one shows up.
                EXPECT_THAT(pinValue(camera(), row.pin, value.size()), testing::Pointwise(testing::FloatEq(), value))
                    << command.str() << " on kind " << kind;
            }
        }
    }
}

} // namespace
