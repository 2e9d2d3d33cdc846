// The renderer: it renders the attached render target progressively on threads of its own. Any thread may call it.
#pragma once

#include "RenderResults.h"

#include <cstddef>

namespace Vantor {

class ApiNode;

enum class ClayMode : int { None, Grey, Color };
enum class RenderPriority : int { Low, Medium, High };
enum class PreviewType : int {
    Flat = 1, ///< the UV square, seen head-on in even light
    Ball = 2, ///< a lit sphere on a transparent background
};

/// "low", "medium" or "high".
const char* toString(RenderPriority priority);

class ApiRenderEngine {
public:
    /// The images are valid during the call only.
    using NewImageCallback = void (*)(const ApiArray<ApiRenderImage>& images, void* user);
    using UpdateCallback = void (*)(std::uint64_t changeLevel, void* user);

    struct PickIntersection {
        float depth = 0; ///< along the view direction, as the camera's focal depth is measured
        Vec3<float> position{};
    };

    /// Starts rendering `target` as the graph stands, also after a pause; null stops. False if it is no render target.
    static bool setRenderTargetNode(ApiNode* target);
    static ApiNode* getRenderTargetNode();

    /// Rises whenever the render starts over or stops. An image of a lower level shows an outdated scene.
    static std::uint64_t getCurrentChangeLevel();

    static void pauseRendering();
    static void continueRendering();
    static bool isRenderingPaused();

    /// What the shutter time is a share of. Like an edit of the graph, it takes effect with the next update.
    static void setFps(float fps);
    static float fps();

    static void setClayMode(ClayMode mode);
    static ClayMode clayMode();

    /// The corners are pixels counted from the top left, and both belong to the region.
    static void setRenderRegion(bool active, Vec2<unsigned> min, Vec2<unsigned> max, unsigned featherWidth);
    static void getRenderRegion(bool& active, Vec2<unsigned>& min, Vec2<unsigned>& max, unsigned& featherWidth);

    /// Finds the surfaces behind a pixel, nearest first, and returns how many it wrote. `oncePerMaterial` leaves out
    /// a surface that has the material of the one before it.
    static unsigned pick(unsigned x, unsigned y, bool oncePerMaterial, PickIntersection* hits, unsigned maxCount);

    // Callbacks run on an engine thread. Replacing one waits for a call in progress, unless it is done from that call.

    /// Receives the asynchronously tone-mapped passes: after the first sample, now and then, and at the end.
    static void setOnNewImageCallback(NewImageCallback callback, void* user);
    /// Called when the engine has taken in a new state of the scene and begins to render it.
    static void setAsyncUpdateCallback(UpdateCallback callback, void* user);

    static void setAsyncTonemapType(TonemapType type);
    static TonemapType asyncTonemapType();

    /// The beauty pass alone until it is set.
    static void setAsyncTonemapRenderPasses(const ApiArray<RenderPassId>& passes);
    /// Unless it is empty, the array must go back to `freeTonemapPasses`.
    static void asyncTonemapRenderPasses(ApiArray<RenderPassId>& passes);
    static void freeTonemapPasses(ApiArray<RenderPassId>& passes);

    /// Every pass of the latest image, with a pitch equal to the width; false while the current render has no image.
    /// The images must go back to `freeRenderImages`.
    static bool synchronousTonemapAllRenderPasses(TonemapType type, ApiArray<ApiRenderImage>& images);
    static void freeRenderImages(ApiArray<ApiRenderImage>& images);

    /// The state turns to `Finished` only after the image callback has returned from the final image.
    static void getRenderResultStatistics(RenderResultStatistics& statistics);
    static void getGeometryStatistics(ApiGeometryStatistics& statistics);
    static void getTexturesStatistics(ApiTextureStatistics& statistics);
    static void getMemoryUsage(unsigned device, ApiDeviceMemoryUsage& usage);

    /// Renders a material, a layer, a texture, an emission or a medium on the calling thread, beside any running
    /// render. `region` is (left, top, right, bottom) in 0..1 of the whole preview and fills `pixels`: RGBA, top row
    /// first, bytes for `Tonemap::Ldr` and floats otherwise. `objectSize` is in metres. False for any other node.
    static bool previewMaterial(const ApiNode* node, Vec2<unsigned> size, Vec4<float> region, unsigned samples,
                                float objectSize, PreviewType type, TonemapType tonemap, void* pixels);

    static unsigned getDeviceCount();
    static const char* getDeviceName(unsigned device);
    /// Ten times the model number.
    static unsigned getDeviceComputeModel(unsigned device);
    static bool deviceCanRender(unsigned device);
    static bool deviceCanTonemap(unsigned device);
    static bool deviceCanDenoise(unsigned device);
    /// Pairs of device indices.
    static std::vector<Vec2<unsigned>> getAvailablePeerToPeerPairs();

    /// False, with nothing changed, if a device or a pair does not exist.
    static bool setDevicesActivity(const unsigned* render, std::size_t renderCount, const unsigned* priority,
                                   std::size_t priorityCount, const unsigned* tonemap, std::size_t tonemapCount,
                                   const unsigned* denoise, std::size_t denoiseCount, const Vec2<unsigned>* peerPairs,
                                   std::size_t peerPairCount);
    static bool isDeviceUsedForRendering(unsigned device);
    static bool isDeviceUsedForTonemapping(unsigned device);
    static bool isDeviceUsedForDenoising(unsigned device);
    static bool deviceUsesPriority(unsigned device);

    static void setRenderPriority(RenderPriority priority);
    static RenderPriority renderPriority();

    static void enableOutOfCore(std::uint64_t limitBytes);
    static void disableOutOfCore();
    static bool outOfCoreEnabled();
    static std::uint64_t outOfCoreLimit();
    static void setGpuHeadroom(std::uint64_t bytes);
    static std::uint64_t gpuHeadroom();

    static void openDeviceSettings();
};

} // namespace Vantor
