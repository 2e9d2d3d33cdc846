// The box that a volume shows in the viewport.
#include "core/Utils.h"
#include "nodes/base/FileNode.h"
#include "nodes/base/Plugs.h"
#include "nodes/lights/NodeVolume.h"
#include "settings/NodeVantorSettings.h"

#include <vantor/VdbInfo.h>

#include <algorithm>

using namespace Vantor;

namespace {

/// Metres, in the order of ScaleUnit.
constexpr float kUnitFactors[] = {0.001f,  0.01f,   0.1f,       1,         10,        100,     1000,
                                  0.0254f, 0.3048f, 0.9144002f, 201.1684f, 1609.344f, 0.0381f, 0.0035441862f};

// The range check keeps the index inside kUnitFactors, whose first entry belongs to Millimeters. A
// unit outside the range gives a plain 1, without the scale factor of the settings.
float scaleOf(int unit)
{
    if (unit < ScaleUnit::Millimeters || unit > ScaleUnit::PoserUnit)
        return 1;
    return static_cast<float>(NodeVantorSettings::m_Settings.scaleFactor) * kUnitFactors[unit - ScaleUnit::Millimeters];
}

MString currentFile(const MObject& node)
{
    MString path = FileNode::inWorkspace(Plugs::valueOr(MPlug(node, NodeVolume::m_File), MString()));
    if (Plugs::valueOr(MPlug(node, NodeVolume::m_UseFrameExt), false))
        Utils::getSequenceFileName(path, Plugs::valueOr(MPlug(node, NodeVolume::m_FrameExt), 0),
                                   Plugs::valueOr(MPlug(node, NodeVolume::m_FrameOffset), 0));
    return path;
}

// One row of the grid's affine transform gives one coordinate, with row[3] as the offset. A row of
// {0.5, 0, 0, 3} takes index x = 10 to 8.
float transformed(const float (&row)[4], const Vec3<int>& index)
{
    return row[0] * static_cast<float>(index.x) + row[1] * static_cast<float>(index.y) +
           row[2] * static_cast<float>(index.z) + row[3];
}

/// False when the file gives no box. Only two corners of a grid count, so one that is turned gets a box too small.
bool measureFile(LocatorBoxData& box)
{
    constexpr double huge = std::numeric_limits<double>::max();
    // The box starts inside out, so the first grid that counts replaces both corners. If none
    // does, it stays inside out and the test at the end returns false.
    box.m_Min = MPoint(huge, huge, huge);
    box.m_Max = MPoint(-huge, -huge, -huge);
    const float scale = scaleOf(box.m_iScaleUnit);

    const VdbInfo file(box.m_szFilePath.c_str());
    for (const VdbGridInfo& grid : file.grids()) {
        const Vec3<int> min = grid.minBound(), max = grid.maxBound();
        // A grid without extent along even one axis is left out, so its bounds can't stretch the
        // box.
        if (max.x <= min.x || max.y <= min.y || max.z <= min.z)
            continue;
        for (unsigned axis = 0; axis < 3; ++axis) {
            box.m_Min[axis] = std::min<double>(box.m_Min[axis], transformed(grid.transform().m[axis], min) * scale);
            box.m_Max[axis] = std::max<double>(box.m_Max[axis], transformed(grid.transform().m[axis], max) * scale);
        }
    }
    return box.m_Max.x > box.m_Min.x && box.m_Max.y > box.m_Min.y && box.m_Max.z > box.m_Min.z;
}

} // namespace

// The box doubles as a cache: it remembers the path and unit it was measured for, and the file is
// opened again only when one of them differs.
void NodeVolume::measure(const MObject& node, LocatorBoxData& box)
{
    const std::string path = currentFile(node).asUTF8();
    const int unit = Plugs::valueOr<int>(MPlug(node, m_ScaleUnit), ScaleUnit::Meters);
    if (path.empty() || Plugs::valueOr(MPlug(node, m_ForceDummySize), false)) {
        // Resetting the box also forgets the path, so the file is measured anew once the dummy
        // size is switched off.
        box = {};
        BoxLocator::measure(node, box);
    } else if (path != box.m_szFilePath || unit != box.m_iScaleUnit) {
        // Path and unit must be stored first, because measureFile reads both from the box.
        box.m_szFilePath = path;
        box.m_iScaleUnit = unit;
        if (!measureFile(box))
            BoxLocator::measure(node, box);
    }
}
