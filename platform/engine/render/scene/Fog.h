// Fog: voxels that absorb and emit light, and scatter none. They come from a VDB file or as an array.
#pragma once

#include "render/Math.h"
#include "render/SharedArray.h"

#include <functional>
#include <memory>
#include <mutex>

namespace engine::render {

/// One channel of a box of voxels, with x running fastest. The voxel (a, b, c) reaches up to (a + 1, b + 1, c + 1).
struct VoxelGrid {
    Imath::V3i size{0};
    Matrix toObject;
    SharedArray<float> values;
    size_t channel = 0;
    size_t channelCount = 1;

    /// Blends the nearest voxels. It is 0 outside the box, and a voxel that is negative or no number counts as 0.
    float at(const Vec3& position) const;
};

/// A grid that is made when it is first asked for, which is on a render thread.
class LazyGrid {
public:
    explicit LazyGrid(std::function<VoxelGrid()> make) : m_make(std::move(make)) {}

    const VoxelGrid& get() const;

private:
    std::function<VoxelGrid()> m_make;
    mutable std::once_flag m_made;
    mutable VoxelGrid m_grid;
};

/// What lies on a stretch of a ray.
struct FogCrossing {
    Color transmittance = white;
    /// As it arrives at the start of the stretch.
    Color emitted = black;
    /// Where the fog begins.
    float distance = infinity;
};

struct Fog {
    /// A grid, which may be null, and what a voxel of 1 does over a metre.
    struct Part {
        std::shared_ptr<const LazyGrid> grid;
        Color strength = black;
    };

    Part absorption, emission;
    /// The length of the grids' unit.
    float unit = 1;

    /// From the ray's near to its far end.
    FogCrossing cross(const Ray& ray, const Matrix& toWorld) const;
};

} // namespace engine::render
