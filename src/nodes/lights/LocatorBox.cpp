/*
 * Draws one translucent box with black dotted edges per node, in the legacy viewport through
 * BoxStyle::draw() and in Viewport 2.0 through BoxOverride. Both get their corners from
 * BoxStyle::fillData(), which asks the node type's measure() or, for an instancer, Maya itself.
 * Viewport 2.0 splits the work: prepareForDraw() reads the scene into a LocatorBoxData, and
 * addUIDrawables() draws from that record alone.
 */
#include "nodes/lights/LocatorBox.h"

#include "nodes/base/Plugs.h"
#include "nodes/lights/GLRoutines.h"

#include <maya/MFnDagNode.h>
#include <maya/MGLFunctionTable.h>

using MHWRender::MUIDrawManager;

namespace {

constexpr float kDefaultDummySize = 10;

MColor fillColor(const BoxColors& colors, bool isSelected, float alpha)
{
    MColor color = isSelected ? colors.selected : colors.unselected;
    color.a = alpha;
    return color;
}

MColor edgeColor(bool isSelected)
{
    return {0, 0, 0, isSelected ? 1 : 0.7f};
}

// Visits each of the twelve edges once: for each axis, the four corners whose bit is unset are
// joined to the neighbour that has it set. With axis 2, corner 5 (max x, min y, max z) is joined
// to corner 7.
void forEachEdge(const MPoint& min, const MPoint& max, const std::function<void(const MPoint&, const MPoint&)>& draw)
{
    // Each bit of a corner's number stands for an axis.
    const auto corner = [&](int bits) {
        return MPoint(bits & 1 ? max.x : min.x, bits & 2 ? max.y : min.y, bits & 4 ? max.z : min.z);
    };
    for (const int axis : {1, 2, 4}) {
        for (int start = 0; start < 8; ++start) {
            if (!(start & axis))
                draw(corner(start), corner(start | axis));
        }
    }
}

void setColor(MGLFunctionTable& gl, const MColor& color)
{
    gl.glColor4f(color.r, color.g, color.b, color.a);
}

} // namespace

Input dummySizeInput(MObject& attribute)
{
    // The initial value is the constant that setDummyCube() falls back on, so both agree.
    const Range range{.min = 0, .max = kFloatMax, .softMin = 1, .softMax = 100, .initial = kDefaultDummySize};
    return floatInput(attribute, {"DummySize", "ds", "Dummy size"}, kNotSent, range).keyable(false).inert();
}

void LocatorBoxData::setDummyCube(const MPlug& size)
{
    // The plug holds the whole side, so a size of 10 gives corners at -5 and 5.
    const double half = Plugs::valueOr(size, kDefaultDummySize) / 2.0;
    m_Min = MPoint(-half, -half, -half);
    m_Max = MPoint(half, half, half);
}

void BoxStyle::fillData(const MDagPath& path, LocatorBoxData& box) const
{
    const MObject node = path.node();
    if (node.hasFn(MFn::kInstancer)) {
        const MBoundingBox bounds = MFnDagNode(node).boundingBox();
        // This also forgets the file path and unit of an earlier call, so that these corners can't
        // pass for ones read from that file.
        box = {};
        box.m_Min = bounds.min();
        box.m_Max = bounds.max();
    } else {
        measure(node, box);
    }
    // This has to follow the reset above, which clears the flag.
    box.m_bSelected = getSelectionStatus(path);
}

MBoundingBox BoxStyle::boundingBox(const MDagPath& path) const
{
    LocatorBoxData box;
    fillData(path, box);
    return {box.m_Min, box.m_Max};
}

void BoxStyle::draw(MGLFunctionTable& gl, M3dView& view, const MDagPath& path, M3dView::DisplayStatus status) const
{
    LocatorBoxData box;
    fillData(path, box);
    // Here the selection comes from the display status and not from the record's own flag.
    const bool isSelected = status == M3dView::kActive || status == M3dView::kLead;

    view.beginGL();
    // These bits don't cover the line width, which is why it is read below and put back by hand.
    gl.glPushAttrib(MGL_CURRENT_BIT | MGL_PIXEL_MODE_BIT | MGL_ENABLE_BIT | MGL_COLOR_BUFFER_BIT);
    gl.glEnable(MGL_BLEND);
    gl.glBlendFunc(MGL_SRC_ALPHA, MGL_ONE_MINUS_SRC_ALPHA);

    setColor(gl, fillColor(colors, isSelected, 0.1f));
    // With back faces culled, the far side of the cube doesn't blend in a second time.
    gl.glEnable(MGL_CULL_FACE);
    gl.glCullFace(MGL_BACK);
    GLRoutines::drawFilledCube(&gl, box.m_Min, box.m_Max);

    setColor(gl, edgeColor(isSelected));
    MGLfloat lineWidth = 1;
    gl.glGetFloatv(MGL_LINE_WIDTH, &lineWidth);
    gl.glLineWidth(1);
    gl.glLineStipple(1, 0x3333);
    gl.glEnable(MGL_LINE_STIPPLE);
    forEachEdge(box.m_Min, box.m_Max,
                [&](const MPoint& from, const MPoint& to) { GLRoutines::drawLine(&gl, from, to); });

    gl.glDisable(MGL_BLEND);
    gl.glDisable(MGL_CULL_FACE);
    gl.glLineWidth(lineWidth);
    gl.glPopAttrib();
    view.endGL();
}

MBoundingBox BoxOverride::boundingBox(const MDagPath& path, const MDagPath& /*camera*/) const
{
    return m_Style.boundingBox(path);
}

MUserData* BoxOverride::prepareForDraw(const MDagPath& path, const MDagPath& /*camera*/,
                                       const MHWRender::MFrameContext& /*frame*/, MUserData* previous)
{
    // Reusing the record keeps the file path and unit that measure() compares between frames. The
    // cast holds because the only records this override hands out are of this type.
    auto* box = previous ? static_cast<LocatorBoxData*>(previous) : new LocatorBoxData;
    m_Style.fillData(path, *box);
    return box;
}

void BoxOverride::addUIDrawables(const MDagPath& /*path*/, MUIDrawManager& manager,
                                 const MHWRender::MFrameContext& /*frame*/, const MUserData* data)
{
    const auto* box = static_cast<const LocatorBoxData*>(data);
    // Without a record, an unselected cube from -10 to 10 is drawn.
    const MPoint min = box ? box->m_Min : MPoint(-10, -10, -10), max = box ? box->m_Max : MPoint(10, 10, 10);
    const bool isSelected = box && box->m_bSelected;
    MPointArray points;
    MUintArray indices;
    GLRoutines::getFilledCubeData(min, max, points, indices);

    manager.beginDrawable(MUIDrawManager::kAutomatic, 0);
    manager.setDepthPriority(5);
    manager.setColor(fillColor(m_Style.colors, isSelected, 0.05f));
    manager.mesh(MUIDrawManager::kTriangles, points, nullptr, nullptr, &indices);

    manager.setColor(edgeColor(isSelected));
    manager.setLineWidth(1);
    manager.setLineStyle(MUIDrawManager::kShortDotted);
    forEachEdge(min, max, [&](const MPoint& from, const MPoint& to) { manager.line(from, to); });
    manager.endDrawable();
}
