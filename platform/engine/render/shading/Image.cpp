/*
 * Reads texture images: `lookUp` blends the four pixels around a place, and `Pixels::at` turns
 * stored bytes or floats into RGBA.
 */
#include "render/shading/Image.h"

#include <cstring>

namespace engine::render {

bool Pixels::isComplete() const
{
    const size_t pixelBytes = channels * (isFloat ? sizeof(float) : 1);
    return size.x > 0 && size.y > 0 && bytes.size() / pixelBytes >= static_cast<size_t>(size.x) * size.y;
}

Rgba Pixels::at(int x, int y) const
{
    const size_t first = (static_cast<size_t>(y) * size.x + x) * channels;
    // The 1 stays as the alpha of an image with three channels.
    float values[4] = {0, 0, 0, 1};
    if (isFloat)
        std::memcpy(values, &bytes[first * sizeof(float)], channels * sizeof(float));
    else
        std::transform(&bytes[first], &bytes[first] + channels, values, [](uint8_t byte) { return byte / 255.0f; });
    if (channels <= 2)
        return withAlpha(Color(values[0]), channels == 2 ? values[1] : 1);
    return {values[0], values[1], values[2], values[3]};
}

std::optional<Rgba> Image::lookUp(const Vec2& uv, bool wrap) const
{
    const Pixels& image = pixels();
    if (!image.isComplete())
        return std::nullopt;
    // Pixel centres lie at halves: in an image 4 wide, u = 0.5 gives 1.5, midway between pixels 1
    // and 2.
    const Vec2 place = Vec2(saturate(uv.x), 1 - saturate(uv.y)) * Vec2(image.size) - Vec2(0.5f);
    const Size corner(static_cast<int>(std::floor(place.x)), static_cast<int>(std::floor(place.y)));
    const Vec2 offset = place - Vec2(corner);
    const auto inside = [=](int index, int count) {
        // The index runs from -1 to `count`. At u = 0 the left neighbour is -1, which wraps to the
        // last column or is clamped to the first.
        return wrap ? (index + count) % count : std::clamp(index, 0, count - 1);
    };
    const auto row = [&](int y) {
        y = inside(y, image.size.y);
        return mix(image.at(inside(corner.x, image.size.x), y), image.at(inside(corner.x + 1, image.size.x), y),
                   offset.x);
    };
    return mix(row(corner.y), row(corner.y + 1), offset.y);
}

} // namespace engine::render
