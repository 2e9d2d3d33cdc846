/*
 * Builds the table that ties each extension attribute of a camera to the camera kinds it applies
 * to, the engine pin it feeds and the value to fall back on. Small helpers make the rows of common
 * shapes, the functions of Table return them group by group, and cameraSettings() joins the groups
 * once and hands out a view of the result. The attribute handles are the static members of
 * CameraAttributes, which the rows pass by reference. fallbackValue() then works out a row's
 * fallback from its explicit override or from the attribute's initial value.
 */
#include "translators/camera/CameraSettings.h"

#include "core/PinData.h"

using namespace Ext;
namespace Pin = Vantor::Pin;

namespace {

// One bit for each camera kind, so that a row can name several in one mask. The shift is the value
// of `vntCamType`: ThinLens is 0 and gives 1, Universal is 5 and gives 32.
constexpr unsigned kThinLens = 1 << CameraKind::ThinLens;
constexpr unsigned kPanoramic = 1 << CameraKind::Panoramic;
constexpr unsigned kBaking = 1 << CameraKind::Baking;
constexpr unsigned kOsl = 1 << CameraKind::Osl;
constexpr unsigned kOslBaking = 1 << CameraKind::OslBaking;
constexpr unsigned kUniversal = 1 << CameraKind::Universal;

// The kinds that share the aperture, bokeh and focus rows: 1 | 2 | 32 = 35.
constexpr unsigned kWithLens = kThinLens | kPanoramic | kUniversal;
// The universal camera is not among them, so none of the stereo rows applies to it.
constexpr unsigned kStereo = kThinLens | kPanoramic | kOsl;
constexpr AttributeFlags kKeyableHidden{.keyable = true, .hidden = true};

// The rows of the commonest shapes.

ExtAttribute number(MObject& handle, AttributeNames names, double min, double max, double initial)
{
    // Both limits are hard. A row that needs a soft limit or other flags calls floatAttr itself,
    // as the stereo distance does.
    return floatAttr(handle, std::move(names), {.min = min, .max = max, .initial = initial}, kKeyable);
}

ExtAttribute integer(MObject& handle, AttributeNames names, double min, double max, double initial)
{
    // The limits arrive as doubles because integer and float attributes share one range type.
    return intAttr(handle, std::move(names), {.min = min, .max = max, .initial = initial}, kKeyable);
}

ExtAttribute toggle(MObject& handle, AttributeNames names, bool initial)
{
    return boolAttr(handle, std::move(names), initial, kKeyable);
}

/// An enum whose fields count up from `first`.
ExtAttribute choice(MObject& handle, AttributeNames names, int first, std::initializer_list<const char*> fieldNames,
                    int initial)
{
    // `first` is the value of the first field, and `initial` is a value too, not a position in the
    // list. The aperture shapes start at 1, so the initial 2 selects "Polygonal", the second name.
    // Inserting a name in the middle shifts the values after it, and scenes that stored those
    // would then show another choice.
    EnumFields fields;
    for (const char* name : fieldNames)
        fields.push_back({name, first++});
    return enumAttr(handle, std::move(names), std::move(fields), initial);
}

CameraSetting targetInput(MObject& handle, AttributeNames names, const PinDataKind& kind, Vantor::PinId pin)
{
    // The row keeps the address of `kind`, so that object has to live as long as the table, which
    // is until the program ends. The same object supplies the type id, so what the attribute
    // accepts and what the override refers to can't drift apart.
    return {.attribute = typedAttr(handle, std::move(names), MTypeId(kind.id)), .pin = pin, .overrides = &kind};
}

/// Derived from the attributes only to name them briefly.
struct Table : CameraAttributes {
    using Rows = std::vector<CameraSetting>;

