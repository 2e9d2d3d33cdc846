// The extension attributes that the plug-in adds to Maya's cameras. CameraSettings.cpp describes them.
#pragma once

#include <maya/MObject.h>

/// The values of `vntCamType`, which scene files store.
namespace CameraKind {
enum Id : int { ThinLens, Panoramic, Baking, Osl, OslBaking, Universal, Count };
}

struct CameraAttributes {
    static inline MObject m_CamTypeAttr;

    static inline MObject m_PanoModeAttr, m_PanoFovXAttr, m_PanoFovYAttr, m_PanoKeepUprightAttr,
        m_PanoBlackoutLatitudeAttr;

    static inline MObject m_BakingCamGroupIdAttr, m_BakingCamUvSetAttr, m_BakingCamRevertBakingAttr,
        m_BakingCamPaddingSizeAttr, m_BakingCamEdgeNoiseToleranceAttr, m_BakingCamUvBoxMinAttr,
        m_BakingCamUvBoxSizeAttr, m_BakingCamUseBakingPosAttr, m_BakingCamBackFaceCullingAttr;

    // The OSL cameras.
    static inline MObject m_FileAttr, m_CodeAttr, m_ReloadFileAttr, m_ContinueIfTransparentAttr;

    // The universal camera: its projection, distortions, aperture and split-focus diopter.
    static inline MObject m_UnivModeAttr, m_UnivFishEyeAngleAttr, m_UnivFishEyeTypeAttr, m_UnivHardVignetteAttr,
        m_UnivFishEyeProjectionAttr, m_UnivCubeMapLayoutAttr, m_UnivEquiAngularCubeMapAttr;
    static inline MObject m_UnivUseDisortionTexAttr, m_UnivDistortionTexAttr, m_UnivSphericalDistortionAttr,
        m_UnivBarrelDistortionAttr, m_UnivBarrelDistortionCornersAttr, m_UnivSphericalAberrationAttr, m_UnivComaAttr,
        m_UnivAstigmatismAttr, m_UnivFieldCurvatureAttr;
    static inline MObject m_UnivApertureShapeAttr, m_UnivCentralObstructionAttr, m_UnivNotchPositionAttr,
        m_UnivNotchScaleAttr, m_UnivCustomApertureAttr, m_UnivOpticalVignetteDistanceAttr,
        m_UnivOpticalVignetteScaleAttr;
    static inline MObject m_UnivEnableSplitFocusDiopterAttr, m_UnivDiopterFocalDepthAttr, m_UnivDiopterRotationAttr,
        m_UnivDiopterTranslationAttr, m_UnivDiopterBoundaryWidthAttr, m_UnivDiopterBoundaryFalloffAttr,
        m_UnivDiopterShowGuideAttr;

    // The lens.
    static inline MObject m_BokehRotationAttr, m_BokehRoundednessAttr, m_BokehSideCountAttr, m_ApertureAttr,
        m_ApertureEdgeAttr, m_DistortionAttr, m_PerspCorrectionAttr, m_FocalDepthAttr, m_AutofocusAttr,
        m_PixelAspectAttr, m_ApertureAspectAttr;

    static inline MObject m_StereoModeAttr, m_StereoOutputAttr, m_StereoDistanceAttr, m_StereoDistanceFalloffAttr,
        m_StereoLeftFilterColorAttr, m_StereoRightFilterColorAttr, m_StereoSwapEyesAttr;

    /// A node connected to one of these replaces the settings node's input while this camera renders.
    static inline MObject m_KernelAttr, m_PassesAttr, m_ImagerAttr, m_PostProcessorAttr, m_EnvironmentAttr,
        m_VisibleEnvironmentAttr, m_LayerAttr;

    /// Only there so that older scenes load and can be converted.
    static inline MObject m_NearClipDepthAttr, m_LensShiftAttr;
};
