// The only file that includes OpenVDB, whose headers are slow to compile.
#include "vdb/VdbFile.h"

#include <control/VdbControl.h>
#include <vantor/VdbInfo.h>

#include <openvdb/io/Stream.h>
#include <openvdb/openvdb.h>
#include <tbb/task_arena.h>

#include <fstream>

namespace engine {
namespace {

using render::VoxelGrid;

// An axis longer than this is sampled at 256 cells, so a dense grid holds at most 256 * 256 * 256
// values, which is 64 MiB of floats.
constexpr int mostVoxelsAcross = 256;

/// Gives what went wrong, or an empty text. The work stays on the calling thread, where the sanitizers can follow it.
std::string withLibrary(const std::function<void()>& work)
{
    std::string problem;
    tbb::task_arena(1).execute([&] {
        try {
            // Registers the grid types, without which no file can be read. A repeated call does
            // nothing, so each piece of work may begin with it.
            openvdb::initialize();
            // This has to come before std::exception, its base class, or the stream's own vague
            // text would be given instead.
            work();
        } catch (const std::ios::failure&) {
            problem = "the file is missing or cut off";
        } catch (const std::exception& error) {
            problem = error.what();
        }
    });
    return problem;
}

/// The library does not notice the end of a file by itself, and would go on with whatever is in its buffers.
openvdb::GridPtrVec readGrids(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // If the file could not be opened, the fail bit is already set and this line throws, so a
    // missing file ends up in the same handler as one that is cut off.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    // `false` turns off delayed loading: the voxels have to be in memory before `file` closes on
    // return.
    return *openvdb::io::Stream(file, false).getGrids();
}

render::Matrix indexToWorld(const openvdb::GridBase& grid)
{
    // Both matrix types keep the translation in their last row, so the 16 elements go over in
    // order, without transposing.
    const openvdb::Mat4d source = grid.transform().baseMap()->getAffineMap()->getMat4();
    render::Matrix matrix;
    std::copy_n(source.asPointer(), 16, matrix.getValue());
    return matrix;
}

Vantor::VdbGridInfo describe(const openvdb::GridBase& grid)
{
    const render::Matrix matrix = indexToWorld(grid);
    Vantor::Matrix<float> transform;
    // The public matrix has its translation in the last column, hence the swapped indices: m[0][3]
    // takes matrix[3][0], the shift along x.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            transform.m[row][column] = matrix[column][row];
    const openvdb::CoordBBox box = grid.evalActiveVoxelBoundingBox();
    // Both corners are indices of voxels inside the box. Without active voxels the box is
    // inverted, with min above max.
    const openvdb::Coord min = box.min(), max = box.max();
    return {grid.getName(), {min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()}, transform};
}

// Takes the nearest voxel at the centre of each cell, without blending, so voxels between the
// samples of a thinned grid are skipped. The values run along x first, then y, then z.
VoxelGrid toDense(const openvdb::FloatGrid& grid, float isoValue)
{
    const openvdb::CoordBBox box = grid.evalActiveVoxelBoundingBox();
    if (box.empty())
        return {};
    const Imath::V3d min(box.min().x(), box.min().y(), box.min().z());
    // The last voxel counts too: indices -2 to 3 make 6 voxels.
    const Imath::V3d extent = Imath::V3d(box.max().x(), box.max().y(), box.max().z()) - min + Imath::V3d(1);
    const auto cells = [](double voxels) { return static_cast<int>(std::min<double>(voxels, mostVoxelsAcross)); };
    const Imath::V3i size(cells(extent.x), cells(extent.y), cells(extent.z));
    // 100 voxels give 100 cells one voxel wide; 1000 voxels give 256 cells that are 3.90625 voxels
    // wide.
    const Imath::V3d cell = extent / Imath::V3d(size);
    // The library puts the centre of a voxel at its index.
    const Imath::V3d corner = min - Imath::V3d(0.5);

    const bool isLevelSet = grid.getGridClass() == openvdb::GRID_LEVEL_SET;
    // This accessor is not registered with the tree, which makes it cheaper but needs a tree that
    // stays unchanged during the loop.
    const auto voxels = grid.getConstUnsafeAccessor();
    std::vector<float> values;
    for (int z = 0; z < size.z; ++z)
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                // In a small grid that starts at index 10, the corner is 9.5 and the first sample
                // falls on 10 exactly. With cells of 3.90625 it falls on 11.45, which rounds to
                // voxel 11.
                const Imath::V3d at = corner + cell * Imath::V3d(x + 0.5, y + 0.5, z + 0.5);
                const float value = voxels.getValue(openvdb::Coord::round(openvdb::Vec3d(at.x, at.y, at.z)));
                // Distances inside a level set are negative: at an iso value of 0, -0.5 gives 1
                // and 0.2 gives 0.
                values.push_back(isLevelSet ? value < isoValue : value);
            }
    // Vectors multiply from the left, so the scale comes first: with cells of 1 and a corner at
    // 9.5, cell position 2 becomes index 11.5, which the grid's own transform then takes on.
    const render::Matrix toIndex = render::Matrix().setScale(cell) * render::Matrix().setTranslation(corner);
    return {.size = size, .toObject = toIndex * indexToWorld(grid), .values = std::move(values)};
}

} // namespace

VoxelGrid readVdbGrid(const VdbGridRequest& request, std::string& problem)
{
    VoxelGrid result;
    // `result` is assigned in the last step, so an exception leaves it empty. A grid that is not
    // found leaves `problem` empty as well.
    problem = withLibrary([&] {
        openvdb::GridPtrVec grids = readGrids(request.path);
        // The cast to FloatGrid below relies on this filter. It also makes a grid of another type
        // with the requested name count as not found.
        std::erase_if(grids, [](const openvdb::GridBase::Ptr& grid) { return !grid->isType<openvdb::FloatGrid>(); });
        auto found = std::ranges::find(grids, request.name, &openvdb::GridBase::getName);
        if (found == grids.end() && request.orFirst)
            found = grids.begin();
        if (found != grids.end())
            result = toDense(static_cast<const openvdb::FloatGrid&>(**found), request.isoValue);
    });
    return result;
}

bool control::writeVdb(const std::string& path, const std::vector<VdbBlock>& blocks)
{
    const auto write = [&] {
        openvdb::GridCPtrVec grids;
        for (const auto& [name, min, max, value, voxelSize, origin] : blocks) {
            const openvdb::FloatGrid::Ptr grid = openvdb::FloatGrid::create();
            grid->setName(name);
            grid->transform().preScale(voxelSize);
            // The shift follows the scale, so the origin is not scaled: with a voxel size of 0.5
            // and an origin of 10, index 4 lies at 12.
            grid->transform().postTranslate(openvdb::Vec3d(origin.data()));
            // Both corners are filled too. Whole blocks of equal value are stored as single tiles,
            // which keeps large boxes small.
            grid->sparseFill({openvdb::Coord(min.data()), openvdb::Coord(max.data())}, value);
            grids.push_back(grid);
        }
        openvdb::io::File(path).write(grids);
    };
    return withLibrary(write).empty();
}

} // namespace engine

Vantor::VdbInfo::VdbInfo(const char* path)
{
    const auto read = [&] {
        std::ranges::transform(engine::readGrids(path), std::back_inserter(m_grids),
                               [](const auto& grid) { return engine::describe(*grid); });
    };
    // The null test must come first, since `read` makes a std::string of the path.
    m_valid = path && engine::withLibrary(read).empty();
    if (!m_valid)
        m_grids.clear();
}
