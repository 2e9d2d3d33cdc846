// The render settings that the whole plug-in consults, in place of asking Maya for plug values.
//
// The settings node fills them: scene settings from its attributes, machine-local ones from option variables unless
// `sceneSpecificSettings` is on. Only Maya's main thread writes, and no lock guards them.
#pragma once

#include <maya/MString.h>
#include <vantor/Values.h>

#include <cstdint>

struct SettingsValues {
    /// Where the open shutter lies relative to the frame's time. Scene files store these values.
    enum ShutterAlignment { ShutterAfter, ShutterBefore, ShutterSymmetric };

    bool sceneSpecificSettings = false;
    bool renderSetupEnabled = false; // Maya's Render Setup is in use, not the legacy render layers
    bool interactive = false;
    int framesToPreCache = 0;
    bool renderSelectedOnly = false;
    int defaultSamplesPerFrame = 0;

    // The frames that the engine holds. Without a span the start is the largest double and the end the lowest.
    Vantor::ApiTimeSampling timeSampling;
    double spanStartFrame = 0;
    double spanEndFrame = 0;
    double loadedFrame = 0; // what the span was last built around
    /// Where a batch render stands while the span is loaded: the frame that it was built around, or the whole frame at
    /// which a shutter open before that frame opens. The span may begin a fraction of a frame below it.
    double openingFrame = 0;
    bool timeChangePending = false;

    double scaleFactor = 0; // one scene unit in metres
    bool cameraAnimOnly = false;
    int imageSaveInterval = 0; // in samples
    int swatchesSpp = 0;
    bool verbose = false;
    bool verboseMayaApi = false;
    int pickFocusMode = 0; // what a Render View marquee does: 0 nothing, 1 pick focus, 2 region render
    bool unpackVpakResources = false;
    int regionFeatherWidth = 0;
    MString localDbPath;

    bool oocEnable = false;
    std::uint64_t oocLimitBytes = 0;
    std::uint64_t oocHeadroomBytes = 0;

    float shutterPercent = 0; // of one frame
    int shutterAlignment = ShutterAfter;

    int hdrTonemapMode = 0;     // 0 linear, 1 tonemapped, 2 ACES
    int imgPixelResolution = 0; // 0 32-bit float, 1 16-bit, 2 8-bit
    int exrCompression = 0;     // 1 none, 2 RLE, 3 ZIPS, 4 ZIP, 5 PIZ, 6 PXR24, 7 B44, 8 B44A, 9 DWAA, 10 DWAB
    bool saveCompositeExr = false;
    bool dontSaveBeautyPass = false;

    bool mconvTransparencyDefinesSpecularMat = false;
    bool mconvRefractionsDefinesSpecularMat = false;
    bool mconvDiffusePreventsSpecularMat = false;

    float previewTexShininess = 0;
    int previewTexResolution = 0;
    float previewTexSize = 0; // metres
    int previewTexSpp = 0;

    bool iesShowDistribution = false;
    bool iesShowMaxCandela = false;
    bool iesDrawShaded = false;
    float iesOpacity = 0;
    int iesFontSize = 0;

    int viewportRenderSize = 0; // percent
    bool viewportOrnatrixFullHair = false;

    // The items of the render statistics.
    bool rendInfoShowInMayaViewport = false;
    bool rendInfoShowSamples = false;
    bool rendInfoShowTime = false;
    bool rendInfoShowSpeed = false;
    bool rendInfoShowMemory = false;
    bool rendInfoShowTriangles = false;
    bool rendInfoShowEmitTriangles = false;
    bool rendInfoShowEmitInstances = false;
    bool rendInfoShowDispTriangles = false;
    bool rendInfoShowHair = false;
    bool rendInfoShowMeshes = false;
    bool rendInfoShowVoxels = false;
    bool rendInfoShowTextures = false;
    bool rendInfoShowNetwork = false;

    int maxSamplesOverride = 0; // above 0, it replaces the kernel's maximum samples
    bool exportActive = false;  // live updates then run as they do during a render
};
