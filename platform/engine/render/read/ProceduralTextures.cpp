/*
 * Computes patterns from position alone or from position and fractal noise. Each reader captures a
 * mapping, which turns a shading point into texture space, along with the pins it needs. Waves
 * share readWave and supply just a curve, while turbulence, marble and ridged noise share
 * readFractal and supply a pattern. readProceduralTexture chooses by node type and returns nullopt
 * for other types.
 */
#include "render/read/Textures.h"
#include "render/read/Transforms.h"
#include "render/shading/Noise.h"

namespace engine::render {
namespace {

/// The values of `Pin::NoiseType`.
enum class NoiseType { Perlin, Turbulence, Circular, Chips };

/// How many cells of noise one unit of texture space holds.
constexpr float noiseFrequency = 4;

/// Two by two to the unit, white at the origin.
Texture readChecks(const NodeView& in)
{
    return [mapping = readMapping(in)](Point point) {
        // Each axis in its upper half adds one, and an odd count is black: (0.6, 0.2, 0) is black
        // and (0.6, 0.7, 0) is white.
        const Vec3 place = mapping(point);
        // The nudge keeps a face that lies on a boundary in W from flickering between its sides.
        const int halves =
            (fraction(place.x) >= 0.5f) + (fraction(place.y) >= 0.5f) + (fraction(place.z + 1e-3f) >= 0.5f);
        return halves % 2 ? black : white;
    };
}

/// One period to the unit of U.
Texture readWave(const NodeView& in, float (*shape)(float phase))
{
    return [shape, mapping = readMapping(in), offset = in.texture(Pin::Offset)](Point point) {
        // The offset is counted in periods: 1.9 with an offset of 0.25 has a phase of 0.15.
        return Color(shape(fraction(mapping(point).x + offset.value(point))));
    };
}

Texture readNoise(const NodeView& in)
{
    return [mapping = readMapping(in), type = static_cast<NoiseType>(in.integer(Pin::NoiseType)),
            octaves = in.integer(Pin::Octaves), omega = in.number(Pin::Omega), invert = in.flag(Pin::Invert),
            gamma = in.number(Pin::Gamma), contrast = in.number(Pin::Contrast)](Point point) {
        // Folded noise skips the halving and shift that the other types get below.
        const bool folded = type == NoiseType::Turbulence || type == NoiseType::Circular;
        float value = fractalNoise(mapping(point) * noiseFrequency, octaves, omega, folded);
        // Circular turns 0.3 into 0.49. Perlin turns 0.2 into 0.6, while Chips first rounds it to
        // a third and gives about 0.83.
        if (type == NoiseType::Circular)
            value = square(1 - value);
        else if (!folded)
            value = type == NoiseType::Chips ? std::round(value * 3) / 3 + 0.5f : value / 2 + 0.5f;
        // Clamping after the inversion keeps the base of the power within 0 to 1.
        return applyContrast(power(Color(saturate(invert ? 1 - value : value)), gamma), contrast);
    };
}

/// The textures whose `Pin::Power` scales a pattern. The pattern gets the place and the noise there.
template <class Pattern>
Texture readFractal(const NodeView& in, bool folded, Pattern pattern)
{
    return [=, mapping = readMapping(in), strength = in.texture(Pin::Power), offset = in.texture(Pin::Offset),
            omega = in.texture(Pin::Omega), octaves = in.integer(Pin::Octaves)](Point point) {
        // The offset is added after scaling, so it counts in cells of noise: 1 moves the pattern
        // by a quarter of a unit.
        const Vec3 place = mapping(point) * noiseFrequency + offset(point);
        // Only the pattern is clamped, before scaling, so a strength above 1 can still brighten
        // the result beyond 1.
        return strength(point) *
               saturate(pattern(place, fractalNoise(place, octaves, omega.value(point), folded), point));
    };
}

Texture readTurbulence(const NodeView& in)
{
    // Read up front because both the noise and the remapping in the pattern depend on it.
    const bool folded = in.flag(Pin::Turbulence);
    return readFractal(
        in, folded, [=, invert = in.flag(Pin::Invert), gamma = in.number(Pin::Gamma)](const Vec3&, float noise, Point) {
            const float value = folded ? noise : noise / 2 + 0.5f;
            return std::pow(invert ? 1 - value : value, gamma);
        });
}

Texture readMarble(const NodeView& in)
{
    return readFractal(in, false, [variance = in.texture(Pin::Variance)](const Vec3& place, float noise, Point point) {
        // Bands run along Y, four to the unit of texture space. At y = 0, a variance of 0.5 and
        // noise of 0.25 shift the sine by a quarter period, from 0.5 to 1.
        return 0.5f + 0.5f * std::sin(2 * pi * (place.y + 2 * variance.value(point) * noise));
    });
}

} // namespace

std::optional<Texture> readProceduralTexture(const NodeView& in)
{
    switch (in.type()) {
    case Type::ChecksTexture: return readChecks(in);
    case Type::SawWaveTexture: return readWave(in, [](float phase) { return phase; });
    // Rises from 0 to its peak at a phase of 0.5 and falls again; 0.25 gives 0.5.
    case Type::TriangleWaveTexture: return readWave(in, [](float phase) { return 1 - std::abs(2 * phase - 1); });
    case Type::SineWaveTexture: return readWave(in, [](float phase) { return (1 + std::sin(2 * pi * phase)) / 2; });
    case Type::NoiseTexture: return readNoise(in);
    case Type::TurbulenceTexture: return readTurbulence(in);
    case Type::MarbleTexture: return readMarble(in);
    case Type::RidgedFractalTexture:
        // Ridges form where the folded noise is near 0: 0 gives 1, and 0.5 gives 0.25.
        return readFractal(in, true, [](const Vec3&, float noise, Point) { return square(1 - noise); });
    default: return std::nullopt;
    }
}

} // namespace engine::render
