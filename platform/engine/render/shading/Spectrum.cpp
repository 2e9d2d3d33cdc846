/*
 * Turns spectra into linear sRGB by adding up the observer's response from 380 to 720 nm.
 * `integrate` leaves its sums unscaled, so both public functions divide by a reference: the
 * luminance at 6500 K, or the colour of a flat spectrum.
 */
#include "render/shading/Spectrum.h"

namespace engine::render {
namespace {

constexpr float shortestWave = 380;
constexpr float visibleRange = 340;

float bell(float x, float centre, float widthBelow, float widthAbove)
{
    return std::exp(-square((x - centre) / (x < centre ? widthBelow : widthAbove)) / 2);
}

/// The CIE 1931 observer in the fit of Wyman, Sloan and Shirley (2013), as linear sRGB.
Color colorOfWave(float nm)
{
    const Vec3 xyz(1.056f * bell(nm, 599.8f, 37.9f, 31.0f) + 0.362f * bell(nm, 442.0f, 16.0f, 26.7f) -
                       0.065f * bell(nm, 501.1f, 20.4f, 26.2f),
                   0.821f * bell(nm, 568.8f, 46.9f, 40.5f) + 0.286f * bell(nm, 530.9f, 16.3f, 31.1f),
                   1.217f * bell(nm, 437.0f, 11.8f, 36.0f) + 0.681f * bell(nm, 459.0f, 26.0f, 13.8f));
    return {xyz.dot({3.2406f, -1.5372f, -0.4986f}), xyz.dot({-0.9689f, 1.8758f, 0.0415f}),
            xyz.dot({0.0557f, -0.2040f, 1.0570f})};
}

template <class Spectrum>
Color integrate(Spectrum spectrum)
{
    // 34 steps over 340 nm are 10 nm apart, and both ends are counted.
    constexpr int steps = 34;
    Color sum = black;
    for (int step = 0; step <= steps; ++step) {
        const float nm = shortestWave + visibleRange * static_cast<float>(step) / steps;
        sum += colorOfWave(nm) * spectrum(nm);
    }
    // Colours outside the sRGB gamut have negative channels, which are cut to 0.
    return perChannel(sum, [](float x) { return std::max(x, 0.0f); });
}

Color planck(float kelvin)
{
    constexpr float secondRadiationConstant = 1.4388e7f; // nm K
    return integrate(
        [=](float nm) { return std::pow(1000 / nm, 5.0f) / std::expm1(secondRadiationConstant / (nm * kelvin)); });
}

} // namespace

Color blackBody(float kelvin)
{
    // The comparison also turns NaN into 500. At 500 K the exponent in `planck` reaches about 76
    // at 380 nm, and its exponential still fits a float.
    return planck(kelvin > 500 ? kelvin : 500) / luminance(planck(6500));
}

Color gaussianSpectrum(float centre, float width)
{
    static const Color even = integrate([](float) { return 1.0f; });
    // A width of 0 would make `bell` divide by zero.
    const float spread = std::max(width, 0.01f);
    return integrate([=](float nm) { return bell((nm - shortestWave) / visibleRange, centre, spread, spread); }) / even;
}

} // namespace engine::render
