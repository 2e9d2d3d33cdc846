// The six cameras.
#include "Rows.h"

namespace engine::types {

namespace {

// Stands apart from the other pose pins because the baking cameras take a position but no target
// and no up vector.
PinSpec positionPin()
{
    return float3Pin(Pin::Position, "position", {0, 0, 0});
}

Pins posePins()
{
    // By default the camera looks from the origin to (0, 0, -1), which is down the negative z axis
    // with y up. The up vector is at a right angle to that direction, so the default pose is well
    // defined.
    return {
        positionPin(),
        float3Pin(Pin::Target, "target", {0, 0, -1}),
        float3Pin(Pin::Up, "up", {0, 1, 0}),
    };
}

/// The field of view is the full horizontal angle in degrees.
Pins viewPins()
{
    // With the default of 45 degrees, the view reaches 22.5 degrees to either side of its axis.
    return {
        floatPin(Pin::Fov, "fov", 45),
        floatPin(Pin::OrthographicWidth, "orthographicWidth", 1),
        float2Pin(Pin::LensShift, "lensShift", 0, 0),
        floatPin(Pin::PixelAspect, "pixelAspect", 1),
    };
}

Pins lensPins()
{
    // The rows hold two pins each and read across, so nearClip is followed by farClip. An aperture
    // of 0 is a pinhole, which keeps everything in focus until a wider one is set.
    return {
        floatPin(Pin::NearClip, "nearClip", 0.0001),      floatPin(Pin::FarClip, "farClip", 1e10),
        boolPin(Pin::Autofocus, "autofocus", true),       floatPin(Pin::FocalDepth, "focalDepth", 10),
        floatPin(Pin::Aperture, "aperture", 0),           floatPin(Pin::ApertureAspect, "apertureAspect", 1),
        floatPin(Pin::ApertureEdge, "apertureEdge", 1),   intPin(Pin::BokehSideCount, "bokehSideCount", 6),
        floatPin(Pin::BokehRotation, "bokehRotation", 0), floatPin(Pin::BokehRoundedness, "bokehRoundedness", 1),
    };
}

Pins stereoPins()
{
    // The output modes count from 0, so the default 0 is "Disabled" and 4 is "Anaglyphic". The two
    // filters add up to white, channel by channel: 1 + 0, 0 + 1 and 0.812 + 0.188. Change them as
    // a pair to keep that.
    return {
        enumPin(Pin::StereoOutput, "stereoOutput",
                counted(0, {"Disabled", "Left", "Right", "Side by side", "Anaglyphic", "Over-under"}), 0),
        floatPin(Pin::StereoDistance, "stereoDistance", 0.02),
        boolPin(Pin::SwapEyes, "swapEyes", false),
        rgbTexturePin(Pin::LeftFilter, "leftFilter", {1, 0, 0.812}),
        rgbTexturePin(Pin::RightFilter, "rightFilter", {0, 1, 0.188}),
    };
}

// Kept out of stereoPins() because the panoramic camera takes those pins without a stereo mode.
PinSpec stereoModePin()
{
    // These modes count from 1, unlike the stereo outputs: 1 is "Off-axis", the default, and 2 is
    // "Parallel".
    return enumPin(Pin::StereoMode, "stereoMode", counted(1, {"Off-axis", "Parallel"}), 1);
}

Pins panoramaPins()
{
    // 360 by 180 degrees covers the full sphere of directions.
    return {
        floatPin(Pin::FovX, "fovX", 360),
        floatPin(Pin::FovY, "fovY", 180),
        boolPin(Pin::KeepUpright, "keepUpright", false),
    };
}

Pins thinLensPins()
{
    // Only the pins that no other group supplies are listed here; the rest come from groups shared
    // with other cameras, where a changed default reaches those cameras too.
    const Pins own{
        boolPin(Pin::Orthographic, "orthographic", false),
        floatPin(Pin::Distortion, "distortion", 0),
        boolPin(Pin::PerspectiveCorrection, "perspectiveCorrection", false),
        stereoModePin(),
    };
    return join({posePins(), viewPins(), lensPins(), own, stereoPins()});
}

Pins panoramicPins()
{
    // The position in the list is the stored value: "Spherical" is 0, "Cube map" is 2, "+X" is 3
    // and "-Z" is 8. Insert a name in the middle and all later values shift.
    const EnumItems modes = counted(0, {"Spherical", "Cylindrical", "Cube map", "+X", "-X", "+Y", "-Y", "+Z", "-Z"});
    const Pins own{
        enumPin(Pin::PanoramaMode, "panoramaMode", modes, 0),
        floatPin(Pin::StereoDistanceFalloff, "stereoDistanceFalloff", 1),
        floatPin(Pin::BlackoutLatitude, "blackoutLatitude", 90),
    };
    // Takes panoramaPins() where the thin lens camera takes viewPins(), so its view is set by two
    // angles and not by fov.
    return join({posePins(), panoramaPins(), lensPins(), own, stereoPins()});
}

// Puts the pins that both baking cameras share before those the caller passes as its own.
Pins bakingPins(Pins own)
{
    const Pins common{
        positionPin(),
        intPin(Pin::BakingGroupId, "bakingGroupId", 1),
        uvSetPin(),
        intPin(Pin::Padding, "padding", 4),
        floatPin(Pin::Tolerance, "edgeNoiseTolerance", 0.5),
    };
    return join({common, own});
}

Pins uvBakingPins()
{
    // The box starts at (0, 0) and measures (1, 1), so it covers the unit square of UV space. A
    // minimum of (1, 0) with the same size would cover u from 1 to 2.
    return bakingPins({
        boolPin(Pin::RevertBaking, "revertBaking", false),
        float2Pin(Pin::UvBoxMin, "uvBoxMin", 0, 0),
        float2Pin(Pin::UvBoxSize, "uvBoxSize", 1, 1),
        boolPin(Pin::UseBakingPosition, "useBakingPosition", false),
        boolPin(Pin::BackfaceCulling, "backfaceCulling", true),
    });
}

Pins universalProjectionPins()
{
    // The modes count up from CameraMode::ThinLens, so the names must stay in the order of that
    // enumeration's values. The other three lists start at 1; in cubeMapLayout, for example, "3x2"
    // is 2.
    return {
        enumPin(Pin::Mode, "mode",
                counted(CameraMode::ThinLens, {"Thin lens", "Orthographic", "Fisheye", "Equirectangular", "Cube map"}),
                CameraMode::ThinLens),
        floatPin(Pin::FisheyeAngle, "fisheyeAngle", 240),
        enumPin(Pin::FisheyeType, "fisheyeType", counted(1, {"Circular", "Full frame"}), 1),
        boolPin(Pin::HardVignette, "hardVignette", true),
        enumPin(Pin::FisheyeProjection, "fisheyeProjection",
                counted(1, {"Stereographic", "Equidistant", "Equisolid", "Orthographic"}), 1),
        enumPin(Pin::CubeMapLayout, "cubeMapLayout", counted(1, {"6x1", "3x2", "2x3", "1x6"}), 1),
        boolPin(Pin::EquiAngularCubeMap, "equiAngularCubeMap", false),
    };
}

Pins universalOpticsPins()
{
    // The shapes count from 1, so the default 2 is "Polygonal" and not "Notched".
    return {
        boolPin(Pin::UseDistortionTexture, "useDistortionTexture", false),
        texturePin(Pin::DistortionTexture, "distortionTexture"),
        floatPin(Pin::SphericalDistortion, "sphericalDistortion", 0),
        floatPin(Pin::BarrelDistortion, "barrelDistortion", 0),
        floatPin(Pin::BarrelDistortionCorners, "barrelDistortionCorners", 0),
        floatPin(Pin::SphericalAberration, "sphericalAberration", 0),
        floatPin(Pin::Coma, "coma", 0),
        floatPin(Pin::Astigmatism, "astigmatism", 0),
        floatPin(Pin::FieldCurvature, "fieldCurvature", 0),
        enumPin(Pin::ApertureShape, "apertureShape", counted(1, {"Circular", "Polygonal", "Notched", "Custom"}), 2),
        floatPin(Pin::CentralObstruction, "centralObstruction", 0),
        floatPin(Pin::NotchPosition, "notchPosition", -1),
        floatPin(Pin::NotchScale, "notchScale", 0.5),
        texturePin(Pin::CustomAperture, "customAperture"),
        floatPin(Pin::OpticalVignetteDistance, "opticalVignetteDistance", 0),
        floatPin(Pin::OpticalVignetteScale, "opticalVignetteScale", 1),
    };
}

Pins diopterPins()
{
    return {
        boolPin(Pin::SplitFocusDiopter, "splitFocusDiopter", false),
        floatPin(Pin::DiopterFocalDepth, "diopterFocalDepth", 1.11),
        floatPin(Pin::DiopterRotation, "diopterRotation", 0),
        float2Pin(Pin::DiopterTranslation, "diopterTranslation", 0, 0),
        floatPin(Pin::DiopterBoundaryWidth, "diopterBoundaryWidth", 0.5),
        floatPin(Pin::DiopterBoundaryFalloff, "diopterBoundaryFalloff", 1),
        boolPin(Pin::ShowDiopterGuide, "showDiopterGuide", false),
    };
}

Pins universalPins()
{
    // Holds both fov and the pair fovX and fovY, which are separate pins with ids of their own.
    // There are no stereo pins, and the projection is chosen by mode where the thin lens camera
    // has its orthographic switch.
    return join({posePins(), viewPins(), panoramaPins(), lensPins(), universalProjectionPins(), universalOpticsPins(),
                 diopterPins()});
}

} // namespace

Nodes cameraNodes()
{
    // The OSL rows go through oslNode() and pass only their fixed pins. A single pin has to be
    // wrapped in Pins before it can be joined with whole groups.
    return {
        {Type::ThinLensCamera, "ThinLensCamera", PinType::Camera, thinLensPins()},
        {Type::PanoramicCamera, "PanoramicCamera", PinType::Camera, panoramicPins()},
        {Type::UniversalCamera, "UniversalCamera", PinType::Camera, universalPins()},
        {Type::BakingCamera, "BakingCamera", PinType::Camera, uvBakingPins()},
        oslNode(Type::OslCamera, "OslCamera", PinType::Camera, join({posePins(), Pins{stereoModePin()}, stereoPins()})),
        oslNode(Type::OslBakingCamera, "OslBakingCamera", PinType::Camera,
                bakingPins({boolPin(Pin::ContinueIfTransparent, "continueIfTransparent", false)})),
    };
}

} // namespace engine::types
