// Fog and signed-distance volumes, read from a VDB file or given as voxels.
#include "Rows.h"

namespace engine::types {

namespace {

Attributes gridAttributes()
{
    // Absorption and scatter both name the "density" grid by default, so one grid in a file can
    // feed the two, each with its own scale. Velocity has a row for a whole grid and three for
    // separate components, and none of them names a default.
    return {
        attribute(Attr::ScaleUnit, "scaleUnit", AttrType::Int, {ScaleUnit::Meters}),
        textAttribute(Attr::AbsorptionGrid, "absorptionGrid", "density"),
        textAttribute(Attr::ScatterGrid, "scatterGrid", "density"),
        textAttribute(Attr::EmissionGrid, "emissionGrid", "temperature"),
        textAttribute(Attr::VelocityGrid, "velocityGrid"),
        textAttribute(Attr::VelocityGridX, "velocityGridX"),
        textAttribute(Attr::VelocityGridY, "velocityGridY"),
        textAttribute(Attr::VelocityGridZ, "velocityGridZ"),
        attribute(Attr::AbsorptionScale, "absorptionScale", AttrType::Float, {1}),
        attribute(Attr::ScatterScale, "scatterScale", AttrType::Float, {1}),
        attribute(Attr::EmissionScale, "emissionScale", AttrType::Float, {1}),
        attribute(Attr::VelocityScale, "velocityScale", AttrType::Float, {1}),
        attribute(Attr::IsoValue, "isoValue", AttrType::Float, {0.04}),
    };
}

/// The channels of a voxel are interleaved, and x runs fastest. A channel of -1 is absent. The transform takes voxel
/// indices to object space.
Attributes voxelAttributes()
{
    // Every channel starts at -1, so voxels have no effect until at least one channel is set. With
    // two channels per voxel, channel 1 of voxel (3, 0, 0) is at index 3 * 2 + 1 = 7. The
    // resolution is stored as three floats although it counts voxels.
    return {
        arrayAttribute(Attr::Voxels, "voxels", AttrType::Float),
        attribute(Attr::VoxelResolution, "voxelResolution", AttrType::Float3),
        attribute(Attr::Transform, "transform", AttrType::Matrix),
        attribute(Attr::AbsorptionChannel, "absorptionChannel", AttrType::Int, {-1}),
        attribute(Attr::ScatterChannel, "scatterChannel", AttrType::Int, {-1}),
        attribute(Attr::EmissionChannel, "emissionChannel", AttrType::Int, {-1}),
        attribute(Attr::VelocityChannelX, "velocityChannelX", AttrType::Int, {-1}),
        attribute(Attr::VelocityChannelY, "velocityChannelY", AttrType::Int, {-1}),
        attribute(Attr::VelocityChannelZ, "velocityChannelZ", AttrType::Int, {-1}),
    };
}

Attributes gridDefaultAttributes()
{
    return {
        attribute(Attr::AbsorptionDefault, "absorptionDefault", AttrType::Float3),
        attribute(Attr::ScatterDefault, "scatterDefault", AttrType::Float3),
        attribute(Attr::EmissionDefault, "emissionDefault", AttrType::Float3),
        attribute(Attr::VelocityDefault, "velocityDefault", AttrType::Float3),
    };
}

// Builds a geometry node from what the two volumes share, the object layer pin and the file and
// grid attributes. `filling` is the pin that says what the volume is made of, and `own` goes at
// the end of the attributes.
NodeSpec volume(NodeType type, const char* name, const PinSpec& filling, const Attributes& own)
{
    return {
        type, name, PinType::Geometry, {filling, objectLayerPin()}, join({fileAttributes(), gridAttributes(), own})};
}

} // namespace

// A fog volume takes a medium and can be given as voxels. A signed-distance volume takes a
// material and has default values for its grids, but no voxel attributes. The iso value is part of
// the shared grid attributes, so both nodes have it.
Nodes volumeNodes()
{
    return {
        volume(Type::Volume, "Volume", mediumPin(), voxelAttributes()),
        volume(Type::SdfVolume, "SdfVolume", linkPin(Pin::Material, "material", PinType::Material),
               gridDefaultAttributes()),
    };
}

} // namespace engine::types
