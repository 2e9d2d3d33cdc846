// The node "vantorKernel": which of the engine's four render kernels is used, and all of their settings.
#pragma once

#include "settings/PipelineNode.h"

class NodeKernel : public Described<NodeKernel, PipelineNode> {
public:
    static constexpr const char* m_szTypeName = "vantorKernel";
    static inline const MTypeId id{0x11A2CC};
    static NodeDescription describe();

    static inline MObject m_OutKernel, m_KernelType, m_MaxSamples, m_FilterSize, m_RayEpsilon, m_AlphaChannel,
        m_AlphaShadow, m_IrradianceMode, m_KeepEnvironment, m_OldVolumeBahavior, m_MaxSubdLevel, m_AdaptiveSampling,
        m_AdaptiveSamplingThreshold, m_AdaptiveSamplingMinSamples, m_AdaptiveSamplingPixelGroup,
        m_AdaptiveSamplingExposure, m_SpecularDepth, m_GlossyDepth, m_DiffuseDepth, m_MaxDiffuseDepth, m_MaxGlossyDepth,
        m_MaxScatterDepth, m_AOdist, m_GImode, m_ExplorationStrength, m_DirectLightImportance, m_MaxRejects,
        m_CausticBlur, m_GIclamp, m_Parallelism, m_PathTermPower, m_CoherentRatio, m_StaticNoise, m_ParallelSamples,
        m_MaxTileSamples, m_MinimizeNetTraffic, m_DeepImageEn, m_MaxDepthSamples, m_DepthTolerance, m_WorkChunkSize,
        m_InfoChannelType, m_AoAlphaShadows, m_Opacity, m_UVset, m_Texture, m_ZDepthMax, m_UVMax, m_MaxSpeed,
        m_SamplingMode, m_BumpNormMap, m_HighlightBackFaces, m_ToonShadowAmbient, m_AiLightEnable, m_AiLightUpdate,
        m_LightIdsAction;
    /// In the order of their mask's bits: the sun, the environment, then the light passes 1 to 8.
    using LightLinks = std::array<MObject, 10>;
    static inline LightLinks m_aLightLinks, m_aLightLinkInverts;

protected:
    MStatus prepareEngineNode(MDataBlock& data) override;
    MStatus sendInputs(MDataBlock& data) override { return exportKernelSettings(data); }

private:
    /// An input, and the kinds of kernel that are sent it.
    struct KernelInput {
        unsigned kinds;
        Input input;
    };

    static const std::vector<KernelInput>& kernelInputs();
    static EditorRows editorRows();

    MStatus exportKernelSettings(MDataBlock& data);
};
