/*
 * Turns a photometric file into drawable data once per path and draws it through the interface of
 * either viewport. loadFile picks the data that the view points at, and each draw then derives a
 * Layout from that data and the style, which gives the scale of the solid and the depths of the
 * arrow. The map of loaded files is shared by all views, so its entries must stay where they are.
 */
#include "nodes/lights/IESview.h"

#include "nodes/lights/GLRoutines.h"
#include "nodes/lights/Photometry.h"

#include <maya/MGLFunctionTable.h>
#include <maya/MUIDrawManager.h>

#include <algorithm>

using MHWRender::MUIDrawManager;

namespace IESvis {
namespace {

/// Where things go, as depths below the light.
struct Layout {
    // With length 9, radius 1, a reach of 500 and a nadir reach of 300, size is 10 and fit is
    // 0.02. For valid data the arrow then runs from max(6, 1) = 6 down to 10, and its head starts
    // at 9.2. A reach of 0 skips the division and leaves fit at 0.
    Layout(const GraphicData& data, const DrawStyle& style) : size(style.length + style.radius)
    {
        const float fit = data.m_fReach > 0 ? size / data.m_fReach : 0;
        scale = data.m_fReach > 0 ? fit : size;
        if (fit > 0)
            arrowStart = std::max(data.m_fNadirReach * fit, style.radius);
        else if (size > 0)
            arrowStart = style.radius / size;
        arrowEnd = data.m_bValid ? fit * data.m_fReach : 1;
    }

    float arrowLength() const { return arrowEnd - arrowStart; }
    // The arrow is dropped when the solid below the light leaves it a tenth of the depth or less,
    // and also when its start lies past its end, which makes the length negative.
    bool hasArrow() const { return arrowLength() > 0.1f * arrowEnd; }
    float headStart() const { return arrowEnd - 0.2f * arrowLength(); }

    // The points come by value, so the data in the shared map stays unscaled.
    MPointArray scaled(MPointArray points) const
    {
        for (MPoint& point : points)
            point = point * scale;
        return points;
    }

