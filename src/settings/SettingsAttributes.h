// The attributes of the settings node, reached as NodeVantorSettings::m_Kernel and so on. SettingsTable.cpp says what
// each one is.
#pragma once

#include <maya/MObject.h>

// Holds one static handle per attribute, shared by all settings nodes and null until the node type
// is initialized. The handles also serve as identities: a table row stores the address of its
// handle, create() writes the new attribute through it, and other code recognizes a row by
// comparing addresses. A handle must therefore stay a distinct object and not be copied in place
// of the original.
struct SettingsAttributes {
    // The output is created ahead of the table's rows, which name it as what they affect. The two
    // versions are stamped on a new node, but not while a file is being read.
    static inline MObject m_OutTarget, m_VantorVersion, m_PluginVersion;

    // m_SceneSpecificSettings decides where rows with an option variable are read from, so its
    // value has to be stored before theirs.
    static inline MObject m_FramesToPreCache, m_RenderSelectedOnly, m_DefaultSamplesPerFrame, m_ExportSamplesPerFrame,
        m_SceneSpecificSettings, m_ScaleFactor, m_CamAnimOnly, m_DebugModeAttr, m_MayaApiDebugModeAttr;

    static inline MObject m_UnpackVpakImportResourcesAttr, m_ImageSaveInterval, m_RenderStateSaveThreshold,
        m_RegionFeatherWidth, m_PickFocusModeAttr, m_SubSamplingMode, m_RtxAcceleration, m_ClayMode,
        m_VantorLocalDbPath, m_ImportDbAsVpakMat, m_OOCenable, m_OOClimit, m_OOCheadroom;

    // A change of m_MotionBlurMBdirection that leaves the stored shutter alignment as it was sets
    // nothing off.
    static inline MObject m_MotionBlurShutterPercent, m_MotionBlurSubframeStart, m_MotionBlurSubframeEnd,
        m_MotionBlurMBdirection;

    static inline MObject m_HdrTonemapMode, m_ImgPixelResolution, m_ExrCompression, m_SvCompHd, m_DontSaveBeautyPass;

    static inline MObject m_OccupyAllSlavesForBatch, m_StealDaemons, m_GPU, m_GPUUsePriority, m_GPUForTonemapping,
        m_GPUForDenoising, m_GPUPeer, m_GPUPriority, m_AllGPUs;

    static inline MObject m_Kernel, m_Passes, m_Imager, m_PostProcessor, m_Environment, m_VisibleEnvironment, m_Layer;

    static inline MObject m_MConvTransparencyDefinesSpecularMat, m_MConvRefractionsDefinesSpecularMat,
        m_MConvDiffusePreventsSpecularMat;

    static inline MObject m_DefaultPreviewTexShininess, m_DefaultPreviewTexResolution, m_DefaultPreviewTexSize,
        m_DefaultPreviewTexSpp, m_SwatchesSPP;

    static inline MObject m_IesDefaultShowDistribution, m_IesDefaultShowMaxCandela, m_IesDefaultDrawShaded,
        m_IesDefaultOpacity, m_IesDefaultFontSize;

    static inline MObject m_MayaViewportRenderSize, m_MayaViewportOrnatrixFulHair;

    static inline MObject m_RendInfoShowInMayaViewport, m_RendInfoShowSamples, m_RendInfoShowTime, m_RendInfoShowSpeed,
        m_RendInfoShowNetwork, m_RendInfoShowMemory, m_RendInfoShowTriangles, m_RendInfoShowEmitTriangles,
        m_RendInfoShowEmitInstances, m_RendInfoShowDispTriangles, m_RendInfoShowHair, m_RendInfoShowMeshes,
        m_RendInfoShowVoxels, m_RendInfoShowTextures;

    static inline MObject m_MaxSamplesOverride;
};
