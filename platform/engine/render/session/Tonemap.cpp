/*
 * Turns one layer of a frame into a pixel buffer with a record that describes it. `tonemap` picks
 * the format and sizes the buffer, then converts each pixel through `tonemapPixel`, which chooses
 * between the imager's curve, the ACES matrix and no change. Only light layers go through the
 * first two; data passes skip them. The image owns the bytes, and its record points into them.
 */
#include "render/session/Tonemap.h"

#include <cstring>

namespace engine::render {
namespace {

using Vantor::ImageType;
namespace Tonemap = Vantor::Tonemap;

float encodeSrgb(float x)
{
    return x <= 0.0031308f ? 12.92f * std::max(x, 0.0f) : 1.055f * std::pow(x, 1 / 2.4f) - 0.055f;
}

Color toAces(const Color& color)
{
    return {color.dot({0.4397010f, 0.3829780f, 0.1773350f}), color.dot({0.0897923f, 0.8134230f, 0.0967616f}),
            color.dot({0.0175440f, 0.1115440f, 0.8707040f})};
}

/// `offCentre` is 0 in the middle of the image and 1 in its corners.
Color applyImager(const Imager& imager, Color color, float offCentre)
{
    color = color / imager.whitePoint * (imager.exposure * (1 - imager.vignetting * square(offCentre)));
    color = mix(Color(luminance(color)), color, imager.saturation);
    // Compression c maps x to x / (1 + c x), which stays below 1 / c: with c = 1, 1 becomes 0.5
    // and 3 becomes 0.75. With 0 it leaves positive values alone. Negative values become 0 here,
    // before the powers that follow.
    color = perChannel(color, [&](float x) { return x > 0 ? x / (1 + imager.highlightCompression * x) : 0.0f; });
    color = imager.response ? power(color, 1 / *imager.response) : perChannel(color, encodeSrgb);
    return power(color, 1 / imager.gamma);
}

ImageType imageType(bool hdr, bool mono, bool alpha)
{
    if (!mono)
        return hdr ? ImageType::HdrRgba : ImageType::LdrRgba;
    if (alpha)
        return hdr ? ImageType::HdrMonoAlpha : ImageType::LdrMonoAlpha;
    return hdr ? ImageType::HdrMono : ImageType::LdrMono;
}

Rgba tonemapPixel(const Frame& frame, const Frame::Layer& layer, Vantor::TonemapType type, int x, int y)
{
    if (layer.pixels.empty())
        return withAlpha(black, frame.hasAlpha ? 0 : 1);
    const Rgba& pixel = layer.pixels[static_cast<size_t>(y) * frame.size.x + x];
    // The imager's curve is not linear, so it needs the colour without its alpha: 0.2 at alpha 0.5
    // becomes 0.4, and is multiplied back at the end if the output is premultiplied. A `cover` of
    // 1 avoids dividing by zero.
    const float cover = frame.isPremultiplied && pixel.w > 0 ? pixel.w : 1;
    Color color = rgb(pixel) / cover;
    if (layer.kind == PassModel::Kind::Light && type == Tonemap::HdrAces) {
        color = toAces(color);
    } else if (layer.kind == PassModel::Kind::Light && type != Tonemap::HdrLinear) {
        const Vec2 centre = Vec2(frame.size) / 2;
        color = applyImager(frame.imager, color, (Vec2(x + 0.5f, y + 0.5f) - centre).length() / centre.length());
    }
    return withAlpha(deliversPremultiplied(frame) ? color * cover : color, pixel.w);
}

} // namespace

bool deliversPremultiplied(const Frame& frame)
{
    return frame.hasAlpha && frame.isPremultiplied && frame.imager.premultipliedAlpha;
}

TonemappedImage tonemap(const Frame& frame, const Frame::Layer& layer, Vantor::TonemapType type, unsigned padding)
{
    const bool hdr = type != Tonemap::Ldr;
    const auto width = static_cast<unsigned>(frame.size.x);
    TonemappedImage image{{.type = imageType(hdr, layer.kind == PassModel::Kind::MonoData, frame.hasAlpha),
                           .size = {width, static_cast<unsigned>(frame.size.y)},
                           .pitch = width + padding,
                           .passId = layer.pass,
                           .hasAlpha = frame.hasAlpha,
                           .premultipliedAlpha = deliversPremultiplied(frame),
                           .skipImagePlane = layer.kind != PassModel::Kind::Light}};
    const unsigned channels = Vantor::channelCount(image.record.type);
    const size_t pixelBytes = channels * (hdr ? sizeof(float) : 1);
    // The pitch counts pixels. A width of 100 with padding 4 and four one-byte channels gives rows
    // of 416 bytes; the padding stays zero.
    image.byteCount = pixelBytes * image.record.pitch * frame.size.y;
    image.bytes = std::make_unique<uint8_t[]>(image.byteCount);
    image.record.pixels = image.bytes.get();

    for (int y = 0; y < frame.size.y; ++y) {
        uint8_t* out = &image.bytes[pixelBytes * image.record.pitch * y];
        for (int x = 0; x < frame.size.x; ++x, out += pixelBytes) {
            const Rgba pixel = tonemapPixel(frame, layer, type, x, y);
            // With two channels the second is alpha, so it takes the place of green.
            const float values[] = {pixel.x, channels == 2 ? pixel.w : pixel.y, pixel.z, pixel.w};
            // Floats are copied as they are, while 8-bit values are clamped and rounded: 0.5 gives
            // 127.5 + 0.5, stored as 128.
            if (hdr)
                std::memcpy(out, values, pixelBytes);
            else
                std::transform(values, values + channels, out,
                               [](float value) { return static_cast<uint8_t>(saturate(value) * 255 + 0.5f); });
        }
    }
    return image;
}

} // namespace engine::render
