// Looks into an OpenVDB file. It works whether or not the engine runs, and logs nothing.
#pragma once

#include <vantor/Values.h>

#include <string>

namespace Vantor {

class VdbGridInfo {
public:
    VdbGridInfo(std::string name, Vec3<int> minBound, Vec3<int> maxBound, const Matrix<float>& transform)
        : m_name(std::move(name)), m_minBound(minBound), m_maxBound(maxBound), m_transform(transform)
    {
    }

    const std::string& name() const { return m_name; }
    /// The lowest and the highest index of an active voxel. Those of an empty grid are the wrong way round.
    Vec3<int> minBound() const { return m_minBound; }
    Vec3<int> maxBound() const { return m_maxBound; }
    /// From indices to the file's own unit of length.
    const Matrix<float>& transform() const { return m_transform; }

private:
    std::string m_name;
    Vec3<int> m_minBound, m_maxBound;
    Matrix<float> m_transform;
};

class VdbInfo {
public:
    explicit VdbInfo(const char* path);

    /// False for a file that is missing, damaged or of another format. That has no grids.
    bool valid() const { return m_valid; }
    std::size_t gridCount() const { return m_grids.size(); }
    const std::vector<VdbGridInfo>& grids() const { return m_grids; }

private:
    bool m_valid = false;
    std::vector<VdbGridInfo> m_grids;
};

} // namespace Vantor
