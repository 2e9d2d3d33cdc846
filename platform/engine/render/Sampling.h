// Random numbers that depend on nothing but the pixel and the sample, and ways to distribute them.
#pragma once

#include "render/Math.h"

#include <cstdint>
#include <vector>

namespace engine::render {

uint32_t hash(uint32_t value, uint32_t seed = 0);

/// 0 up to but excluding 1.
float toUnitFloat(uint32_t bits);

/// A colour that tells `id` from its neighbours.
Color colorOfId(uint32_t id);

/// The numbers of one sample of one pixel. Each pair comes from a scrambled Sobol sequence of its own, so that the
/// samples of a pixel are well spread however many there are.
class Sampler {
public:
    Sampler(uint32_t pixel, uint32_t sample);

    Vec2 next2();
    float next() { return next2().x; }

private:
    uint32_t m_seed;
    uint32_t m_reversedSample;
};

Vec2 sampleDisk(const Vec2& random);

/// A direction around +Z with the density cos / pi.
Vec3 sampleCosine(const Vec2& random);

/// Picks among items in proportion to their weights.
class Distribution {
public:
    /// A weight that is negative or not finite counts as 0.
    void add(float weight);

    float total() const { return m_sums.empty() ? 0.0f : static_cast<float>(m_sums.back()); }
    float probability(size_t index) const;

    /// Needs a total above 0.
    size_t pick(float random) const;

private:
    std::vector<double> m_sums;
};

} // namespace engine::render
