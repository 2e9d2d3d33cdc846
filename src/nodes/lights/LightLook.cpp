/*
 * Works out, from a light's size, selection and options, the line ends and the IES style to draw
 * with.
 */
#include "nodes/lights/LightLook.h"

namespace LightLook {

std::vector<Line> rays(float radius)
{
    std::vector<Line> lines;
    for (const MVector& axis : {MVector(0, 0, 1), MVector(0, 1, 0), MVector(1, 0, 0)}) {
        for (const MVector& direction : {axis, -axis})
            lines.push_back({direction * (1.3f * radius), direction * (2 * radius)});
    }
    return lines;
}

Line arrow(const MPoint& size)
{
    // Half the mean side: 10 by 6 gives 4, so the line runs from -0.12 to -4 on Z.
    const float length = static_cast<float>(size.x + size.y) / 4;
    return {{0, 0, -0.03f * length}, {0, 0, -length}};
}

IESvis::DrawStyle IesDisplay::style(float radius, bool isSelected, bool isViewShaded) const
{
    // Both the view and the light's option must ask for shading; otherwise the solid is drawn as
    // lines and the opacity option goes unused.
    const bool isShaded = isViewShaded && m_bDrawShaded;
    return {.solidColor = isSelected ? MColor(1, 0.986f, 0.297f) : dormant(0.05f),
            .markerColor = isSelected ? MColor(1, 0, 0) : dormant(0.05f),
            .fontSize = static_cast<unsigned>(m_iFontSize),
            .length = 9 * radius,
            .radius = radius,
            .wireframe = !isShaded,
            .opacity = isShaded ? m_fOpacity : 1,
            .showMaxCandela = m_bShowMaxCandela};
}

} // namespace LightLook
