// The renderer's vectors, colours and small geometric helpers. Matrices act on row vectors, as Imath's do.
#pragma once

#include <Imath/ImathMatrix.h>
#include <Imath/ImathVec.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine::render {

using Vec2 = Imath::V2f;
using Vec3 = Imath::V3f;
using Size = Imath::V2i;
using Matrix = Imath::M44f;
/// Linear light with the sRGB primaries.
using Color = Imath::V3f;
using Rgba = Imath::V4f;

constexpr float pi = std::numbers::pi_v<float>;
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr Color black{0.0f};
constexpr Color white{1.0f};

inline float square(float x)
{
    return x * x;
}

inline float radians(float degrees)
{
    return degrees * pi / 180;
}

/// Clamps to 0..1; NaN becomes 0.
inline float saturate(float x)
{
    return x > 0 ? std::min(x, 1.0f) : 0.0f;
}

/// The part of `x` above the next lower integer; 0 for what is not finite.
inline float fraction(float x)
{
    return saturate(x - std::floor(x));
}

/// The cell that `x` falls into when 0..1 is cut into `count` cells.
inline int cellOf(float x, int count)
{
    return std::min(static_cast<int>(saturate(x) * static_cast<float>(count)), count - 1);
}

inline float smoothStep(float low, float high, float x)
{
    const float t = saturate((x - low) / (high - low));
    return t * t * (3 - 2 * t);
}

template <class T>
T mix(const T& a, const T& b, float amount)
{
    return a * (1 - amount) + b * amount;
}

template <class Function>
Color perChannel(const Color& color, Function function)
{
    return {function(color.x), function(color.y), function(color.z)};
}

inline Color saturate(const Color& color)
{
    return {saturate(color.x), saturate(color.y), saturate(color.z)};
}

/// Negative channels become 0.
inline Color power(const Color& color, float exponent)
{
    return exponent == 1 ? color : perChannel(color, [=](float x) { return x > 0 ? std::pow(x, exponent) : 0.0f; });
}

inline float luminance(const Color& color)
{
    return color.dot({0.2126f, 0.7152f, 0.0722f});
}

inline float largest(const Vec3& v)
{
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

inline bool isFinite(const Vec3& v)
{
    return std::isfinite(v.x + v.y + v.z);
}

inline Color rgb(const Rgba& value)
{
    return {value.x, value.y, value.z};
}

inline Rgba withAlpha(const Color& color, float alpha)
{
    return {color.x, color.y, color.z, alpha};
}

inline Vec3 transformDirection(const Vec3& direction, const Matrix& matrix)
{
    Vec3 result;
    matrix.multDirMatrix(direction, result);
    return result;
}

inline Vec3 transformPoint(const Vec3& point, const Matrix& matrix)
{
    return transformDirection(point, matrix) + matrix.translation();
}

/// Three orthonormal axes.
struct Basis {
    Vec3 x, y, z;

    /// Any basis whose z axis is the unit vector `axis`.
    static Basis around(const Vec3& axis)
    {
        const Vec3 side = (std::abs(axis.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)).cross(axis).normalized();
        return {side, axis.cross(side), axis};
    }

    Vec3 toLocal(const Vec3& v) const { return {v.dot(x), v.dot(y), v.dot(z)}; }
    Vec3 toWorld(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
};

struct Ray {
    Vec3 origin;
    /// Of unit length.
    Vec3 direction;
    /// 0 when the shutter opens, 1 when it closes.
    float time = 0;
    float near = 0;
    float far = infinity;
};

/// Longitude and latitude of a unit vector as 0..1 each: -Z is in the middle and +Y at the top (v = 1).
inline Vec2 toLatLong(const Vec3& direction)
{
    return {0.5f + std::atan2(direction.x, -direction.z) / (2 * pi),
            0.5f + std::asin(std::clamp(direction.y, -1.0f, 1.0f)) / pi};
}

inline Vec3 fromLatLong(const Vec2& uv)
{
    const float longitude = (uv.x - 0.5f) * 2 * pi;
    const float latitude = (uv.y - 0.5f) * pi;
    return {std::cos(latitude) * std::sin(longitude), std::sin(latitude), -std::cos(latitude) * std::cos(longitude)};
}

} // namespace engine::render
