/*
 * Draws a light in two stages. prepareForDraw copies type, size, selection and IES options from
 * the node into a LightOverrideData, and addUIDrawables then draws from it, either the IES solid
 * or a shape with its marks. The solid itself is still read from the light's own view at draw
 * time, so the file has to be reloaded in the first stage. A path that ends at an instancer gets a
 * sphere sized from the instancer's box.
 */
#include "nodes/lights/LightOverride.h"

#include "nodes/lights/GLRoutines.h"
#include "nodes/lights/NodeLightBase.h"

#include <maya/MFnDagNode.h>

using MHWRender::MFrameContext;
using MHWRender::MUIDrawManager;

namespace {

struct LightOverrideData : MUserData {
    // False keeps Maya from deleting the data after use, so the same object can come back as the
    // previous data of a later call.
    LightOverrideData() : MUserData(false) {}

    float radius() const { return static_cast<float>(m_Size.x) / 2; }

    MPoint m_Size;
    int m_iType = NodeLightBase::Sphere;
    bool m_bSelected = false;
    /// Shows no distribution for a light without an IES file.
    LightLook::IesDisplay m_Ies;
};

void drawBody(MUIDrawManager& manager, const LightOverrideData& data)
{
    const auto x = static_cast<float>(data.m_Size.x), y = static_cast<float>(data.m_Size.y);
    MPointArray points;
    MUintArray indices;
    switch (data.m_iType) {
    case NodeLightBase::Sphere: GLRoutines::getFilledSphereData(data.radius(), points, indices); break;
    case NodeLightBase::Plane:
    case NodeLightBase::Spot: GLRoutines::getFilledQuadXyData(x, y, points, indices); break;
    case NodeLightBase::Cube:
        GLRoutines::getFilledCubeData(x, y, static_cast<float>(data.m_Size.z), points, indices);
        break;
    // Another type leaves the arrays empty, so its mesh has no triangles.
    default: break;
    }
    manager.setDepthPriority(5);
    manager.setPaintStyle(MUIDrawManager::kFlat);
    manager.setColor(data.m_bSelected ? LightLook::kSelectedFill : LightLook::dormant(0.1f));
    manager.mesh(MUIDrawManager::kTriangles, points, nullptr, nullptr, &indices);
}

void drawMarks(MUIDrawManager& manager, const LightOverrideData& data)
{
    // A light that is not selected keeps the colour that drawBody set, so drawBody must run first.
    if (data.m_bSelected)
        manager.setColor(LightLook::kSelectedLines);
    manager.setLineWidth(LightLook::kLineWidth);
    if (data.m_iType == NodeLightBase::Sphere || data.m_iType == NodeLightBase::Cube) {
        for (const auto& [from, to] : LightLook::rays(data.radius()))
            manager.line(from, to);
    } else if (data.m_iType == NodeLightBase::Plane || data.m_iType == NodeLightBase::Spot) {
        const auto [from, to] = LightLook::arrow(data.m_Size);
        manager.line(from, to);
        // to.z is negative, hence the minus signs. A plane of 10 by 10 has to.z = -5, so the cone
        // gets a radius of 0.3 and a height of 1, and its tip lies at -6.
        manager.cone(to, {0, 0, -1}, -0.06 * to.z, -0.2 * to.z, true);
    }
}

} // namespace

// The path of a light that an instancer repeats is the instancer's.
MBoundingBox LightOverride::boundingBox(const MDagPath& path, const MDagPath& /*camera*/) const
{
    const MObject node = path.node();
    if (node.hasFn(MFn::kInstancer))
        return MFnDagNode(node).boundingBox();
    const auto* light = NodeVantorBase::of<NodeLightBase>(node);
    return light ? light->boundingBox() : MBoundingBox();
}

MUserData* LightOverride::prepareForDraw(const MDagPath& path, const MDagPath& camera, const MFrameContext& /*frame*/,
                                         MUserData* previous)
{
    auto* data = previous ? static_cast<LightOverrideData*>(previous) : new LightOverrideData;
    // A reused object still holds the values of an earlier draw, so each field is set anew on
    // every path through here. Without the reset of m_Ies, a light that no longer has an IES file
    // would keep showing a solid.
    data->m_iType = NodeLightBase::Sphere;
    data->m_Ies = {};
    data->m_bSelected = getSelectionStatus(path);

    if (auto* light = NodeVantorBase::of<NodeLightBase>(path.node())) {
        data->m_iType = light->getType();
        data->m_Size = light->getSize();
        if (light->isIes()) {
            light->reloadIesFile();
            data->m_Ies = light->iesDisplay();
        }
    } else if (path.node().hasFn(MFn::kInstancer)) {
        const MBoundingBox box = boundingBox(path, camera);
        // The sphere depends on the X extent alone, since radius() takes half of it.
        data->m_Size = box.max().cartesianize() - box.min().cartesianize();
    } else {
        data->m_Size = {10, 10, 10};
    }
    return data;
}

void LightOverride::addUIDrawables(const MDagPath& /*path*/, MUIDrawManager& manager, const MFrameContext& frame,
                                   const MUserData* userData)
{
    const auto* data = static_cast<const LightOverrideData*>(userData);
    if (!data)
        return;
    manager.beginDrawable(MUIDrawManager::kAutomatic, 0);
    if (const auto* light = NodeVantorBase::of<NodeLightBase>(m_Light); light && data->m_Ies.m_bShowDistribution) {
        constexpr unsigned lineStyles =
            MFrameContext::kWireFrame | MFrameContext::kBoundingBox | MFrameContext::kSmoothWireframe;
        // One line style bit is enough to count as not shaded, even when a shaded bit is set
        // beside it.
        const bool isViewShaded = !(frame.getDisplayStyle() & lineStyles);
        light->m_IesView.draw(manager, data->m_Ies.style(data->radius(), data->m_bSelected, isViewShaded));
    } else {
        drawBody(manager, *data);
        drawMarks(manager, *data);
    }
    manager.endDrawable();
}
