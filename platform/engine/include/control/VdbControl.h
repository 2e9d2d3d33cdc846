// Lets tests make OpenVDB files without compiling against that library.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine::control {

/// A float grid whose voxels from `min` to `max`, both included, are active and hold `value`.
struct VdbBlock {
    std::string name;
    std::array<int, 3> min, max;
    float value = 1;
    double voxelSize = 1;
    /// Where the centre of the voxel (0, 0, 0) lies.
    std::array<double, 3> origin{};
};

bool writeVdb(const std::string& path, const std::vector<VdbBlock>& grids);

} // namespace engine::control
