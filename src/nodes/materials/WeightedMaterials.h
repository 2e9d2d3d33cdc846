// The candidates of a virtual material: a list in which each material stands as often as its weight says.
// A weight can be two thousand million, so the list keeps runs instead of entries.
#pragma once

#include <maya/MObject.h>

#include <algorithm>
#include <cstdint>
#include <vector>

class WeightedMaterials {
public:
    void append(const MObject& material, unsigned weight) { m_aRuns.push_back({material, length() + weight}); }

    std::uint64_t length() const { return m_aRuns.empty() ? 0 : m_aRuns.back().end; }

    /// A null object beyond the end.
    MObject operator[](std::uint64_t index) const
    {
        const auto run = std::ranges::upper_bound(m_aRuns, index, {}, &Run::end);
        return run == m_aRuns.end() ? MObject() : run->material;
    }

private:
    struct Run {
        MObject material;
        std::uint64_t end;
    };
    std::vector<Run> m_aRuns;
};
