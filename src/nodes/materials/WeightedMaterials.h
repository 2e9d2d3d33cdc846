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
    MObject operator[](std::uint64_t index) const { return materialOfRun(runAt(index)); }

    /// Each material has one run.
    std::size_t runCount() const { return m_aRuns.size(); }
    std::size_t runAt(std::uint64_t index) const
    {
        return std::ranges::upper_bound(m_aRuns, index, {}, &Run::end) - m_aRuns.begin();
    }
    MObject materialOfRun(std::size_t run) const { return run < runCount() ? m_aRuns[run].material : MObject(); }

private:
    struct Run {
        MObject material;
        std::uint64_t end;
    };
    std::vector<Run> m_aRuns;
};
