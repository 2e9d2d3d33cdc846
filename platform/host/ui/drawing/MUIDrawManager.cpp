/*
 * Records what a plug-in draws through MUIDrawManager. Calls are logged with their arguments, and
 * the setters for colour, line width, line style, paint style and font size also change the pen in
 * the DrawLog. Meshes, lines, cones and text are added with the pen as it stands, so settings must
 * come before the shapes they are meant for. The manager itself keeps no state here: two managers
 * would share one log and one pen.
 */
#include "graph/Host.h"
#include "ui/drawing/DrawLog.h"

#include <maya/MGLdefinitions.h>
#include <maya/MTextureManager.h>
#include <maya/MUIDrawManager.h>

using namespace host;
using namespace MHWRender;

void MUIDrawManager::setColor(const MColor& color)
{
    service<DrawLog>().record(__func__, color.r, color.g, color.b, color.a);
    service<DrawLog>().pen.color = color;
}

void MUIDrawManager::setTexture(MTexture* texture)
{
    control::DrawCall& call = service<DrawLog>().record(__func__);
    // Setting no texture is logged as a call without pixels.
    if (!texture)
        return;
    int rowPitch = 0, size = 0;
    // The slice pitch comes back as the size of the whole image, since acquireTexture admits one
    // slice only. The buffer is a copy owned here, hence the freeRawData once the log has its own.
    auto* pixels = static_cast<unsigned char*>(texture->rawData(rowPitch, size));
    call.pixels.assign(pixels, pixels + size);
    MTexture::freeRawData(pixels);
}

MStatus MUIDrawManager::setTextureSampler(MSamplerState::TextureFilter filter, MSamplerState::TextureAddress address)
{
    service<DrawLog>().record(__func__, filter, address);
    return MS::kSuccess;
}

MStatus MUIDrawManager::setTextureMask(MBlendState::ChannelMask mask)
{
    service<DrawLog>().record(__func__, mask);
    return MS::kSuccess;
}

// Recorded as the mode and then x, y and z of each vertex in drawing order.
void MUIDrawManager::mesh(Primitive mode, const MPointArray& positions, const MVectorArray* normals,
                          const MColorArray* colors, const MUintArray* indices, const MPointArray* textureCoordinates)
{
    // Optional arrays may be missing, but one that is given needs an entry per position, not per
    // index.
    const auto fits = [&](const auto* array) { return !array || array->length() == positions.length(); };
    if (!fits(normals) || !fits(colors) || !fits(textureCoordinates))
        return violation("MUIDrawManager::mesh was given arrays of different lengths.");

    std::vector<MPoint> vertices;
    // The call is logged before its indices are checked, so a bad index leaves the numbers
    // gathered so far in the log but adds no primitives.
    std::vector<double>& numbers = service<DrawLog>().record(__func__, mode).numbers;
    // Indices, when given, set both the order and the number of vertices: {0, 2, 0} logs nine
    // coordinates after the mode, with the first position twice.
    for (unsigned i = 0; i < (indices ? indices->length() : positions.length()); ++i) {
        const unsigned index = indices ? (*indices)[i] : i;
        if (index >= positions.length())
            return violation("MUIDrawManager::mesh was given an index beyond its positions.");
        numbers.insert(numbers.end(), {positions[index].x, positions[index].y, positions[index].z});
        vertices.push_back(positions[index]);
    }
    // Indexed by the value of Primitive, so the entries must keep the order of that enum and cover
    // it.
    constexpr MGLenum glModes[] = {MGL_POINTS,    MGL_LINES,     MGL_LINE_STRIP,
                                   MGL_LINE_LOOP, MGL_TRIANGLES, MGL_TRIANGLE_STRIP};
    service<DrawLog>().addPrimitives(glModes[mode], vertices, service<DrawLog>().pen);
}

void MUIDrawManager::beginDrawable(Selectability selectability, unsigned selectionName)
{
    service<DrawLog>().record(__func__, selectability, selectionName);
    service<DrawLog>().push("drawables");
    // Each drawable starts with a default pen; otherwise the colour or width of the previous one
    // would carry over.
    service<DrawLog>().pen = {};
}

void MUIDrawManager::endDrawable()
{
    service<DrawLog>().record(__func__);
    service<DrawLog>().pop("drawables");
}

void MUIDrawManager::setDepthPriority(unsigned priority)
{
    service<DrawLog>().record(__func__, priority);
}

void MUIDrawManager::setLineWidth(float width)
{
    service<DrawLog>().record(__func__, width);
    service<DrawLog>().pen.lineWidth = width;
}

void MUIDrawManager::setLineStyle(LineStyle style)
{
    service<DrawLog>().record(__func__, style);
    // Any pattern other than solid counts as dotted; the exact style is found in the logged call.
    service<DrawLog>().pen.isDotted = style != kSolid;
}

void MUIDrawManager::setPaintStyle(PaintStyle style)
{
    service<DrawLog>().record(__func__, style);
    service<DrawLog>().pen.isShaded = style == kShaded;
}

void MUIDrawManager::setFontSize(unsigned size)
{
    service<DrawLog>().record(__func__, size);
    service<DrawLog>().pen.fontSize = size;
}

void MUIDrawManager::line(const MPoint& start, const MPoint& end)
{
    DrawLog& log = service<DrawLog>();
    log.record(__func__);
    log.addPrimitives(MGL_LINES, {start, end}, log.pen);
}

void MUIDrawManager::cone(const MPoint& base, const MVector& direction, double radius, double height, bool filled)
{
    DrawLog& log = service<DrawLog>();
    log.record(__func__, filled);
    // Stored as two points, base and tip, with the radius set on the shape that add returns. The
    // direction is normalised, so its length has no effect: base (0, 0, 0), direction (0, 5, 0)
    // and height 2 put the tip at (0, 2, 0).
    log.add(control::DrawnShape::Cone, {base, base + direction.normal() * height}, log.pen).radius = radius;
}

void MUIDrawManager::text(const MPoint& position, const MString& text, TextAlignment alignment,
                          const int* backgroundSize, const MColor* backgroundColor)
{
    DrawLog& log = service<DrawLog>();
    // The alignment comes first, then two numbers for a background size and four for a background
    // colour, so seven in all when both are given. Having either one alone is told by the count,
    // three or five.
    std::vector<double>& numbers = log.record(__func__, alignment).numbers;
    if (backgroundSize)
        numbers.insert(numbers.end(), backgroundSize, backgroundSize + 2);
    if (backgroundColor)
        numbers.insert(numbers.end(), {backgroundColor->r, backgroundColor->g, backgroundColor->b, backgroundColor->a});
    log.add(control::DrawnShape::Text, {position}, log.pen).text = text.asChar();
}
