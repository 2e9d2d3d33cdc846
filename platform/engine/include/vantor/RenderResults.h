// The records in which the renderer hands out images and figures.
#pragma once

#include "Ids.h"
#include "Values.h"

#include <cstdint>
#include <vector>

namespace Vantor {

namespace Tonemap {
enum Id : int {
    Ldr = 0,       ///< 8 bits a channel, through the imager
    Hdr = 1,       ///< floats, through the imager
    HdrLinear = 2, ///< floats, the light as rendered
    HdrAces = 3,   ///< floats, the light as rendered in ACES 2065-1
};
}
using TonemapType = Tonemap::Id;

enum class ImageType : int { LdrRgba, LdrMono, HdrRgba, HdrMono, LdrMonoAlpha, HdrMonoAlpha };

constexpr bool isHdr(ImageType type)
{
    return type == ImageType::HdrRgba || type == ImageType::HdrMono || type == ImageType::HdrMonoAlpha;
}

constexpr unsigned channelCount(ImageType type)
{
    if (type == ImageType::LdrRgba || type == ImageType::HdrRgba)
        return 4;
    return type == ImageType::LdrMono || type == ImageType::HdrMono ? 1 : 2;
}

struct ApiRenderImage {
    ImageType type = ImageType::LdrRgba;
    Vec2<unsigned> size{};
    unsigned pitch = 0;           ///< pixels from one row to the next
    const void* pixels = nullptr; ///< bytes or floats, top row first
    RenderPassId passId = Pass::Beauty;
    float samplesPerPixel = 0;
    float regionSamplesPerPixel = 0; ///< within the render region; 0 when there is none
    float maxSamplesPerPixel = 0;
    float samplesPerSecond = 0;
    float renderTime = 0; ///< seconds
    std::uint64_t changeLevel = 0;
    bool hasAlpha = false;
    bool premultipliedAlpha = false;
    bool skipImagePlane = false; ///< The image holds data, which must not be composited over a backdrop.
};

enum class RenderState : int { Stopped, WaitingForData, Rendering, Paused, Finished };

struct RenderResultStatistics {
    bool isHdr = false; ///< of the asynchronous tone-map type
    bool hasAlpha = false;
    bool premultipliedAlpha = false;
    bool skipImagePlane = false;
    std::uint64_t changeLevel = 0;
    Vec2<unsigned> size{};
    unsigned samples = 0;
    unsigned maxSamples = 0;
    RenderState state = RenderState::Stopped;
    double renderTime = 0; ///< seconds
    std::vector<RenderPassId> passes;

    /// Whether `pass` is being rendered and has reached its target.
    bool finished(RenderPassId pass) const;
};

struct ApiTextureStatistics {
    std::uint32_t rgb32 = 0;
    std::uint32_t rgb64 = 0;
    std::uint32_t gray8 = 0;
    std::uint32_t gray16 = 0;
};

/// Bytes.
struct ApiDeviceMemoryUsage {
    std::uint64_t used = 0;
    std::uint64_t free = 0;
    std::uint64_t total = 0;
    std::uint64_t outOfCore = 0;
    std::uint64_t peerToPeer = 0;
};

struct ApiGeometryStatistics {
    std::uint32_t triangles = 0; ///< of each mesh once, however often it is placed
    std::uint32_t displacedTriangles = 0;
    std::uint32_t hair = 0;
    std::uint32_t voxels = 0;
    std::uint32_t meshes = 0; ///< one for each placement of a shape
    std::uint32_t emitPrimitives = 0;
    std::uint32_t emitInstances = 0;
};

} // namespace Vantor
