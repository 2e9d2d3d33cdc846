/*
 * Turns daylight settings into an Environment and works out where the sun stands.
 * makeEnvironment() first settles the colours that hold for the whole sky, then wraps them in a
 * function that blends them by direction, and adds a sun disc while the sun is up. sunDirection()
 * stands apart from this; its result is a unit vector, as Daylight::toSun needs.
 */
#include "render/scene/Daylight.h"

namespace engine::render {
namespace {

constexpr float sunRadius = 0.009f;
constexpr float sunIrradiance = 4.2f;
/// What haze pales the sky towards. Pure white would turn the blue violet.
constexpr Color hazeColor{0.85f, 1, 0.95f};

/// What the air lets through of light that comes in at the given sine of elevation.
Color transmittance(float height, float turbidity)
{
    // The 0.04 limits the air mass to 25 for a sun on or below the horizon; overhead it is about
    // 0.96.
    const float airMass = 1 / (std::max(height, 0.0f) + 0.04f);
    const Color depth = Color(0.025f, 0.06f, 0.125f) + Color(0.012f, 0.014f, 0.017f) * (turbidity - 1);
    return perChannel(depth, [=](float x) { return std::exp(-x * airMass); });
}

} // namespace

Environment makeEnvironment(const Daylight& day)
{
    // Full power from a sine of 0.25 up, about 0.13 of it at -0.1, and none from -0.2 down.
    const float brightness =
        day.power * mix(0.3f * smoothStep(-0.2f, 0.02f, day.toSun.y), 1.0f, smoothStep(-0.1f, 0.25f, day.toSun.y));
    const float haze = saturate((day.turbidity - 2) / 13);
    const float dusk = 1 - smoothStep(0, 0.35f, day.toSun.y);
    const Color sunlight = transmittance(day.toSun.y, day.turbidity);
    const Color zenith = mix(day.skyColor, hazeColor, 0.1f + 0.55f * haze) * 0.33f;
    const Color horizon = mix(day.skyColor, hazeColor, 0.65f) * 0.72f;
    const Color halo = mix(white, day.sunsetColor * 3, dusk) * (0.5f + haze);

    Environment environment;
    // Captures by value, since the function outlives `day`.
    environment.sky = [=](const Vec3& direction) {
        const float nearSun = (1 + direction.dot(day.toSun)) / 2;
        const Color low =
            mix(horizon, day.sunsetColor * 2.5f + Color(0.3f, 0.45f, 0.25f), dusk * (0.15f + 0.85f * square(nearSun)));
        const float height = std::abs(direction.y);
        // All `low` at the horizon and nearly all `zenith` overhead. Haze slows the change, so the
        // pale band reaches higher.
        Color color = mix(zenith, low, std::exp(-height * (6 - 3 * haze)));
        color += halo * (0.25f * std::exp(-12 * (1 - nearSun)) + std::exp(-250 * (1 - nearSun)));
        if (direction.y < 0) {
            color = mix(color, horizon * 0.35f, smoothStep(0, 0.4f, height));
            // With the default groundStart of pi / 2 this does not rise above 0, so no ground
            // shows.
            const float below = std::asin(saturate(height)) - day.groundStart;
            color = mix(color, day.groundColor, smoothStep(0, day.groundBlend, below));
        }
        return color * brightness;
    };

    const float strength = day.power * day.sunIntensity * smoothStep(-0.02f, 0.02f, day.toSun.y);
    // A disc of no size would make Sun::radiance() divide by zero. Size leaves the irradiance
    // alone, so a larger sun has less radiance.
    if (strength > 0 && day.sunSize > 0)
        environment.sun = {day.toSun, std::min(sunRadius * day.sunSize, 1.0f), sunlight * (sunIrradiance * strength)};
    return environment;
}

Vec3 sunDirection(float latitude, float longitude, int month, int day, float universalHour)
{
    constexpr int daysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Counted from noon on 1 January: 0 + 1 - 1.5 + 12 / 24 = 0. Leap days are ignored.
    const float days = daysBefore[std::clamp(month, 1, 12) - 1] + static_cast<float>(day) - 1.5f + universalHour / 24;
    const float year = 2 * pi * days / 365;

    // Spencer's series (1971), both in radians.
    const float declination = 0.006918f - 0.399912f * std::cos(year) + 0.070257f * std::sin(year) -
                              0.006758f * std::cos(2 * year) + 0.000907f * std::sin(2 * year) -
                              0.002697f * std::cos(3 * year) + 0.00148f * std::sin(3 * year);
    const float equationOfTime = 0.000075f + 0.001868f * std::cos(year) - 0.032077f * std::sin(year) -
                                 0.014615f * std::cos(2 * year) - 0.040849f * std::sin(2 * year);

    // Zero as the sun crosses the meridian and positive after it, which makes x negative, towards
    // the west.
    const float hourAngle = radians(15 * (universalHour - 12) + longitude) + equationOfTime;
    const float alongAxis = std::sin(declination);
    const float towardsNoon = std::cos(declination) * std::cos(hourAngle);
    const float place = radians(latitude);
    return {-std::cos(declination) * std::sin(hourAngle), alongAxis * std::sin(place) + towardsNoon * std::cos(place),
            towardsNoon * std::sin(place) - alongAxis * std::cos(place)};
}

} // namespace engine::render
