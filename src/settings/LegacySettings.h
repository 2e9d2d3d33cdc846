// The attributes that the settings node keeps so that scenes of older versions still load their values. They take no
// part in rendering: the conversion of such a scene copies them to the kernel, passes and render-layer nodes.
#pragma once

#include <maya/MObject.h>

#include <vector>

namespace LegacySettings {

// Kernel settings.
inline MObject m_KernelType, m_MaxSamples, m_FilterSize, m_RayEpsilon, m_AlphaChannel, m_AlphaShadow, m_KeepEnvironment,
    m_AdaptiveSampling, m_AdaptiveSamplingThreshold, m_AdaptiveSamplingMinSamples, m_AdaptiveSamplingPixelGroup,
    m_AdaptiveSamplingExposure, m_SpecularDepth, m_GlossyDepth, m_AOdist, m_GImode, m_DiffuseDepth, m_MaxDiffuseDepth,
    m_MaxGlossyDepth, m_ExplorationStrength, m_DirectLightImportance, m_MaxRejects, m_CausticBlur, m_GIclamp,
    m_Parallelism, m_PathTermPower, m_CoherentRatio, m_StaticNoise, m_ParallelSamples, m_MaxTileSamples,
    m_MinimizeNetTraffic, m_DeepImageEn, m_MaxDepthSamples, m_DepthTolerance, m_WorkChunkSize, m_InfoChannelType,
    m_AoAlphaShadows, m_Opacity, m_UVset, m_Texture, m_ZDepthMax, m_UVMax, m_MaxSpeed, m_SamplingMode, m_BumpNormMap,
    m_HighlightBackFaces;

// Render-pass switches.
inline MObject m_PassNoiseEnable, m_PassEmitEnable, m_PassEnvEnable, m_PassDiffDirectEnable, m_PassDiffIndirEnable,
    m_PassReflDirEnable, m_PassReflIndirEnable, m_PassRefrEnable, m_PassTransmEnable, m_PassSSSEnable,
    m_PassLayerPostProcEnable, m_PassLayerShadowsEnable, m_PassLayerBlackShadowsEnable, m_PassLayerColorShadowsEnable,
    m_PassLayerReflectionsEnable, m_PassLightAmbientEnable, m_PassLightSunlightEnable, m_PassLight1Enable,
    m_PassLight2Enable, m_PassLight3Enable, m_PassLight4Enable, m_PassLight5Enable, m_PassLight6Enable,
    m_PassLight7Enable, m_PassLight8Enable, m_PassDiffuseEnable, m_PassDiffuseFilterEnable, m_PassReflectionEnable,
    m_PassReflectionFilterEnable, m_PassRefractionFilterEnable, m_PassTransmissionFilterEnable,
    m_PassTangentNormalEnable, m_PassBakingGroupIdEnable, m_PassObjLayerColorEnable, m_PassOpacityEnable,
    m_PassRoughnessEnable, m_PassIorEnable, m_PassDiffuseFilterInfoEnable, m_PassReflectionFilterInfoEnable,
    m_PassRefractionFilterInfoEnable, m_PassTransmissionFilterInfoEnable, m_PassShadowEnable, m_PassGeoNormEnable,
    m_PassShadingNormEnable, m_PassVertNormEnable, m_PassPositionEnable, m_PassMatIDEnable, m_PassTangUEnable,
    m_PassWireframeEnable, m_PassObjectIDEnable, m_PassLayerIdEnable, m_PassLayerMaskEnable, m_PassUVcoordEnable,
    m_PassZdepthEnable, m_PassMotionVectorEnable, m_PassAOEnable, m_PassLightPassIdEnable;

// Pass options.
inline MObject m_PassInfoMaxSmp, m_PassInfoChanSamplingMode, m_PassZdepthMax, m_PassUVMax, m_PassAODist, m_PassMaxSpeed,
    m_PassAoAlphaShadows, m_PassCurPass, m_PassIncludeEnvironment, m_PassRaw, m_PassBumpNormal, m_PassOpacity;

// Pass channel names.
inline MObject m_BeautyPassName, m_EmittersPassName, m_DiffusePassName, m_DiffuseDirPassName, m_DiffuseIndirPassName,
    m_DiffuseFilterPassName, m_ReflectionPassName, m_ReflectionDirPassName, m_ReflectionIndirPassName,
    m_ReflectionFilterPassName, m_RefractionPassName, m_RefractionFilterPassName, m_TransmissionPassName,
    m_TransmissionFilterPassName, m_SubsurfScatteringPassName, m_PostProcPassName, m_LightPassIdPassName,
    m_TangentNormalPassName, m_BakingGroupIdPassName, m_ShadowsPassName, m_BlackShadowsPassName, m_ColorShadowsPassName,
    m_GeometricNormalsPassName, m_ShadingNormalsPassName, m_PositionPassName, m_ZdepthPassName, m_MaterialIDPassName,
    m_TextureCoordinatesPassName, m_TangentVectorPassName, m_WireframePassName, m_VertexNormalsPassName,
    m_ObjectIDPassName, m_AmbientOcclusionPassName, m_MotionVectorPassName, m_LayerIdPassName, m_LayerMaskPassName,
    m_LayerReflectionsPassName, m_EnvironmentPassName, m_LightAmbientPassName, m_ObjLayerColorPassName,
    m_LightSunPassName, m_Light1PassName, m_Light2PassName, m_Light3PassName, m_Light4PassName, m_Light5PassName,
    m_Light6PassName, m_Light7PassName, m_Light8PassName, m_OpacityPassName, m_RoughnessPassName, m_IorPassName,
    m_DiffuseFilterInfoPassName, m_ReflectionFilterInfoPassName, m_RefractionFilterInfoPassName,
    m_TransmissionFilterInfoPassName, m_ShadowPassName, m_NoisePassName;

// Render layers and the shutter time.
inline MObject m_LayersEnable, m_CurLayer, m_LayersInvert, m_LayersMode, m_MotionBlurShutterTime;

/// Those whose values belong in the kernel node's attribute of the same long name, and in the passes node's.
std::vector<MObject> kernelValues();
// Both functions return a vector by value, so a caller owns its list and can change it without
// touching the handles above. Those handles are inline variables: every source file that includes
// this header shares one object per name, so an attribute assigned in one file is seen in the
// others. Each starts as a null MObject until an attribute is assigned to it, so a list built
// before then would hold null handles. Since old and new attributes pair up by long name, renaming
// one on either side breaks the pairing and its old value no longer finds its target.
std::vector<MObject> passValues();

} // namespace LegacySettings
