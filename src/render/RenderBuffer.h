// The latest image of every render pass, as RGBA pixels.
//
// The engine delivers on a thread of its own and Maya's main thread reads, so m_Lock guards the header and the slots.
#pragma once

#include "settings/RenderPasses.h"

#include <maya/MMutexLock.h>
#include <maya/MSpinLock.h>
#include <maya/MString.h>
#include <vantor/RenderResults.h>

#include <array>
#include <cstdint>
#include <vector>

class MObject;

/// Describes the image that was stored last.
struct ImageHeader {
    std::uint32_t samples = 0;
    std::uint32_t maxSamples = 0; // 0 when there is no target
    float renderTime = 0;         // seconds
    float samplesPerSecond = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool isHdr = false; // otherwise the values run from 0 to 255, in floats too
    bool hasAlpha = false;
    bool premultipliedAlpha = false;
    bool skipImagePlane = false;
};

struct ExportPass {
    Vantor::RenderPassId passId;
    MString channelName;
};

class RenderBuffer {
public:
    /// The header's `maxSamples` until an image tells the real one.
    static constexpr std::uint32_t m_uiNoTargetYet = 0xFFFFFFFF;

    /// One pass. At most one of the two buffers holds pixels.
    struct Slot {
        bool empty() const { return floats.empty() && bytes.empty(); }

        std::vector<float> floats;
        std::vector<std::uint8_t> bytes;
        unsigned width = 0, height = 0;
        // As in the header, which speaks for one pass only.
        bool isHdr = false, premultipliedAlpha = false;
    };

    /// The engine's new-image callback; `buffer` is the RenderBuffer.
    static void imageReadyCallback(const Vantor::ApiArray<Vantor::ApiRenderImage>& images, void* buffer);
    /// Has the render session look at the buffer at idle time. At most one such event is pending.
    static void fireNewImageEvent();

    /// An image of floats as RGBA, bottom row first.
    static void copyHdrImage(const Vantor::ApiRenderImage& image, std::vector<float>& pixels);

    // These take the locks themselves.

    /// Forgets the sample counts and chooses how images are stored: for the Render View and for files as floats,
    /// bottom row first; for a viewport as they come.
    void prepareForImages(bool forViewport);
    /// Frees every slot.
    void clear();
    void setHeader(const ImageHeader& latest);
    /// Fetches every pass from the engine, as floats, bottom row first. The header stays as it is.
    /// False while the engine has no image.
    bool fillRenderPassesBuffers(Vantor::TonemapType type);
    /// The passes that hold pixels and are to be saved, in slot order, named by the passes node that `camera` uses.
    /// The camera may be null.
    std::vector<ExportPass> getPassesToExport(const MObject& camera) const;

    ImageHeader header{.maxSamples = m_uiNoTargetYet};
    std::array<Slot, kPassCount> slots; // see passToIndex()
    static inline MMutexLock m_Lock;

private:
    static inline MSpinLock m_ImagePropsLock; // guards the next two
    static inline bool m_cFlipImage = true;
    static inline bool m_c8bitInFloatImage = true;
};
