/*
 * Keeps the engine's images as RGBA pixels, one slot for each render pass, with one header beside
 * them. Images arrive in two ways: the engine's callback stores what it is handed and posts an
 * idle event, while fillRenderPassesBuffers() fetches the passes on request. Both end in store(),
 * which picks the float or the byte buffer, and copyAsRgba(), which widens the channels and orders
 * the rows. prepareForImages() sets the layout that the callback reads, so it belongs before the
 * images of a new render.
 */
#include "render/RenderBuffer.h"

#include "core/IdleEvent.h"
#include "core/Numbers.h"
#include "core/Scoped.h"
#include "render/RenderManager.h"

#include <vantor/ApiRenderEngine.h>

using Vantor::ApiRenderEngine;
using Vantor::ApiRenderImage;

RenderBuffer RenderManager::m_RenderBuffer;

namespace {

IdleEvents g_ImageEvent;

/// Refills `pixels`. Its memory is kept while the size stays the same, and is never zeroed first.
template <class Source, class Stored>
void copyAsRgba(const ApiRenderImage& image, bool flip, Source opaque, std::vector<Stored>& pixels)
{
    const std::size_t width = image.size.x, height = image.size.y, channels = channelCount(image.type);
    // At a new size the old block is freed before the next one is reserved, so the two never take
    // up memory together. At the same size clear() keeps the block and reserve() does nothing.
    if (pixels.size() != width * height * 4)
        pixels = std::vector<Stored>();
    pixels.clear();
    pixels.reserve(width * height * 4);

    // Scratch space for one widened row. It stays empty for four channels, whose rows are copied
    // straight from the image.
    std::vector<Source> expanded(channels < 4 ? width * 4 : 0);
    for (std::size_t y = 0; y < height; ++y) {
        // The pitch counts pixels, not bytes, hence the factor of channels. With a height of 4 and
        // a flip, y = 0 reads row 3 and y = 3 reads row 0.
        const Source* row =
            static_cast<const Source*>(image.pixels) + (flip ? height - 1 - y : y) * image.pitch * channels;
        if (channels < 4) {
            for (std::size_t x = 0; x < width; ++x, row += channels) {
                expanded[x * 4] = expanded[x * 4 + 1] = expanded[x * 4 + 2] = row[0];
                // Only a second channel is an alpha. Otherwise the pixel becomes opaque on the
                // scale of its source, which is 255 for bytes and 1 for floats.
                expanded[x * 4 + 3] = channels == 2 ? row[1] : opaque;
            }
            row = expanded.data();
        }
        // Converts each value but does not scale it: a byte of 128 becomes 128.0 in a float
        // buffer, not 0.5.
        pixels.insert(pixels.end(), row, row + width * 4);
    }
}

// Both callers hold m_Lock, because the slot is visible to other threads. The buffer that is not
// used is replaced by a new vector rather than cleared, which gives its memory back.
void store(const ApiRenderImage& image, bool flip, bool bytesAsFloats, RenderBuffer::Slot& slot)
{
    slot.width = image.size.x;
    slot.height = image.size.y;
    slot.isHdr = isHdr(image.type);
    slot.premultipliedAlpha = image.premultipliedAlpha;
    if (!slot.isHdr && !bytesAsFloats) {
        slot.floats = std::vector<float>();
        copyAsRgba<std::uint8_t>(image, flip, 255, slot.bytes);
        return;
    }
    slot.bytes = std::vector<std::uint8_t>();
    if (slot.isHdr)
        copyAsRgba<float>(image, flip, 1, slot.floats);
    else
        copyAsRgba<std::uint8_t>(image, flip, 255, slot.floats);
}

bool canStore(const ApiRenderImage& image)
{
    // As unsigned, a negative type turns into a huge number, so one comparison covers both ends of
    // the range. The index is checked here because the callers use it on the slots unchecked.
    return unsigned(image.type) <= unsigned(Vantor::ImageType::HdrMonoAlpha) && passToIndex(image.passId) >= 0;
}

ImageHeader headerOf(const ApiRenderImage& image)
{
    // Negative values and NaN fail the comparison and count as 0. A region's own sample count,
    // where there is one, goes before that of the whole image.
    const auto count = [](float value) { return value > 0 ? std::uint32_t(saturatingInt(value)) : 0; };
    return {.samples = count(image.regionSamplesPerPixel != 0 ? image.regionSamplesPerPixel : image.samplesPerPixel),
            .maxSamples = count(image.maxSamplesPerPixel),
            .renderTime = image.renderTime,
            .samplesPerSecond = image.samplesPerSecond,
            .width = image.size.x,
            .height = image.size.y,
            .isHdr = isHdr(image.type),
            .hasAlpha = image.hasAlpha,
            .premultipliedAlpha = image.premultipliedAlpha,
            .skipImagePlane = image.skipImagePlane};
}

/// A live render shows outdated images too, or it would show nothing while the user drags.
bool isUnwanted(const ApiRenderImage& image)
{
    return !RenderManager::isIprActive() && !RenderManager::isViewportActive() &&
           image.changeLevel < ApiRenderEngine::getCurrentChangeLevel();
}

} // namespace

