/*
 * Packs the separate grids of a fluid into one array of floats, with the channels of a cell next
 * to each other and x running fastest, then y, then z. Density and temperature are multiplied by a
 * dropoff factor, taken from the falloff grid or from the cell's place in the container; velocity
 * is copied as it is. Factors that depend on a single axis are computed once, when the Dropoff is
 * constructed, and looked up for each cell.
 */
#include "translators/hair/FluidVoxels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using Cell = std::array<std::size_t, 3>;

/// An axis with a single cell, as every 2D fluid has, takes no part in it.
class Dropoff {
public:
    // The exponent grows with the edge: 0.5 gives 1 and 0.75 gives 3. An edge of 1 would divide by
    // zero and takes 0 instead; factorAt() returns 0 for it without using the exponent.
    Dropoff(const FluidGrids& grids, int shape, float edge)
        : m_Grids(grids), m_iShape(shape), m_fEdge(edge), m_fExponent(edge < 1 ? edge / (1 - edge) : 0)
    {
        for (int axis = 0; axis < 3; ++axis) {
            // The centre is in cell indices: a resolution of 10 x 6 x 1 gives 4.5, 2.5 and 0, and
            // so a radius of 2.5.
            m_aCentre[axis] = static_cast<float>(grids.resolution[axis] - 1) * 0.5f;
            if (m_aCentre[axis] > 0)
                m_fRadius = std::min(m_fRadius, m_aCentre[axis]);
            for (std::size_t i = 0; i < grids.resolution[axis]; ++i)
                m_aAlongAxis[axis].push_back(m_aCentre[axis] > 0 && edge != 0 ? factorAlong(axis, i) : 1);
        }
    }

    float factorAt(const Cell& cell, std::size_t index) const
    {
        if (m_fEdge == 0)
            return 1;
        if (m_fEdge > 0.9999)
            return 0;
        if (m_Grids.falloff)
            return std::pow(m_Grids.falloff[index], m_fExponent);
        if (m_iShape == DropoffShape::Sphere)
            return sphereFactor(cell);
        return m_aAlongAxis[0][cell[0]] * m_aAlongAxis[1][cell[1]] * m_aAlongAxis[2][cell[2]];
    }

private:
    /// Falls to 0 at the distance `reach` from the centre.
    float fade(float distance, float reach) const
    {
        // With a reach of 2 and an edge of 0.5, distances up to 1 give 1, 1.5 gives 0.5, and 2 or
        // more gives 0.
        const float inside = std::min(1.0f, (1 - std::min(distance, reach) / reach) / m_fEdge);
        return 0.5f + 0.5f * std::sin(std::numbers::pi_v<float> * (inside - 0.5f));
    }

    float factorAlong(int axis, std::size_t index) const
    {
        const auto place = static_cast<float>(index), last = static_cast<float>(m_Grids.resolution[axis] - 1);
        if (m_iShape == DropoffShape::Cube)
            return fade(std::abs(place - m_aCentre[axis]), m_aCentre[axis]);
        // Counts on the X, Y and Z gradients having consecutive values. With 5 cells and an edge
        // of 0.5, cell 1 gets 0.75 here and 0.25 from the opposite gradient.
        if (m_iShape == DropoffShape::GradientX + axis)
            return std::pow((last - place) / last, m_fExponent);
        return m_iShape == DropoffShape::GradientMinusX + axis ? std::pow(place / last, m_fExponent) : 1;
    }

    float sphereFactor(const Cell& cell) const
    {
        const float x = cell[0] - m_aCentre[0], y = cell[1] - m_aCentre[1], z = cell[2] - m_aCentre[2];
        return fade(std::sqrt(x * x + y * y + z * z), m_fRadius);
    }

    const FluidGrids& m_Grids;
    int m_iShape;
    float m_fEdge, m_fExponent;
    std::array<float, 3> m_aCentre;
    float m_fRadius = std::numeric_limits<float>::max();
    /// The cube and the gradients are a product of one factor for each axis.
    std::array<std::vector<float>, 3> m_aAlongAxis;
};

} // namespace

std::vector<float> interleaveVoxels(const FluidGrids& grids, int dropoffShape, float edgeDropoff)
{
    std::vector<float> voxels;
    if (grids.channelCount() == 0)
        return voxels;
    voxels.reserve(grids.cellCount() * grids.channelCount());

    const Dropoff dropoff(grids, dropoffShape, edgeDropoff);
    const auto [width, height, depth] = grids.resolution;
    std::size_t index = 0;
    for (std::size_t z = 0; z < depth; ++z) {
        for (std::size_t y = 0; y < height; ++y) {
            for (std::size_t x = 0; x < width; ++x, ++index) {
                const float factor = dropoff.factorAt({x, y, z}, index);
                if (grids.density)
                    voxels.push_back(grids.density[index] * factor);
                if (grids.temperature)
                    voxels.push_back(grids.temperature[index] * factor);
                if (grids.velocity[0]) {
                    // The x grid has one more entry in each row and the y grid one more row in
                    // each slice, so their strides differ from those of `index`. In a 2 x 2 x 2
                    // fluid, cell (1, 1, 1) reads x at 10, y at 9 and z at 7.
                    voxels.push_back(grids.velocity[0][x + (width + 1) * (y + height * z)]);
                    voxels.push_back(grids.velocity[1][x + width * (y + (height + 1) * z)]);
                    voxels.push_back(grids.velocity[2][index]);
                }
            }
        }
    }
    return voxels;
}
