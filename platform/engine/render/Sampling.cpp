/*
 * Supplies the renderer's random numbers and turns them into points and choices. A `Sampler`
 * shuffles and scrambles a Sobol sequence by pixel, so that the samples of one pixel spread
 * evenly.
 */
#include "render/Sampling.h"

namespace engine::render {
namespace {

uint32_t reverseBits(uint32_t x)
{
    x = __builtin_bswap32(x);
    x = (x & 0x0f0f0f0fu) << 4 | (x >> 4 & 0x0f0f0f0fu);
    x = (x & 0x33333333u) << 2 | (x >> 2 & 0x33333333u);
    return (x & 0x55555555u) << 1 | (x >> 1 & 0x55555555u);
}

/// A permutation in which each bit depends only on the lower ones. On reversed digits that is an Owen scramble.
uint32_t scramble(uint32_t x, uint32_t seed)
{
    x ^= x * 0x9e3779bau;
    x += seed;
    // The `| 1` makes the factor odd, so the multiplication can be undone and no two inputs merge.
    x *= seed >> 16 | 1;
    x ^= x * 0x85ebca6cu;
    return x ^ x * 0xc2b2ae36u;
}

/// The second Sobol dimension with its digits reversed: Pascal's triangle modulo 2 applied to the index.
uint32_t secondDimension(uint32_t x)
{
    // The indices 1, 2, 3 become 1, 3, 2, which reversed as binary fractions are 0.5, 0.75, 0.25.
    x ^= x >> 1 & 0x55555555u;
    x ^= x >> 2 & 0x33333333u;
    x ^= x >> 4 & 0x0f0f0f0fu;
    x ^= x >> 8 & 0x00ff00ffu;
    return x ^ x >> 16;
}

} // namespace

uint32_t hash(uint32_t value, uint32_t seed)
{
    // The `+ 1` keeps value 0 with seed 0 from hashing to 0.
    uint32_t x = value + 0x9e3779b9u * (seed + 1);
    x = (x ^ x >> 16) * 0x85ebca6bu;
    x = (x ^ x >> 13) * 0xc2b2ae35u;
    return x ^ x >> 16;
}

float toUnitFloat(uint32_t bits)
{
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}

Color colorOfId(uint32_t id)
{
    return {toUnitFloat(hash(id, 1)), toUnitFloat(hash(id, 2)), toUnitFloat(hash(id, 3))};
}

Sampler::Sampler(uint32_t pixel, uint32_t sample) : m_seed(hash(pixel)), m_reversedSample(reverseBits(sample)) {}

Vec2 Sampler::next2()
{
    // A new seed for each pair keeps successive pairs of one sample from being correlated.
    m_seed = hash(m_seed);
    const uint32_t index = reverseBits(scramble(m_reversedSample, m_seed));
    return {toUnitFloat(reverseBits(scramble(index, hash(m_seed, 1)))),
            toUnitFloat(reverseBits(scramble(secondDimension(index), hash(m_seed, 2))))};
}

Vec2 sampleDisk(const Vec2& random)
{
    const float angle = 2 * pi * random.y;
    // The root evens out the area: a quarter of the points fall within radius 0.5.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(random.x);
}

Vec3 sampleCosine(const Vec2& random)
{
    const Vec2 point = sampleDisk(random);
    return {point.x, point.y, std::sqrt(1 - random.x)};
}

void Distribution::add(float weight)
{
    const double before = m_sums.empty() ? 0.0 : m_sums.back();
    // Negative, infinite and NaN weights count as 0 but keep their index.
    m_sums.push_back(before + (weight > 0 && weight < infinity ? weight : 0.0f));
}

float Distribution::probability(size_t index) const
{
    return static_cast<float>((m_sums[index] - (index ? m_sums[index - 1] : 0.0)) / m_sums.back());
}

size_t Distribution::pick(float random) const
{
    // Weights 2, 0, 6 give the sums 2, 2, 8. A `random` of 0.25 looks for the first sum above 2
    // and finds index 2, skipping the empty entry. Leaving out the last sum keeps the index in
    // range even for 1; at least one weight must have been added.
    const auto found = std::upper_bound(m_sums.begin(), m_sums.end() - 1, random * m_sums.back());
    return static_cast<size_t>(found - m_sums.begin());
}

} // namespace engine::render
