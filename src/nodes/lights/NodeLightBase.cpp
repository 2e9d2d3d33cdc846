/*
 * Gives the lights their legacy viewport drawing, their bounds and their direction, and tells them
 * when they move. The derived class supplies the shape and the full size through getType() and
 * getSize(), and the code here halves that size. drawSphere() and drawPlane() hand two callbacks
 * to drawTranslucent(), which sets up the GL state, runs the body and then the marks, and restores
 * the state. An IES distribution bypasses that and is drawn by m_IesView.
 */
#include "nodes/lights/NodeLightBase.h"

#include "core/Report.h"
#include "nodes/lights/GLRoutines.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MFnDagNode.h>
#include <maya/MFnMatrixData.h>
#include <maya/MGLFunctionTable.h>

// The callback is registered here and not in a constructor, because Maya gives the node its
// MObject only by the time this runs.
void NodeLightBase::postConstructor()
{
    PlacedLocator::postConstructor();
    // In batch mode there is no callback, so worldMatrixModified() isn't called from here.
    if (m_bMayaBatchMode)
        return;

    const char* failure = "Error registering Vantor world matrix callback: ";
    MDagPath path;
    checked(MFnDagNode(thisMObject()).getPath(path), failure);
    MStatus status;
    // Maya keeps the bare `this`, so the callback must be removed before the node's code goes
    // away. beforePluginUnloadCallback() does so at unload.
    m_WorldMatrixCallbackId =
        MDagMessage::addWorldMatrixModifiedCallback(path, worldMatrixModifiedCallback, this, &status);
    checked(status, failure);
}

void NodeLightBase::worldMatrixModifiedCallback(MObject& /*transform*/, MDagMessage::MatrixModifiedFlags& /*modified*/,
                                                void* self)
{
    // While the flag is set, a move is dropped and not kept for later.
    if (!TranslatorBase::m_cIgnoreNodeDirtyCallback)
        static_cast<NodeLightBase*>(self)->worldMatrixModified();
}

Input NodeLightBase::animatorDataInput(MObject& attribute)
{
    return intInput(attribute, {"vntAnimData", "oandt", "Animator data"}, kNotSent, {.min = 0, .max = 2, .initial = 1})
        .keyable(false)
        .hidden();
}

MBoundingBox NodeLightBase::boundingBox() const
{
    // Half the size is the corner on the positive side. A sphere of size (4, 1, 1) gets (2, 2, 2),
    // since only x counts, and so a box from -2 to 2.
    MPoint corner = getSize() / 2;
    switch (getType()) {
    case Sphere: corner.y = corner.z = corner.x; break;
    case Plane:
    case Spot: corner.z = 0; break;
    case Cube: break;
    // A connection can feed a number that is no Shape, and the box is then empty.
    default: return {};
    }
    return {corner * -1, corner};
}

MStatus NodeLightBase::readWorldMatrix(MMatrix& matrix, const MDGContext& context) const
{
    MObject value;
    // worldMatrix is an array with an element for each instance.
    const MPlug matrices = MFnDependencyNode(thisMObject()).findPlug("worldMatrix");
    MStatus status = matrices.elementByLogicalIndex(0).getValue(value, context);
    if (status)
        matrix = MFnMatrixData(value).matrix(&status);
    return status;
}

MVector NodeLightBase::getLightDirection() const
{
    MMatrix matrix;
    // A vector ignores the matrix's translation but not its scale, hence the normalising. A light
    // turned by 90 degrees about X gives (0, 0, -1).
    return readWorldMatrix(matrix, MDGContext::fsNormal) ? (MVector(0, -1, 0) * matrix).normal() : MVector();
}