    // Each function returns one group of rows. The names in a row are the long name, the short
    // name and the label. Maya scenes refer to attributes by name, so changing a long or short
    // name cuts existing scenes off from their values, while a label can change freely.
    static Rows panorama();
    static Rows baking();
    static Rows osl();
    static Rows universalProjection();
    static Rows universalOptics();
    static Rows diopter();
    static Rows kind();
    static Rows lens();
    static Rows stereo();
    static Rows focusAndAspect();
    static Rows overrides();
    static Rows legacy();
};

// clang-format off
Table::Rows Table::panorama()
{
    // The two fields of view and the upright switch serve the universal camera as well, which is
    // why universalProjection() has no rows for them. The blackout latitude starts at 90 on a new
    // camera, but fallbackValue() gives 1 for it.
    return {
        {choice(m_PanoModeAttr, {"vntPanType", "oPt", "Panoramic type"}, 0,
                {"Spherical", "Cylindrical", "Cube map", "Cube map (+X)", "Cube map (-X)", "Cube map (+Y)",
                 "Cube map (-Y)", "Cube map (+Z)", "Cube map (-Z)"}, 0),
         kPanoramic, Pin::PanoramaMode},
        {number(m_PanoFovXAttr, {"vntFovX", "oFx", "FOV X"}, 1, 360, 360), kPanoramic | kUniversal, Pin::FovX},
        {number(m_PanoFovYAttr, {"vntFovY", "oFy", "FOV Y"}, 1, 180, 180), kPanoramic | kUniversal, Pin::FovY},
        {toggle(m_PanoKeepUprightAttr, {"vntKeepUpright", "oKur", "Keep upright"}, false),
         kPanoramic | kUniversal, Pin::KeepUpright},
        {.attribute = number(m_PanoBlackoutLatitudeAttr, {"vntBlackoutLat", "oBoL", "Pano blackout latitude"},
                             1, 90, 90),
         .kinds = kPanoramic, .pin = Pin::BlackoutLatitude, .fallback = 1},
    };
}

Table::Rows Table::baking()
{
    // The OSL baking camera shares only the group, UV set, padding and tolerance rows; the others
    // are for the built-in baking camera alone. The UV sets count from 1 to 3, matching the three
    // sets that VantorLoader writes for a mesh. The lower limit of 1e-6 keeps the UV region from
    // shrinking to nothing.
    return {
        {integer(m_BakingCamGroupIdAttr, {"vntBakGroupId", "oBGrId", "Baking group ID"}, 1, 65535, 1),
         kBaking | kOslBaking, Pin::BakingGroupId},
        {integer(m_BakingCamUvSetAttr, {"vntUVset", "oUvS", "UV set"}, 1, 3, 1), kBaking | kOslBaking, Pin::UvSet},
        {toggle(m_BakingCamRevertBakingAttr, {"vntRevBaking", "oRBak", "Revert baking"}, false),
         kBaking, Pin::RevertBaking},
        {integer(m_BakingCamPaddingSizeAttr, {"vntPadding", "oPad", "Padding size"}, 0, 16, 4),
         kBaking | kOslBaking, Pin::Padding},
        {number(m_BakingCamEdgeNoiseToleranceAttr, {"vntTolerance", "oTol", "Edge noise tolerance"}, 0, 1, 0.5),
         kBaking | kOslBaking, Pin::Tolerance},
        {float2Attr(m_BakingCamUvBoxMinAttr, {"vntBakUvBoxMin", "oBubm", "UV region min."}, {}, kKeyable),
         kBaking, Pin::UvBoxMin},
        {float2Attr(m_BakingCamUvBoxSizeAttr, {"vntBakUvBoxSize", "oBubs", "UV region size"},
                    {.min = 1e-6, .initial = 1}, kKeyable),
         kBaking, Pin::UvBoxSize},
        {toggle(m_BakingCamUseBakingPosAttr, {"vntUseBakPosition", "oubps", "Use baking position"}, false),
         kBaking, Pin::UseBakingPosition},
        {toggle(m_BakingCamBackFaceCullingAttr, {"vntCamBfCulling", "oBFcul", "Backface culling"}, true),
         kBaking, Pin::BackfaceCulling},
    };
}

Table::Rows Table::osl()
{
    // The file, the code and the reload switch name no pin and no kinds: they describe the script
    // rather than a value of the camera node. Only the last row feeds a pin, and only for the OSL
    // baking camera.
    return {
        {fileNameAttr(m_FileAttr, {"vntOslFile", "vntoslf", "File"})},
        {stringAttr(m_CodeAttr, {"vntOslCode", "vntoslc", "OSL code"}, kHidden)},
        {boolAttr(m_ReloadFileAttr, {"vntReloadFile", "vntrlf", "Reload file"}, false)},
        {toggle(m_ContinueIfTransparentAttr, {"vntContinueIfTransparent", "oCIT", "Continue if transparent"}, false),
         kOslBaking, Pin::ContinueIfTransparent},
    };
}

Table::Rows Table::universalProjection()
{
    using namespace Vantor::CameraMode;
    // The mode fields carry the engine's own constants instead of counting up, so they go through
    // enumAttr and not choice(). ThinLens here is the engine's camera mode; the camera kind of the
    // same name is always written as CameraKind::ThinLens. The other enums in this group start at
    // 1, so "Circular" is 1 and "Full frame" is 2.
    return {
        // Maya's own switch chooses the orthographic mode.
        {enumAttr(m_UnivModeAttr, {"vntUnivCamMode", "ounCm", "Univ. camera mode"},
                  {{"Thin lens", ThinLens}, {"Fisheye", Fisheye}, {"Equirectangular", Equirectangular},
                   {"Cube map", CubeMap}}, ThinLens),
         kUniversal, Pin::Mode},
        {number(m_UnivFishEyeAngleAttr, {"vntUnivFisheyeAngle", "ounFaa", "Fisheye angle"}, 1, 360, 240),
         kUniversal, Pin::FisheyeAngle},
        {choice(m_UnivFishEyeTypeAttr, {"vntUnivFisheyeType", "ounFat", "Fisheye type"}, 1,
                {"Circular", "Full frame"}, 1),
         kUniversal, Pin::FisheyeType},
        {toggle(m_UnivHardVignetteAttr, {"vntUnivHardVignette", "ounHVg", "Hard vignette"}, true),
         kUniversal, Pin::HardVignette},
        {choice(m_UnivFishEyeProjectionAttr, {"vntUnivFisheyeProjection", "ounFap", "Fisheye projection"}, 1,
                {"Stereographic", "Equidistant", "Equisolid", "Orthographic"}, 1),
         kUniversal, Pin::FisheyeProjection},
        {choice(m_UnivCubeMapLayoutAttr, {"vntUnivCubeMapLayout", "ounCml", "Cubemap layout"}, 1,
                {"6x1", "3x2", "2x3", "1x6"}, 1),
         kUniversal, Pin::CubeMapLayout},
        {toggle(m_UnivEquiAngularCubeMapAttr, {"vntUnivEquiAngularCubeMap", "ounEaCm", "Equi-angular cubemap"}, false),
         kUniversal, Pin::EquiAngularCubeMap},
    };
}

Table::Rows Table::universalOptics()
{
    // The distortion texture and the custom aperture are typed inputs that accept only texture
    // data. Unlike the rows from targetInput(), they set no `overrides`, since they feed pins of
    // the camera itself. Most distortions and aberrations have ranges symmetric about an initial
    // 0, which leaves the image undistorted.
    return {
        {toggle(m_UnivUseDisortionTexAttr, {"vntUnivUseDistortionTex", "ounUdt", "Use distortion texture"}, false),
         kUniversal, Pin::UseDistortionTexture},
        {typedAttr(m_UnivDistortionTexAttr, {"vntUnivDistortionTex", "ounDtex", "Distortion texture"}, DataTexture::id),
         kUniversal, Pin::DistortionTexture},
        {number(m_UnivSphericalDistortionAttr, {"vntUnivSphericalDistortion", "ounSd", "Spherical distortion"},
                0, 1, 0),
         kUniversal, Pin::SphericalDistortion},
        {number(m_UnivBarrelDistortionAttr, {"vntUnivBarrelDistortion", "ounBd", "Barrel distortion"}, -0.5, 0.5, 0),
         kUniversal, Pin::BarrelDistortion},
        {number(m_UnivBarrelDistortionCornersAttr,
                {"vntUnivBarrelDistortionCorners", "ounBdc", "Barrel distortion corners"}, -0.5, 0.5, 0),
         kUniversal, Pin::BarrelDistortionCorners},
        {number(m_UnivSphericalAberrationAttr, {"vntUnivSphericalAberration", "ounSab", "Spherical aberration"},
                -0.2, 0.2, 0),
         kUniversal, Pin::SphericalAberration},
        {number(m_UnivComaAttr, {"vntUnivComa", "ounComa", "Coma"}, -0.25, 0.25, 0), kUniversal, Pin::Coma},
        {number(m_UnivAstigmatismAttr, {"vntUnivAstigmatism", "ounAst", "Astigmatism"}, -1, 1, 0),
         kUniversal, Pin::Astigmatism},
        {number(m_UnivFieldCurvatureAttr, {"vntUnivFieldCurvature", "ounFcur", "Field curvature"}, -1, 1, 0),
         kUniversal, Pin::FieldCurvature},
        {choice(m_UnivApertureShapeAttr, {"vntUnivApertureShape", "ounApShp", "Aperture shape"}, 1,
                {"Circular", "Polygonal", "Notched", "Custom"}, 2),
         kUniversal, Pin::ApertureShape},
        {number(m_UnivCentralObstructionAttr, {"vntUnivCentralObstruction", "ounCobs", "Central obstruction"}, 0, 1, 0),
         kUniversal, Pin::CentralObstruction},
        {number(m_UnivNotchPositionAttr, {"vntUnivNotchPosition", "ounNpos", "Notch position"}, -1, 1, -1),
         kUniversal, Pin::NotchPosition},
        {number(m_UnivNotchScaleAttr, {"vntUnivNotchScale", "ounNscl", "Notch scale"}, 0, 1, 0.5),
         kUniversal, Pin::NotchScale},
        {typedAttr(m_UnivCustomApertureAttr, {"vntUnivCustomAperture", "ounCsAp", "Custom aperture"}, DataTexture::id),
         kUniversal, Pin::CustomAperture},
        {number(m_UnivOpticalVignetteDistanceAttr, {"vntUnivOptVignetteDistance", "ounVgDst", "Opt. vignette dist."},
                -0.5, 0.5, 0),
         kUniversal, Pin::OpticalVignetteDistance},
        {number(m_UnivOpticalVignetteScaleAttr, {"vntUnivOptVignetteScale", "ounVgSc", "Opt. vignette scale"}, 1, 4, 1),
         kUniversal, Pin::OpticalVignetteScale},
    };
}

Table::Rows Table::diopter()
{
    // The translation is a pair within -1 to 1 on both axes, so fallbackValue() takes its Float2
    // branch for it. The focal depth of the diopter is a plain number here, without the
    // `isDistance` mark that the main focal depth carries.
    return {
        {toggle(m_UnivEnableSplitFocusDiopterAttr,
                {"vntUnivEnSplitFocusDiopter", "ounEnSfd", "Enable split-focus diopter"}, false),
         kUniversal, Pin::SplitFocusDiopter},
        {number(m_UnivDiopterFocalDepthAttr, {"vntUnivDiopterFocalDepth", "ounDfdpt", "Diopter focal depth"},
                0.01, 1000, 1.11),
         kUniversal, Pin::DiopterFocalDepth},
        {number(m_UnivDiopterRotationAttr, {"vntUnivDiopterRotation", "ounDrot", "Diopter rotation"}, -360, 360, 0),
         kUniversal, Pin::DiopterRotation},
        {float2Attr(m_UnivDiopterTranslationAttr, {"vntUnivDiopterTranslation", "ounDtrns", "Diopter translation"},
                    {.min = -1, .max = 1}, kKeyable),
         kUniversal, Pin::DiopterTranslation},
        {number(m_UnivDiopterBoundaryWidthAttr, {"vntUnivDiopterBoundaryWidth", "ounDbw", "Diopter bound. width"},
                0, 1, 0.5),
         kUniversal, Pin::DiopterBoundaryWidth},
        {number(m_UnivDiopterBoundaryFalloffAttr,
                {"vntUnivDiopterBoundaryFalloff", "ounDbf", "Diopter bound. falloff"}, 0, 1, 1),
         kUniversal, Pin::DiopterBoundaryFalloff},
        {toggle(m_UnivDiopterShowGuideAttr, {"vntUnivShowDiopterGuide", "ounSdg", "Show diopter guide"}, false),
         kUniversal, Pin::ShowDiopterGuide},
    };
}

Table::Rows Table::kind()
{
    // This attribute selects the camera kind, so it belongs to no kind and feeds no pin. The
    // labels count up from CameraKind::ThinLens and must stay in the order of CameraKind::Id:
    // "OSL" is the fourth label and gets 3, the value of CameraKind::Osl. A new kind goes at the
    // end of both, before Count.
    return {
        {choice(m_CamTypeAttr, {"vntCamType", "rIr", "Vantor camera type"}, CameraKind::ThinLens,
                {"Thin lens", "Panoramic", "Baking", "OSL", "OSL baking", "Universal"}, CameraKind::ThinLens)},
    };
}

Table::Rows Table::lens()
{
    // Bokeh and aperture apply to all kinds with a lens, distortion and perspective correction to
    // the thin lens alone. The side count has a slider that ends at 12, though values up to 100
    // can be typed. A new camera has an aperture of 1, but the fallback is 0, so the two must not
    // be merged.
    return {
        {number(m_BokehRotationAttr, {"vntBokehRot", "oBrt", "Bokeh rotation"}, 0, 1, 0),
         kWithLens, Pin::BokehRotation},
        {number(m_BokehRoundednessAttr, {"vntBokehRound", "oBrn", "Bokeh roundedness"}, 0, 1, 1),
         kWithLens, Pin::BokehRoundedness},
        {intAttr(m_BokehSideCountAttr, {"vntBokehSideCnt", "oBsc", "Bokeh side count"},
                 {.min = 3, .max = 100, .softMax = 12, .initial = 6}, kKeyableHidden),
         kWithLens, Pin::BokehSideCount},
        {.attribute = number(m_ApertureAttr, {"vntAperture", "oAp", "Aperture"}, 0, 100, 1),
         .kinds = kWithLens, .pin = Pin::Aperture, .fallback = 0},
        {number(m_ApertureEdgeAttr, {"vntApertureEdge", "oApE", "Aperture edge"}, 1, 3, 1),
         kWithLens, Pin::ApertureEdge},
        {number(m_DistortionAttr, {"vntDistortion", "oDs", "Distortion"}, 0, 1, 0), kThinLens, Pin::Distortion},
        {toggle(m_PerspCorrectionAttr, {"vntPerspCorr", "oPc", "Persp. correction"}, false),
         kThinLens, Pin::PerspectiveCorrection},
    };
}

Table::Rows Table::stereo()
{
    // The rows differ in their kinds: the stereo mode leaves out the panoramic camera, and the
    // distance falloff is for that camera only. The mode counts from 1 and the output from 0,
    // where 0 is "Disabled". The eye distance has no upper limit beyond the slider's 1, and its
    // fallback of 0.02 differs from the initial 0.065.
    return {
        {choice(m_StereoModeAttr, {"vntStereo", "oSt", "Stereo mode"}, 1, {"off-axis", "parallel"}, 1),
         kThinLens | kOsl, Pin::StereoMode},
        {choice(m_StereoOutputAttr, {"vntStereoOut", "oStO", "Stereo output"}, 0,
                {"Disabled", "Left", "Right", "Side-by-Side", "Anaglyphic", "Over-under"}, 0),
         kStereo, Pin::StereoOutput},
        {.attribute = floatAttr(m_StereoDistanceAttr, {"vntStereoDist", "oStD", "Stereo distance"},
                                {.min = 0, .softMax = 1, .initial = 0.065}, kKeyable),
         .kinds = kStereo, .pin = Pin::StereoDistance, .fallback = 0.02f},
        {number(m_StereoDistanceFalloffAttr, {"vntStereoDistFo", "oSDFo", "Stereo dist. falloff"}, 0.001, 1, 1),
         kPanoramic, Pin::StereoDistanceFalloff},
        {colorAttr(m_StereoLeftFilterColorAttr, {"vntLeftFilter", "oLF", "Left filter"}, {1, 0, 0.812}, kKeyable),
         kStereo, Pin::LeftFilter},
        {colorAttr(m_StereoRightFilterColorAttr, {"vntRightFilter", "oRF", "Right filter"}, {0, 1, 0.188}, kKeyable),
         kStereo, Pin::RightFilter},
        {toggle(m_StereoSwapEyesAttr, {"vntSwapEyes", "oswey", "Swap eyes"}, false), kStereo, Pin::SwapEyes},
    };
}

Table::Rows Table::focusAndAspect()
{
    // Shared by both aspect ratios. The lower limit keeps them above zero, and the limits are
    // reciprocal, so a ratio and its inverse are both allowed: 10 to 1 and 1 to 10.
    const Range aspect{.min = 0.1, .max = 10, .initial = 1};
    // The focal depth is marked as a distance, which sets it apart from plain numbers such as the
    // aspect ratios. Its fallback is 10 while a new camera starts at 1.
    return {
        {.attribute = floatAttr(m_FocalDepthAttr, {"vntFocalDepth", "oFD", "Depth of field"},
                                {.min = 0, .softMax = 1e10, .initial = 1}, kKeyable),
         .kinds = kWithLens, .pin = Pin::FocalDepth, .fallback = 10, .isDistance = true},
        {toggle(m_AutofocusAttr, {"vntAutoFocus", "oAF", "Auto focus"}, true), kWithLens, Pin::Autofocus},
        {floatAttr(m_PixelAspectAttr, {"vntPixelAspect", "oPa", "Pixel aspect ratio"}, aspect),
         kThinLens | kUniversal, Pin::PixelAspect},
        {floatAttr(m_ApertureAspectAttr, {"vntApertureAspect", "oAa", "Aperture aspect ratio"}, aspect),
         kWithLens, Pin::ApertureAspect},
    };
}

Table::Rows Table::overrides()
{
    // Both environment inputs accept the same kind of data, so only the pin tells them apart.
    return {
        targetInput(m_KernelAttr, {"vntKernel", "vntkrn", "Kernel"}, DataKernel::kind, Pin::Kernel),
        targetInput(m_PassesAttr, {"vntPasses", "vntpasses", "Passes"}, DataPasses::kind, Pin::RenderPasses),
        targetInput(m_ImagerAttr, {"vntImager", "vntimager", "Imager"}, DataImager::kind, Pin::Imager),
        targetInput(m_PostProcessorAttr, {"vntPostProcessor", "vntpostproc", "Postprocessor"},
                    DataPostProcessor::kind, Pin::PostProcessor),
        targetInput(m_EnvironmentAttr, {"vntEnvironment", "vntenv", "Environment"},
                    DataEnvironment::kind, Pin::Environment),
        targetInput(m_VisibleEnvironmentAttr, {"vntVisEnvironment", "vntvisenv", "Visible environment"},
                    DataEnvironment::kind, Pin::VisibleEnvironment),
        targetInput(m_LayerAttr, {"vntRenderLayer", "vntrlr", "Render layer"}, DataLayer::kind, Pin::RenderLayer),
    };
}

Table::Rows Table::legacy()
{
    // Neither row names a pin or camera kinds. The near clip depth keeps its distance mark, and
    // both attributes are hidden. Removing a row would leave older scenes with values for an
    // attribute that no longer exists.
    return {
        {.attribute = floatAttr(m_NearClipDepthAttr, {"vntNearClipDepth", "oNcD", "Near clip depth"},
                                {.min = 1e-7, .max = 1e6, .initial = 0.0001}, kKeyableHidden),
         .isDistance = true},
        {floatPairAttr(m_LensShiftAttr, {"vntLensShift", "oLSh", "Lens shift"}, 0, 0, kKeyableHidden)},
    };
}
// clang-format on

} // namespace

