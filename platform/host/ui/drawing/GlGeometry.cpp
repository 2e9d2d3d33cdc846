/*
 * Reads vertices from client arrays and logs the collected ones as a shape, styled by the
 * attributes in force at that moment.
 */
#include "ui/drawing/GlGeometry.h"

#include "graph/Host.h"
#include "ui/drawing/DrawLog.h"

namespace host {

MPoint GlGeometry::VertexArray::at(unsigned index) const
{
    const auto read = [&]<class Number>(Number) {
        // As in OpenGL, a stride of 0 means tightly packed: with three floats, index 2 starts at
        // byte 24. Axes beyond `size` keep MPoint's defaults.
        const std::size_t step = stride ? static_cast<std::size_t>(stride) : size * sizeof(Number);
        const auto* numbers = reinterpret_cast<const Number*>(static_cast<const char*>(data) + index * step);
        MPoint point;
        for (MGLint axis = 0; axis < size; ++axis)
            point[axis] = numbers[axis];
        return point;
    };
    return type == MGL_DOUBLE ? read(0.0) : read(0.0f);
}

void GlGeometry::draw(MGLenum primitive)
{
    const Attributes& now = attributes.back();
    const bool isLit = now.enabled.contains(MGL_LIGHTING);
    // Lighting takes the colour from the material, unless GL_COLOR_MATERIAL lets the current
    // colour through.
    const control::DrawnShape style{.color =
                                        isLit && !now.enabled.contains(MGL_COLOR_MATERIAL) ? now.material : now.color,
                                    .lineWidth = lineWidth,
                                    .isDotted = now.enabled.contains(MGL_LINE_STIPPLE),
                                    .isShaded = isLit};
    service<DrawLog>().addPrimitives(primitive, vertices, style);
    vertices.clear();
}

} // namespace host
