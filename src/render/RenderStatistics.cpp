// Private copies of the pass on show, and the caption that goes with them.

#include "render/RenderStatistics.h"

#include "core/Scoped.h"
#include "render/RenderManager.h"

#include <vantor/ApiRenderEngine.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>

using Vantor::ApiRenderEngine;

namespace {

/// The first of the passes that the engine tone-maps for display. Null when there is none.
const RenderBuffer::Slot* displayedSlot()
{
    // The engine fills this array, and freeTonemapPasses takes it back.
    Vantor::ApiArray<Vantor::RenderPassId> passes;
    ApiRenderEngine::asyncTonemapRenderPasses(passes);
    if (passes.size == 0)
        return nullptr;
    // Read before the array is freed, since the id lies in the engine's memory.
    const int index = passToIndex(passes[0]);
    ApiRenderEngine::freeTonemapPasses(passes);
    // A negative index means a pass without a slot, which callers then treat like no pass at all.
    return index < 0 ? nullptr : &RenderManager::m_RenderBuffer.slots[index];
}

/// Pixels and header are taken under one hold of the lock, so that they belong to the same image.
template <class T>
std::vector<T> copyImage(const RenderBuffer::Slot* slot, std::vector<T> RenderBuffer::Slot::*pixels,
                         RenderStatistics& stats)
{
    // Nothing of an earlier image may survive, because the paths below fill in only a part and
    // readCounters takes maxima on top of what it finds.
    stats = {};
    const ScopedLock lock(RenderBuffer::m_Lock);
    // The member pointer chooses floats or bytes, so a slot that holds only the other format
    // counts as having no pixels.
    const bool hasPixels = slot && !(slot->*pixels).empty();
    // An output render ends by the header's sample count, even if the pass on show is not among those rendered.
    if (hasPixels || RenderManager::RenderMode::isOutput(RenderManager::m_RenderMode))
        static_cast<ImageHeader&>(stats) = RenderManager::m_RenderBuffer.header;
    // The header has been copied by now, so an output render learns its sample count even without
    // a slot.
    if (!slot)
        return {};
    // Pixels go with the size they were stored at. Without them the size of the render is given,
    // from which a placeholder can be made.
    stats.width = hasPixels ? slot->width : RenderManager::m_iRenderWidth;
    stats.height = hasPixels ? slot->height : RenderManager::m_iRenderHeight;
    // The copy is complete before the lock is released.
    return slot->*pixels;
}

// Stands in for an image that has not come yet: opaque RGBA, row by row, in black and very dark
// grey.
std::vector<float> checkerboard(unsigned width, unsigned height)
{
    // The longer side has about 40 squares: 1920 x 1080 gives cells of 48 pixels. Below 40 pixels
    // the quotient is 0, and the lower limit of 1 avoids a division by zero.
    const unsigned cell = std::max(1u, std::max(width, height) / 40);
    std::vector<float> pixels;
    pixels.reserve(std::size_t(width) * height * 4);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            // The lowest bit of the exclusive or tells whether row and column differ in parity.
            // With cells of 48, pixel (50, 10) gives 1 ^ 0 and is black, and (50, 50) gives 1 ^ 1
            // and is grey.
            const float grey = ((y / cell) ^ (x / cell)) % 2 == 0 ? 0.01f : 0;
            pixels.insert(pixels.end(), {grey, grey, grey, 1});
        }
    }
    return pixels;
}

// Each memory figure is compared by itself, so they may come from different devices: with 3 and 5
// GB used and 7 and 2 GB free, the result is 5 used and 7 free. They need not add up to the total.
void readCounters(RenderStatistics& stats)
{
    using Usage = Vantor::ApiDeviceMemoryUsage;
    ApiRenderEngine::getTexturesStatistics(stats.textures);
    for (unsigned device = 0, count = ApiRenderEngine::getDeviceCount(); device < count; ++device) {
        Usage usage;
        ApiRenderEngine::getMemoryUsage(device, usage);
        for (const auto figure : {&Usage::used, &Usage::free, &Usage::total, &Usage::outOfCore, &Usage::peerToPeer})
            stats.memory.*figure = std::max(stats.memory.*figure, usage.*figure);
    }
    ApiRenderEngine::getGeometryStatistics(stats.geometry);
}