    float size, scale = 0, arrowStart = 0, arrowEnd = 0;
};

MColor withAlpha(const MColor& color, float alpha)
{
    return {color.r, color.g, color.b, alpha};
}

bool showsNothing(const GraphicData& data, const DrawStyle& style)
{
    return data.m_bValid && style.wireframe && data.m_aLines.length() == 0;
}

void useColorMaterial(MGLFunctionTable* gl, const MColor& color)
{
    gl->glEnable(MGL_COLOR_MATERIAL);
    gl->glColorMaterial(MGL_FRONT_AND_BACK, MGL_AMBIENT_AND_DIFFUSE);
    gl->glColor4f(color.r, color.g, color.b, color.a);
}

void drawLines(MGLFunctionTable* gl, const MPointArray& lines, const MColor& color)
{
    useColorMaterial(gl, color);
    gl->glLineWidth(1);
    for (unsigned i = 0; i < lines.length(); i += 2)
        GLRoutines::drawLine(gl, lines[i], lines[i + 1]);
}

void drawStrips(MGLFunctionTable* gl, const GraphicData& data, const Layout& layout, const MColor& color)
{
    gl->glShadeModel(MGL_SMOOTH);
    for (const MGLenum capability : {MGL_LIGHTING, MGL_LIGHT0, MGL_BLEND, MGL_CULL_FACE})
        gl->glEnable(capability);
    gl->glBlendFunc(MGL_SRC_ALPHA, MGL_ONE_MINUS_SRC_ALPHA);
    // Back faces are culled so that the far side of a translucent solid does not blend through the
    // near one.
    gl->glCullFace(MGL_BACK);
    const MGLfloat material[] = {color.r, color.g, color.b, color.a};
    gl->glMaterialfv(MGL_FRONT_AND_BACK, MGL_AMBIENT_AND_DIFFUSE, material);
    gl->glEnableClientState(MGL_VERTEX_ARRAY);
    gl->glEnableClientState(MGL_NORMAL_ARRAY);

    for (const GraphicData::Strip& strip : data.m_aStrips) {
        // GL reads the arrays during glDrawElements, so this scaled copy has to live until then.
        // Four tightly packed doubles match the x, y, z and w of an MPoint.
        const MPointArray points = layout.scaled(strip.points);
        gl->glVertexPointer(4, MGL_DOUBLE, 0, &points[0]);
        gl->glNormalPointer(MGL_DOUBLE, 0, &strip.normals[0]);
        gl->glDrawElements(MGL_TRIANGLE_STRIP, static_cast<MGLsizei>(strip.indices.length()), MGL_UNSIGNED_INT,
                           &strip.indices[0]);
    }
    for (const MGLenum capability : {MGL_BLEND, MGL_CULL_FACE, MGL_LIGHTING})
        gl->glDisable(capability);
}

void drawArrow(MGLFunctionTable* gl, const Layout& layout, const MColor& color)
{
    useColorMaterial(gl, withAlpha(color, 1));
    gl->glLineWidth(2);
    const float y = -layout.headStart(), a = 0.02f * y, b = 0.02f * layout.size;
    GLRoutines::drawLine(gl, {0, -layout.arrowStart}, {0, y});
    // The fan starts at the tip and repeats its first base corner to close. y is negative, so a is
    // too, and the four corners fall on either side of the axis.
    GLRoutines::drawPrimitive(gl, MGL_TRIANGLE_FAN,
                              {{0, -layout.arrowEnd}, {a, y, 0}, {0, y, b}, {b, y, 0}, {0, y, a}, {a, y, 0}});
    gl->glDisable(MGL_BLEND);
    gl->glDisable(MGL_COLOR_MATERIAL);
}

void drawSolid(MUIDrawManager& manager, const GraphicData& data, const Layout& layout, const DrawStyle& style)
{
    if (style.wireframe) {
        manager.setPaintStyle(MUIDrawManager::kFlat);
        manager.setLineWidth(1);
        manager.setColor(style.solidColor);
        manager.mesh(MUIDrawManager::kLines, layout.scaled(data.m_aLines));
        return;
    }
    manager.setPaintStyle(MUIDrawManager::kShaded);
    manager.setColor(withAlpha(style.solidColor, style.opacity));
    for (const GraphicData::Strip& strip : data.m_aStrips)
        manager.mesh(MUIDrawManager::kTriStrip, layout.scaled(strip.points), &strip.normals, nullptr, &strip.indices);
}

} // namespace

bool IESview::loadFile(const std::string& path)
{
    if (path != m_szFileName) {
        // A failed read is stored as well, as an entry with just a text, so the file is not tried
        // again on the next draw.
        if (!path.empty() && !m_FileMap.contains(path)) {
            const std::optional<Photometry> photometry = readPhotometry(path);
            m_FileMap[path] =
                photometry ? buildGraphicsData(*photometry) : GraphicData{.m_szText = "Visualisation error"};
        }
        // Adding to a std::map does not move its elements, so the pointers that other views hold
        // stay valid.
        m_pGraphicData = path.empty() ? &m_NoFile : &m_FileMap[path];
        m_szFileName = path;
    }
    return m_pGraphicData->m_bValid;
}

void IESview::draw(MUIDrawManager& manager, const DrawStyle& style) const
{
    const GraphicData& data = *m_pGraphicData;
    if (showsNothing(data, style))
        return;
    const Layout layout(data, style);
    manager.setDepthPriority(5);
    if (data.m_bValid)
        drawSolid(manager, data, layout, style);

    manager.setPaintStyle(MUIDrawManager::kFlat);
    manager.setColor(style.markerColor);
    if (layout.hasArrow()) {
        const MPoint head(0, -layout.headStart());
        manager.setLineWidth(2);
        manager.line({0, -layout.arrowStart}, head);
        // The cone starts where the shaft ends and is a fifth of the arrow long, so its tip lands
        // at arrowEnd.
        manager.cone(head, {0, -1, 0}, 0.03f * layout.arrowLength(), 0.2f * layout.arrowLength(), true);
    }
    if (style.showMaxCandela || !data.m_bValid) {
        manager.setFontSize(style.fontSize);
        manager.setLineStyle(MUIDrawManager::kSolid);
        manager.text({0, -1.1f * layout.arrowEnd}, data.m_szText.c_str(), MUIDrawManager::kCenter);
    }
    manager.setColor(style.solidColor);
}

void IESview::draw(MGLFunctionTable* gl, const DrawStyle& style) const
{
    const GraphicData& data = *m_pGraphicData;
    if (showsNothing(data, style))
        return;
    // The two pops at the end undo the state set below, including the client arrays that
    // drawStrips leaves enabled. A return between the pushes and the pops would leave both stacks
    // unbalanced.
    gl->glPushAttrib(MGL_ALL_ATTRIB_BITS);
    gl->glPushClientAttrib(MGL_ALL_ATTRIB_BITS);
    MGLfloat lineWidth = 1;
    gl->glGetFloatv(MGL_LINE_WIDTH, &lineWidth);

    const Layout layout(data, style);
    if (style.wireframe)
        drawLines(gl, layout.scaled(data.m_aLines), style.solidColor);
    else
        drawStrips(gl, data, layout, withAlpha(style.solidColor, style.opacity));
    if (layout.hasArrow())
        drawArrow(gl, layout, style.markerColor);

    gl->glLineWidth(lineWidth);
    gl->glPopClientAttrib();
    gl->glPopAttrib();
}

} // namespace IESvis
