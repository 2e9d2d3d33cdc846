/*
 * Computes gradient noise from the eight corners of the unit cell around a point, and layers it in
 * octaves.
 */
#include "render/shading/Noise.h"

#include "render/Sampling.h"

namespace engine::render {

float noise(const Vec3& point)
{
    // Coordinates up to 1e9 still fit the ints of `at`, which end near 2.1e9.
    if (!isFinite(point) || largest(point) > 1e9f)
        return 0;
    const Vec3 cell = perChannel(point, [](float x) { return std::floor(x); });
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 offset = point - cell - side;
        const Imath::V3i at(cell + side);
        const Vec3 gradient = colorOfId(hash(at.x, hash(at.y, hash(at.z)))) * 2 - white;
        // The weight falls from 1 at the corner to 0 one unit away, so neighbouring cells join
        // without a seam.
        const Vec3 weight = perChannel(offset, [](float x) { return 1 - smoothStep(0, 1, std::abs(x)); });
        sum += weight.x * weight.y * weight.z * gradient.dot(offset);
    }
    return std::clamp(sum * 1.6f, -1.0f, 1.0f);
}

float fractalNoise(Vec3 point, int octaves, float omega, bool folded)
{
    float sum = 0;
    float weights = 0;
    float weight = 1;
    for (int octave = 0; octave < std::clamp(octaves, 1, 16); ++octave) {
        const float value = noise(point);
        sum += weight * (folded ? std::abs(value) : value);
        weights += weight;
        weight *= saturate(omega);
        point *= 2;
    }
    // The first weight is 1, so this cannot divide by zero. Three octaves at an `omega` of 0.5 are
    // divided by 1.75.
    return sum / weights;
}

} // namespace engine::render
