/*
 * Builds the environment from a daylight or a texture node. Daylight is made first, and a texture
 * on the same node then replaces only its sky lookup and the sampling flag, so the order of the
 * two steps matters.
 */
#include "render/read/RenderTarget.h"
#include "render/scene/Daylight.h"

namespace engine::render {
namespace {

void useSkyTexture(const NodeView& in, Environment& environment)
{
    const Texture texture = in.texture(Pin::Texture);
    const float strength = std::max(in.number(Pin::Power), 0.0f);
    environment.sky = [=](const Vec3& direction) { return lookUpSky(texture, direction) * strength; };
    // A constant sky is equally bright in all directions, so importance sampling would gain
    // nothing.
    environment.sampleSky = !texture.constant() && in.flag(Pin::ImportanceSampling);
}

Vec3 readSunDirection(const NodeView& in)
{
    Vec3 direction = in.vector(Pin::SunDirection);
    // A connected daylight system replaces the vector by a direction worked out from place and
    // time. The hour is moved to GMT first: 14 at an offset of 2 becomes 12.
    if (const auto place = in.input(Pin::SunDirection); place && place->type() == Type::DaylightSystem)
        direction = sunDirection(place->number(Pin::Latitude), place->number(Pin::Longitude),
                                 place->integer(Pin::Month), place->integer(Pin::Day),
                                 place->number(Pin::Hour) - static_cast<float>(place->integer(Pin::GmtOffset)));
    const Matrix north = Matrix().setAxisAngle(Vec3(0, 1, 0), pi * in.number(Pin::NorthOffset));
    // A zero vector has no direction to normalize, so the sun then stands straight up. The north
    // offset counts half turns, so 0.5 turns the sun by 90 degrees about Y.
    return direction == Vec3(0.0f) ? Vec3(0, 1, 0) : transformDirection(direction.normalized(), north);
}

Daylight readDaylight(const NodeView& in)
{
    Daylight day{.toSun = readSunDirection(in),
                 .turbidity = std::max(in.number(Pin::Turbidity), 1.0f),
                 .power = std::max(in.number(Pin::Power), 0.0f),
                 .sunIntensity = in.number(Pin::SunIntensity),
                 .sunSize = in.number(Pin::SunSize)};
    // Other types keep the default colours and ground of Daylight.
    if (in.type() != Type::DaylightEnvironment) {
        in.noteFallback();
        return day;
    }
    day.skyColor = in.color(Pin::SkyColor);
    day.sunsetColor = in.color(Pin::SunsetColor);
    day.groundColor = in.color(Pin::GroundColor);
    day.groundStart = radians(in.number(Pin::GroundStartAngle));
    day.groundBlend = radians(in.number(Pin::GroundBlendAngle));
    return day;
}

} // namespace

Environment readEnvironment(const NodeView& in)
{
    in.noteFallbackIfUsed({Pin::Medium});
    const bool isDaylight = in.type() != Type::TextureEnvironment;
    Environment environment = isDaylight ? makeEnvironment(readDaylight(in)) : Environment();
    if (!isDaylight || in.input(Pin::Texture))
        useSkyTexture(in, environment);
    return environment;
}

} // namespace engine::render
