/*
 * Keeps the strand and point arrays of hair for a number of time samples and loads them into a
 * node as animated arrays. A caller gets spans into one sample's storage from allocate and fills
 * them in place, so compile has to come after the last sample is filled.
 */
#include "translators/hair/StrandData.h"

#include <vantor/ApiNode.h>

using namespace Vantor;

void WRange::spread(std::span<Vec2<float>> ws) const
{
    // Three points from 0 to 1 get 0, 0.5 and 1. A single point gets the minimum, and the test
    // keeps the divisor from being zero.
    const float step = ws.size() >= 2 ? (max - min) / static_cast<float>(ws.size() - 1) : 0;
    float w = min;
    for (Vec2<float>& value : ws) {
        value = {w, w};
        w += step;
    }
}

StrandData::StrandData(std::size_t sampleCount, int interpolation)
    : m_aVertsPerStrand(sampleCount), m_aMaterialIndices(sampleCount), m_aStrandUVs(sampleCount), m_aWs(sampleCount),
      m_aPositions(sampleCount), m_aThickness(sampleCount), m_iInterpType(interpolation)
{
}

StrandSample StrandData::allocate(std::size_t index, std::size_t strands, std::size_t points)
{
    const auto sized = [index](auto& samples, std::size_t length) {
        samples[index].resize(length);
        // The span points into the vector, so sizing the same sample again can leave earlier spans
        // dangling.
        return std::span(samples[index]);
    };
    // The order is that of StrandSample's members. Point counts and materials have the same type,
    // so the compiler would not notice if they were swapped.
    return {sized(m_aVertsPerStrand, strands), sized(m_aStrandUVs, strands), sized(m_aMaterialIndices, strands),
            sized(m_aPositions, points),       sized(m_aThickness, points),  sized(m_aWs, points)};
}

bool StrandData::compile(VantorLoader& loader, ApiNode* node, const ApiTimeSampling& sampling,
                         const ShadingData& shading) const
{
    const auto load = [&](AttributeId attribute, const auto& samples) {
        return loader.loadAnimatedArray(node, attribute, sampling, samples);
    };
    // The first failure ends the chain, and the settings below are then not written.
    if (!load(Attr::HairPoints, m_aPositions) || !load(Attr::HairThickness, m_aThickness) ||
        !load(Attr::HairPointCounts, m_aVertsPerStrand) || !load(Attr::HairUvs, m_aStrandUVs) ||
        !load(Attr::HairWs, m_aWs) || !load(Attr::HairMaterialIndices, m_aMaterialIndices))
        return false;

    shading.sendMaterialNames(node);
    node->set(Attr::ConstantTopology, true, false);
    node->set(Attr::HairInterpolation, m_iInterpType, false);
    return true;
}
