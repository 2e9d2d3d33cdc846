/*
 * Builds the Fog of a volume node: its strengths come from the medium and the node's scales, its
 * voxels from a file or from the node's own arrays. A file name takes precedence over the arrays,
 * and a node with neither gets no grids. Each grid is handed over as a function that supplies the
 * voxels, so the code here doesn't read the file itself. Grids from files are shared between
 * snapshots through a cache of weak pointers.
 */
#include "graph/Log.h"
#include "render/read/Geometry.h"
#include "render/read/Materials.h"
#include "render/read/Transforms.h"
#include "vdb/VdbFile.h"

#include <filesystem>

namespace engine::render {
namespace {

using GridPtr = std::shared_ptr<const LazyGrid>;

/// Of a volume without a medium, as of a new absorption medium.
constexpr float defaultDensity = 100;

/// In the order of `Vantor::ScaleUnit`.
constexpr float metresPerUnit[] = {0.001f,  0.01f,   0.1f,    1,        10,        100,     1000,
                                   0.0254f, 0.3048f, 0.9144f, 201.168f, 1609.344f, 0.0381f, 0.0035441862f};

// Negative numbers count as 0.
float numberOf(const NodeView& in, Vantor::AttributeId id)
{
    return std::max(in.vectorOf(in.attribute(id)).x, 0.0f);
}

// Text can't be blended, so the nearest sample is taken; it is empty if there are fewer texts than
// samples.
std::string textOf(const NodeView& in, Vantor::AttributeId id)
{
    const Value& value = in.attribute(id);
    const size_t sample = in.nearestSample(value);
    return sample < value.texts().size() ? value.texts()[sample] : std::string();
}

/// A grid is read again only when its file has changed, or when no snapshot has kept it.
GridPtr fileGrid(const VdbGridRequest& request)
{
    // Weak pointers keep the cache from holding voxels in memory. The map is shared by all calls
    // without a lock, so calls must not overlap.
    static std::map<std::pair<VdbGridRequest, std::filesystem::file_time_type>, std::weak_ptr<const LazyGrid>> known;
    // Clears out old entries first, or the map would grow with each change of a file.
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });

    std::error_code ignored;
    // For a missing file the error code overload returns a fixed time instead of throwing. Once
    // the file appears, its time differs and a new entry is made.
    std::weak_ptr<const LazyGrid>& entry = known[{request, std::filesystem::last_write_time(request.path, ignored)}];
    if (GridPtr grid = entry.lock())
        return grid;
    // The request is captured by value, since the function may run after this call has returned.
    const auto grid = std::make_shared<LazyGrid>([request] {
        std::string problem;
        VoxelGrid voxels = readVdbGrid(request, problem);
        if (!problem.empty())
            logLine("Can't read the volume \"" + request.path + "\": " + problem);
        return voxels;
    });
    entry = grid;
    return grid;
}

/// The array of an animation may be longer than one of its samples needs, so the channels tell how many there are.
int channelCount(const NodeView& in)
{
    int highest = -1;
    for (const auto id : {Attr::AbsorptionChannel, Attr::ScatterChannel, Attr::EmissionChannel, Attr::VelocityChannelX,
                          Attr::VelocityChannelY, Attr::VelocityChannelZ})
        highest = std::max(highest, in.attribute(id).at<int>(in.time()));
    // Channels count from 0, so 0 and 3 in use mean 4 in all; if every one is -1, the count is 0.
    return highest + 1;
}

GridPtr arrayGrid(const NodeView& in, Vantor::AttributeId channelAttribute)
{
    const int channel = in.attribute(channelAttribute).at<int>(in.time());
    const Vec3 size = in.vectorOf(in.attribute(Attr::VoxelResolution));
    // A negative channel means that there is no such grid. The limits on the resolution also keep
    // the conversion to integers below in range.
    if (channel < 0 || std::min({size.x, size.y, size.z}) < 1 || largest(size) > 1e6f)
        return nullptr;
    // Adding a half rounds to the nearest whole number, as the conversion cuts off: 63.9 gives 64.
    const VoxelGrid grid{.size = Imath::V3i(size + Vec3(0.5f)),
                         .toObject = matrixAt(in.attribute(Attr::Transform), 0, in.time()),
                         .values = in.array<float>(Attr::Voxels),
                         .channel = static_cast<size_t>(channel),
                         .channelCount = static_cast<size_t>(channelCount(in))};
    return std::make_shared<LazyGrid>([grid] { return grid; });
}

void readArrayGrids(const NodeView& volume, Fog& fog)
{
    // Voxels can't be blended, and their number and place must be those of the same sample.
    const Value& voxels = volume.attribute(Attr::Voxels);
    // Moves the view to the exact time of the nearest voxel sample, so that channels, resolution
    // and transform are read at that time too.
    const NodeView in = voxels.isAnimated() ? volume.at(voxels.times()[volume.nearestSample(voxels)]) : volume;
    fog.absorption.grid = arrayGrid(in, Attr::AbsorptionChannel);
    fog.emission.grid = arrayGrid(in, Attr::EmissionChannel);
}

void readFileGrids(const NodeView& in, const std::string& path, Fog& fog)
{
    const float iso = numberOf(in, Attr::IsoValue);
    fog.absorption.grid = fileGrid({path, textOf(in, Attr::AbsorptionGrid), true, iso});
    fog.emission.grid = fileGrid({path, textOf(in, Attr::EmissionGrid), false, iso});
    // Unsigned on purpose: a unit below millimetres wraps to a huge number, so the one test below
    // catches both ends and falls back to metres.
    const size_t unit = in.attribute(Attr::ScaleUnit).first<int>() - size_t{Vantor::ScaleUnit::Millimeters};
    fog.unit = unit < std::size(metresPerUnit) ? metresPerUnit[unit] : 1;
}

} // namespace

std::shared_ptr<const Fog> readFog(const NodeView& in, const std::optional<NodeView>& medium)
{
    Fog fog{.absorption = {.strength = Color(defaultDensity)}};
    if (medium) {
        fog.absorption.strength = readAbsorption(*medium);
        // The emission is evaluated once, at a default point, so a texture on it gives a single
        // colour for the whole fog.
        if (const auto emission = medium->input(Pin::Emission))
            fog.emission.strength = readEmission(*emission)->color(ShadingPoint());
    }
    // The scale applies with or without a medium: a scale of 0.1 alone turns the default of 100
    // into 10.
    fog.absorption.strength *= numberOf(in, Attr::AbsorptionScale);
    fog.emission.strength *= numberOf(in, Attr::EmissionScale);

    if (const std::string path = textOf(in, Attr::FileName); !path.empty())
        readFileGrids(in, path, fog);
    else if (in.type() == Type::Volume)
        readArrayGrids(in, fog);
    return std::make_shared<Fog>(std::move(fog));
}

} // namespace engine::render
