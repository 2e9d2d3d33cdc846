// How a light looks in the viewport, as far as the two viewports agree.
#pragma once

#include "nodes/lights/IESview.h"

namespace LightLook {

inline constexpr MColor kSelectedFill{0.99f, 0.99f, 0.99f, 0.5f};
inline constexpr MColor kSelectedLines{1, 1, 0, 0.5f};
inline constexpr float kLineWidth = 4;

/// Viewport 2.0's colour for a light that is not selected, and both viewports' for its IES solid.
constexpr MColor dormant(float alpha)
{
    return {0, 0.016f, 0.376f, alpha};
}

struct Line {
    MPoint from, to;
};

/// One along each half axis, clear of the sphere.
std::vector<Line> rays(float radius);
/// The shaft of the arrow that shows the side on which a flat light shines.
Line arrow(const MPoint& size);

/// A light's options for its IES solid, merged with those of the settings.
struct IesDisplay {
    IESvis::DrawStyle style(float radius, bool isSelected, bool isViewShaded) const;

    bool m_bShowDistribution = false;
    bool m_bShowMaxCandela = false;
    bool m_bDrawShaded = false;
    float m_fOpacity = 1;
    int m_iFontSize = 10;
};

} // namespace LightLook
