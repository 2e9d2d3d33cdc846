// A fluid's grids as the engine takes them: one array in which the channels of each voxel stand together.
#pragma once

#include <vantor/Values.h>

#include <array>

/// The values of a fluid's "dropoffShape" that have an effect.
namespace DropoffShape {
enum Shape { Off, Sphere, Cube, GradientX = 5, GradientY, GradientZ, GradientMinusX, GradientMinusY, GradientMinusZ };
}

/// Maya's grids, which stay Maya's. Those that the fluid lacks are null.
struct FluidGrids {
    std::array<std::size_t, 3> resolution{};
    // One value for each cell, with x running fastest.
    const float* density = nullptr;
    const float* temperature = nullptr;
    const float* falloff = nullptr;
    /// All or none. They lie on the faces of the cells, so each has one value more along its own axis.
    std::array<const float*, 3> velocity{};

    std::size_t cellCount() const { return resolution[0] * resolution[1] * resolution[2]; }
    std::size_t faceCount(int axis) const { return cellCount() / resolution[axis] * (resolution[axis] + 1); }

    // Where each channel stands within a voxel, or -1.
    int densityChannel() const { return density ? 0 : -1; }
    int temperatureChannel() const { return temperature ? densityChannel() + 1 : -1; }
    int velocityChannel(int axis) const { return velocity[0] ? channelCount() - 3 + axis : -1; }
    int channelCount() const { return (density ? 1 : 0) + (temperature ? 1 : 0) + (velocity[0] ? 3 : 0); }
};

/// Density and temperature fade towards the container's edge as they do in Maya. A voxel takes the velocity of its
/// lower faces.
std::vector<float> interleaveVoxels(const FluidGrids& grids, int dropoffShape, float edgeDropoff);
