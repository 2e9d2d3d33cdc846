// Hair as the engine takes it: the arrays of each time sample, and the step that writes them into a mesh node.
#pragma once

#include "translators/base/TranslatorData.h"
#include "translators/base/VantorLoader.h"

/// The W values at the root and at the tip of a strand.
struct WRange {
    float min, max;

    /// Spreads the range evenly over a strand's points.
    void spread(std::span<Vantor::Vec2<float>> ws) const;
};

/// One sample's arrays, to be filled in. The points of each strand follow those of the strand before it.
struct StrandSample {
    // For each strand.
    std::span<int> pointCounts;
    std::span<Vantor::Vec2<float>> uvs;
    std::span<int> materials;

    // For each point.
    std::span<Vantor::Vec3<float>> positions;
    std::span<float> thickness;
    std::span<Vantor::Vec2<float>> ws; ///< the same value in both components
};

class StrandData {
public:
    /// All samples start empty.
    explicit StrandData(std::size_t sampleCount = 0, int interpolation = Vantor::HairInterpolation::Length);

    /// Sizes a sample's arrays and fills them with zeros.
    StrandSample allocate(std::size_t index, std::size_t strands, std::size_t points);

    /// Without samples it empties the node. It does not evaluate it.
    bool compile(VantorLoader& loader, Vantor::ApiNode* node, const Vantor::ApiTimeSampling& sampling,
                 const ShadingData& shading) const;

private:
    template <class T>
    using Samples = std::vector<std::vector<T>>;

    Samples<int> m_aVertsPerStrand, m_aMaterialIndices;
    Samples<Vantor::Vec2<float>> m_aStrandUVs, m_aWs;
    Samples<Vantor::Vec3<float>> m_aPositions;
    Samples<float> m_aThickness;
    int m_iInterpType;
};
