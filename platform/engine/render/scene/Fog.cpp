/*
 * Marches a ray through voxel fog and gathers how much light passes and how much the fog adds.
 * Fog::cross() gives each part a GridRay, which moves the ray into voxel space and clips it to the
 * grid's box, then steps from front to back over the stretch that spans both. The grids come from
 * LazyGrid, which makes each on first use.
 */
#include "render/scene/Fog.h"

namespace engine::render {
namespace {

constexpr float mostSteps = 1024;

/// A ray in the voxel coordinates of a grid, and the distances between which it is inside the grid's box.
class GridRay {
public:
    GridRay(const Fog::Part& part, const Ray& ray, const Matrix& toWorld) : m_strength(part.strength)
    {
        // Returning before get() spares making a grid that has no effect. The part keeps its empty
        // range, infinity to -infinity, which the min and max in cross() pass over.
        if (!part.grid || part.strength == black)
            return;
        const VoxelGrid& grid = part.grid->get();
        const Matrix voxelToWorld = grid.toObject * toWorld;
        // A determinant that is zero, denormal, infinite or no number means there is no usable
        // inverse.
        if (grid.values.size() == 0 || !std::isnormal(voxelToWorld.fastMinor(0, 1, 2, 0, 1, 2)))
            return;
        const Matrix toVoxel = voxelToWorld.inverse();
        m_origin = transformPoint(ray.origin, toVoxel);
        m_direction = transformDirection(ray.direction, toVoxel);

        // Clips against one pair of box faces per axis. The direction is not normalised after the
        // transform, so these distances are still those along the original ray.
        float enter = ray.near, exit = ray.far;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = -m_origin[axis] / m_direction[axis];
            const float high = (static_cast<float>(grid.size[axis]) - m_origin[axis]) / m_direction[axis];
            enter = std::max(enter, std::min(low, high));
            exit = std::min(exit, std::max(low, high));
        }
        // Written as a negation so that NaN is turned away too. An infinite exit would make the
        // steps infinitely long.
        if (!(enter < exit) || !std::isfinite(exit))
            return;
        m_grid = &grid;
        near = enter;
        far = exit;
        voxelsPerMetre = m_direction.length();
    }

    Color at(float distance) const
    {
        return m_grid ? m_strength * m_grid->at(m_origin + m_direction * distance) : black;
    }

    float near = infinity;
    float far = -infinity;
    float voxelsPerMetre = 0;

private:
    const VoxelGrid* m_grid = nullptr;
    Color m_strength;
    Vec3 m_origin{0.0f}, m_direction{0.0f};
};

} // namespace

float VoxelGrid::at(const Vec3& position) const
{
    Imath::V3i low, high;
    Vec3 weight;
    for (int axis = 0; axis < 3; ++axis) {
        // NaN fails this test as well, so it never reaches the cast to int.
        if (!(position[axis] >= 0 && position[axis] <= static_cast<float>(size[axis])))
            return 0;
        // Values sit at voxel centres: position 2.75 becomes 2.25, which blends voxels 2 and 3
        // with a weight of 0.25. Within half a voxel of the box's faces the border value holds.
        const float centred = std::max(position[axis] - 0.5f, 0.0f);
        low[axis] = std::min(static_cast<int>(centred), size[axis] - 1);
        high[axis] = std::min(low[axis] + 1, size[axis] - 1);
        weight[axis] = fraction(centred);
    }
    const auto voxel = [&](size_t x, size_t y, size_t z) {
        const float value = values.valueOr(channel + channelCount * (x + size.x * (y + size.y * z)), 0.0f);
        return value > 0 && value < infinity ? value : 0.0f;
    };
    const auto row = [&](int y, int z) { return mix(voxel(low.x, y, z), voxel(high.x, y, z), weight.x); };
    const auto slice = [&](int z) { return mix(row(low.y, z), row(high.y, z), weight.y); };
    return mix(slice(low.z), slice(high.z), weight.z);
}

const VoxelGrid& LazyGrid::get() const
{
    // Threads that arrive during the making wait for it; afterwards the grid is only read, so no
    // lock is needed.
    std::call_once(m_made, [this] { m_grid = m_make(); });
    return m_grid;
}

FogCrossing Fog::cross(const Ray& ray, const Matrix& toWorld) const
{
    const Matrix gridToWorld = Matrix().setScale(unit) * toWorld;
    const GridRay absorbing(absorption, ray, gridToWorld), emitting(emission, ray, gridToWorld);
    FogCrossing crossing{.distance = std::min(absorbing.near, emitting.near)};
    const float length = std::max(absorbing.far, emitting.far) - crossing.distance;
    if (!(length > 0))
        return crossing;

    const float voxels = length * std::max(absorbing.voxelsPerMetre, emitting.voxelsPerMetre);
    // About one step per voxel: 2.5 voxels give 3 steps. There is at least one step and at most
    // 1025.
    const int steps = static_cast<int>(std::min(mostSteps, voxels)) + 1;
    const float step = length / static_cast<float>(steps);
    for (int index = 0; index < steps && largest(crossing.transmittance) > 1e-6f; ++index) {
        const float distance = crossing.distance + (static_cast<float>(index) + 0.5f) * step;
        const Color depth = absorbing.at(distance) * step;
        // A step also absorbs some of what it emits itself.
        const Color escaping = perChannel(depth, [](float x) { return x > 1e-4f ? -std::expm1(-x) / x : 1.0f; });
        // Uses the transmittance up to the start of this step, so it must come before the update
        // below. At a depth of 1, `escaping` is about 0.63.
        crossing.emitted += crossing.transmittance * escaping * emitting.at(distance) * step;
        crossing.transmittance *= perChannel(depth, [](float x) { return std::exp(-x); });
    }
    return crossing;
}

} // namespace engine::render