// Returns three components whatever the attribute's type, and a scalar uses only the first. The
// stereo distance gives 0.02 from its explicit fallback, while the aperture edge, which has none,
// gives its initial 1.
Vantor::Vec3<float> CameraSetting::fallbackValue() const
{
    const auto initial = [&](int index) { return static_cast<float>(attribute.range.initial[index]); };
    // A pair takes both components from the first initial number and doesn't consult `fallback`.
    // The UV region size, with an initial of 1, gives (1, 1).
    if (attribute.kind == ExtAttribute::Kind::Float2)
        return {initial(0), initial(0)};
    // An explicit fallback replaces the first component only. The left filter color has none, so
    // its initial (1, 0, 0.812) comes back whole.
    return {fallback.value_or(initial(0)), initial(1), initial(2)};
}

std::span<const CameraSetting> cameraSettings()
{
    // Built on the first call and kept, as the initialization of a local static runs once even
    // when several threads arrive together. The braced list calls the group functions from left to
    // right, so the rows come out in the order written here.
    static const Table::Rows all = [] {
        Table::Rows rows;
        for (const Table::Rows& group : {Table::panorama(), Table::baking(), Table::osl(), Table::universalProjection(),
                                         Table::universalOptics(), Table::diopter(), Table::kind(), Table::lens(),
                                         Table::stereo(), Table::focusAndAspect(), Table::overrides(), Table::legacy()})
            rows.insert(rows.end(), group.begin(), group.end());
        return rows;
    }();
    // The vector is const and static, so the span and pointers to its rows stay valid between
    // calls.
    return all;
}