bool NodeLightBase::drawTranslucent(M3dView& view, M3dView::DisplayStatus status, const std::function<void()>& drawBody,
                                    const std::function<void()>& drawMarks)
{
    // The callbacks use m_pGLFT unchecked and rely on this test. A failed beginGL() must not be
    // paired with endGL().
    if (!m_pGLFT || !view.beginGL())
        return false;
    const auto setColor = [&](const MColor& color) { m_pGLFT->glColor4f(color.r, color.g, color.b, color.a); };
    m_pGLFT->glPushAttrib(MGL_CURRENT_BIT | MGL_PIXEL_MODE_BIT | MGL_ENABLE_BIT | MGL_COLOR_BUFFER_BIT);
    MGLfloat lineWidth = 1;
    // The pushed bits leave out the line width, so it is saved separately.
    m_pGLFT->glGetFloatv(MGL_LINE_WIDTH, &lineWidth);
    m_pGLFT->glLineWidth(LightLook::kLineWidth);
    m_pGLFT->glBlendFunc(MGL_SRC_ALPHA, MGL_ONE_MINUS_SRC_ALPHA);
    m_pGLFT->glEnable(MGL_BLEND);

    MColor faint = colorRGB(status);
    faint.a = 0.1f;
    // Only the lead object gets the selection colours. Others, even when selected, keep Maya's
    // colour for their status at an alpha of 0.1.
    setColor(status == M3dView::kLead ? LightLook::kSelectedFill : faint);
    drawBody();
    if (status == M3dView::kLead)
        setColor(LightLook::kSelectedLines);
    drawMarks();

    m_pGLFT->glDisable(MGL_BLEND);
    m_pGLFT->glLineWidth(lineWidth);
    m_pGLFT->glPopAttrib();
    view.endGL();
    return true;
}

bool NodeLightBase::drawSphere(M3dView& view, M3dView::DisplayStatus status, const LightLook::IesDisplay* ies)
{
    const float radius = static_cast<float>(getSize().x) / 2;
    if (ies && ies->m_bShowDistribution) {
        if (!m_pGLFT || !view.beginGL())
            return false;
        const M3dView::DisplayStyle style = view.displayStyle();
        const bool isViewShaded = style == M3dView::kFlatShaded || style == M3dView::kGouraudShaded;
        // The file may have changed since the last draw, so the view is brought up to date first.
        reloadIesFile();
        m_IesView.draw(m_pGLFT, ies->style(radius, status == M3dView::kLead, isViewShaded));
        view.endGL();
        return true;
    }

    const auto drawBody = [&] {
        // Culling keeps the far half of the sphere from blending through the near one.
        m_pGLFT->glEnable(MGL_CULL_FACE);
        m_pGLFT->glCullFace(MGL_BACK);
        GLRoutines::drawFilledSphere(m_pGLFT, radius);
        m_pGLFT->glDisable(MGL_CULL_FACE);
    };
    return drawTranslucent(view, status, drawBody, [&] {
        for (const auto& [from, to] : LightLook::rays(radius))
            GLRoutines::drawLine(m_pGLFT, from, to);
    });
}

bool NodeLightBase::drawPlane(M3dView& view, M3dView::DisplayStatus status)
{
    const MPoint size = getSize();
    const auto drawBody = [&] {
        const double x = size.x / 2, y = size.y / 2;
        m_pGLFT->glNormal3f(0, 0, -1);
        // A strip takes its points in a zigzag, row by row, and not around the outline as
        // createPlane() does.
        GLRoutines::drawPrimitive(m_pGLFT, MGL_QUAD_STRIP, {{x, -y}, {-x, -y}, {x, y}, {-x, y}});
    };
    return drawTranslucent(view, status, drawBody, [&] {
        const auto [from, tip] = LightLook::arrow(size);
        // For a tip at z = -10, the head's base lies at z = -7 and reaches 1 to each side. Its
        // first base point is repeated at the end to close the fan.
        const double side = -0.1 * tip.z, z = 0.7 * tip.z;
        GLRoutines::drawLine(m_pGLFT, from, tip);
        GLRoutines::drawPrimitive(m_pGLFT, MGL_TRIANGLE_FAN,
                                  {tip, {-side, 0, z}, {0, side, z}, {side, 0, z}, {0, -side, z}, {-side, 0, z}});
    });
}
