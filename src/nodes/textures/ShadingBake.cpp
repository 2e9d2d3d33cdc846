/*
 * Samples a Maya texture network at the pixel centres of a square image and keeps the result as
 * RGBA bytes or floats. Baking allocates the image, then samples and stores it chunk by chunk, so
 * that the sampler's arrays stay bounded. If any chunk fails, the whole image is dropped, so a
 * partial one is never sent. Sending hands over format, pixels and size, which all come from the
 * same bake.
 */
#include "nodes/textures/ShadingBake.h"

#include <maya/MFloatArray.h>
#include <maya/MFloatMatrix.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MPlug.h>
#include <maya/MRenderUtil.h>
#include <vantor/ApiNode.h>

#include <algorithm>
#include <cstring>

using namespace Vantor;

namespace {

/// Bounds the sampler's arrays, which take far more memory for each point than the image does.
constexpr unsigned kChunkPoints = 1 << 20;

/// NaN becomes 0.
std::uint8_t toByte(float value)
{
    // NaN fails the comparison and so takes the 0 branch. Adding 0.5 rounds to the nearest: 0.5
    // gives 128, and 1 or more gives 255.
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

} // namespace

void ShadingBake::bake(const MPlug& source, const Options& options)
{
    if (!source.node().hasFn(MFn::kTexture2d))
        return clear();
    // Must precede the resize, since pixelBytes reads isHdr from here.
    m_Options = options;
    const auto points = static_cast<unsigned>(options.side * options.side);
    m_aPixels.resize(points * pixelBytes());
    m_aPixels.shrink_to_fit();
    // A side of 2048 has 4194304 points and takes four chunks. A side of 0 takes none and leaves
    // no image.
    for (unsigned first = 0; first < points; first += kChunkPoints) {
        if (!sample(source, first, std::min(kChunkPoints, points - first)))
            return clear();
    }
}

// The options are reset too, so a later send passes a size of 0 by 0 along with no pixels.
void ShadingBake::clear()
{
    *this = ShadingBake();
}

bool ShadingBake::sample(const MPlug& source, unsigned firstPoint, unsigned count)
{
    // Unsigned, to match the point numbers in the division and remainder below. With a side of 4
    // the centres lie at 0.125, 0.375, 0.625 and 0.875.
    const unsigned side = m_Options.side;
    const auto centreOf = [step = 1.0f / static_cast<float>(side)](unsigned cell) {
        return static_cast<float>(cell) * step + 0.5f * step;
    };
    MFloatArray us(count), vs(count), filterSizes(count, m_Options.filterSize);
    for (unsigned i = 0; i < count; ++i) {
        us[i] = centreOf((firstPoint + i) % side);
        vs[i] = centreOf((firstPoint + i) / side);
    }

    MFloatVectorArray colors, transparencies;
    // Only u, v and filter size are supplied for each point. The lengths are checked because the
    // loop below reads count entries from both results.
    if (!MRenderUtil::sampleShadingNetwork(source.name(), static_cast<int>(count), false, true, MFloatMatrix(), nullptr,
                                           &us, &vs, nullptr, nullptr, nullptr, nullptr, &filterSizes, colors,
                                           transparencies) ||
        colors.length() != count || transparencies.length() != count)
        return false;
    for (unsigned i = 0; i < count; ++i)
        store(firstPoint + i, colors[i], transparencies[i]);
    return true;
}

void ShadingBake::store(unsigned point, const MFloatVector& color, const MFloatVector& transparency)
{
    const std::size_t side = m_Options.side;
    // Rows are flipped, as v grows upwards but the image begins at the top. With a side of 4,
    // point 5 is column 1 of row 1 and lands in pixel 1 + 2 * 4 = 9.
    std::uint8_t* pixel = &m_aPixels[(point % side + (side - 1 - point / side) * side) * pixelBytes()];
    // Alpha is one minus the mean transparency: 0.2, 0.4 and 0.6 give 0.6.
    const float rgba[] = {color.x, color.y, color.z, 1 - (transparency.x + transparency.y + transparency.z) / 3};
    if (m_Options.isHdr)
        std::memcpy(pixel, rgba, sizeof rgba);
    else
        std::ranges::transform(rgba, pixel, toByte);
}

void ShadingBake::send(ApiNode& texture) const
{
    texture.set<int>(Attr::PixelFormat, m_Options.isHdr ? PixelFormat::RgbaFloat : PixelFormat::Rgba8, false);
    texture.set(Attr::Pixels, m_aPixels.data(), m_aPixels.size(), false);
    texture.set(Attr::Size, Vec2<int>{m_Options.side, m_Options.side}, false);
}