void RenderBuffer::imageReadyCallback(const Vantor::ApiArray<ApiRenderImage>& images, void* buffer)
{
    RenderBuffer& self = *static_cast<RenderBuffer*>(buffer);
    for (const ApiRenderImage& image : images) {
        if (!canStore(image) || isUnwanted(image))
            continue;
        const ImageHeader latest = headerOf(image);
        if (latest.samples == 0 || latest.maxSamples == 0 || latest.width == 0 || latest.height == 0)
            return;

        // The settings are copied out so that the spin lock is not held while pixels are copied.
        // It is released before m_Lock is taken, so the two are never nested.
        m_ImagePropsLock.lock();
        const bool flip = m_cFlipImage, bytesAsFloats = m_c8bitInFloatImage;
        m_ImagePropsLock.unlock();
        {
            const ScopedLock lock(m_Lock);
            store(image, flip, bytesAsFloats, self.slots[passToIndex(image.passId)]);
            // Changes under the same lock as the slot, so a reader that holds the lock finds the
            // header matching the image stored last.
            self.header = latest;
        }
        fireNewImageEvent();
    }
}

void RenderBuffer::copyHdrImage(const ApiRenderImage& image, std::vector<float>& pixels)
{
    copyAsRgba<float>(image, true, 1, pixels);
}

void RenderBuffer::fireNewImageEvent()
{
    g_ImageEvent.postOnce(RenderManager::imageReadyNotifyCallback);
}

void RenderBuffer::prepareForImages(bool forViewport)
{
    {
        const ScopedLock lock(m_ImagePropsLock);
        m_cFlipImage = m_c8bitInFloatImage = !forViewport;
    }
    const ScopedLock lock(m_Lock);
    // With 0 samples out of 0xFFFFFFFF the header cannot pass for a finished frame before the
    // first image arrives.
    header.samples = 0;
    header.maxSamples = m_uiNoTargetYet;
}

void RenderBuffer::clear()
{
    const ScopedLock lock(m_Lock);
    // Assigning a new slot frees the memory, which clearing its vectors would not do.
    for (Slot& slot : slots)
        slot = Slot();
}

void RenderBuffer::setHeader(const ImageHeader& latest)
{
    const ScopedLock lock(m_Lock);
    header = latest;
}

bool RenderBuffer::fillRenderPassesBuffers(Vantor::TonemapType type)
{
    Vantor::ApiArray<ApiRenderImage> images;
    if (!ApiRenderEngine::synchronousTonemapAllRenderPasses(type, images))
        return false;
    for (const ApiRenderImage& image : images) {
        if (!canStore(image) || image.size.x == 0 || image.size.y == 0)
            continue;
        const ScopedLock lock(m_Lock);
        // The lock is taken for each pass anew, so the engine's thread can get in between two of
        // them. Flip and floats are fixed here, whatever prepareForImages() chose.
        store(image, true, true, slots[passToIndex(image.passId)]);
    }
    // Comes after the loop because the pixels are read from the engine's memory until then.
    ApiRenderEngine::freeRenderImages(images);
    return true;
}