// Thousands below the limit, millions from there on: 250,000 gives "250.00 Ks/sec" and 2,500,000
// gives "2.50 Ms/sec".
MString speedText(float samplesPerSecond)
{
    char text[64];
    if (samplesPerSecond < 999'999)
        std::snprintf(text, sizeof text, "%.2f Ks/sec", samplesPerSecond / 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f Ms/sec", samplesPerSecond / 1e6);
    return text;
}

// Takes seconds, not negative. Hours are padded to two digits but not wrapped into days: 3725
// gives "01:02:05" and 360,000 gives "100:00:00".
MString clockText(double time)
{
    const auto seconds = std::uint64_t(std::llround(time));
    char text[64];
    std::snprintf(text, sizeof text, "%.2" PRIu64 ":%.2u:%.2u", seconds / 3600, unsigned(seconds % 3600 / 60),
                  unsigned(seconds % 60));
    return text;
}

/// The time so far and the estimated total.
MString timeText(const ImageHeader& image)
{
    const double elapsed = std::round(image.renderTime);
    // Takes every sample to cost the same: 30 seconds for 100 of 1000 samples give 300, shown as
    // "00:00:30/00:05:00". Before the first sample the total is 0, as there is nothing to divide
    // by.
    return clockText(elapsed) + "/" + clockText(image.samples == 0 ? 0 : elapsed * image.maxSamples / image.samples);
}

MString memoryText(const Vantor::ApiDeviceMemoryUsage& memory)
{
    // Decimal megabytes, with the remainder dropped: 1,999,999 bytes show as 1M.
    const auto megabytes = [](std::uint64_t bytes) { return MString() + double(bytes / 1'000'000) + "M"; };
    return "Used:" + megabytes(memory.used) + "/Free:" + megabytes(memory.free) + "/Tot:" + megabytes(memory.total) +
           "/OoC:" + megabytes(memory.outOfCore) + "/PtP:" + megabytes(memory.peerToPeer);
}

// A hidden item is an empty string, so items can be joined without separators. The labels bring
// their own leading blank.
template <class Value>
MString item(bool isShown, const char* label, const Value& value)
{
    return isShown ? MString(label) + value : MString();
}

} // namespace

std::vector<float> RenderManager::getFloatRenderBuffer(RenderStatistics& stats)
{
    const RenderBuffer::Slot* slot = displayedSlot();
    std::vector<float> pixels = copyImage(slot, &RenderBuffer::Slot::floats, stats);
    if (pixels.empty()) {
        // No counters are read on this path, and a batch render never gets the checkerboard.
        if (!slot || m_RenderMode == RenderMode::Batch)
            return {};
        // The flags describe the checkerboard, as the header may not have been filled.
        stats.isHdr = true;
        stats.hasAlpha = false;
        pixels = checkerboard(stats.width, stats.height);
    }
    readCounters(stats);
    return pixels;
}

// Unlike the float variant this has no placeholder. The result can be empty while size and
// counters are set, so a caller must look at the pixels first.
std::vector<std::uint8_t> RenderManager::getCharRenderBuffer(RenderStatistics& stats)
{
    const RenderBuffer::Slot* slot = displayedSlot();
    std::vector<std::uint8_t> pixels = copyImage(slot, &RenderBuffer::Slot::bytes, stats);
    if (slot)
        readCounters(stats);
    return pixels;
}

std::vector<MString> RenderManager::getStatisticsText(const RenderStatistics& stats)
{
    const SettingsValues& show = NodeVantorSettings::m_Settings;
    const Vantor::ApiGeometryStatistics& geometry = stats.geometry;
    std::vector<MString> lines = {
        item(show.rendInfoShowSamples, " Samples: ", MString() + stats.samples + "/" + stats.maxSamples) +
            item(show.rendInfoShowTime, " Time: ", timeText(stats)) +
            item(show.rendInfoShowSpeed, " Speed: ", speedText(stats.samplesPerSecond)),

        item(show.rendInfoShowMemory, " Memory: ", memoryText(stats.memory)) +
            item(show.rendInfoShowTriangles, " Triangles: ", geometry.triangles) +
            item(show.rendInfoShowEmitTriangles, " Emit. prim.: ", geometry.emitPrimitives) +
            item(show.rendInfoShowEmitInstances, " Emit. inst.: ", geometry.emitInstances) +
            item(show.rendInfoShowDispTriangles, " Disp. tri.: ", geometry.displacedTriangles) +
            item(show.rendInfoShowHair, " Hair: ", geometry.hair) +
            item(show.rendInfoShowMeshes, " Meshes: ", geometry.meshes) +
            item(show.rendInfoShowVoxels, " Voxels: ", geometry.voxels),

        item(show.rendInfoShowTextures, " RGB32: ", stats.textures.rgb32) +
            item(show.rendInfoShowTextures, " RGB64: ", stats.textures.rgb64) +
            item(show.rendInfoShowTextures, " Gray8: ", stats.textures.gray8) +
            item(show.rendInfoShowTextures, " Gray16: ", stats.textures.gray16),
    };
    // A line whose items are all hidden is empty and goes, so a line's position does not tell what
    // it holds.
    std::erase(lines, "");
    return lines;
}
