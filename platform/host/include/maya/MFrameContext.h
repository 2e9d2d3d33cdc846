// The frame that Viewport 2.0 is drawing.
#pragma once

#include <maya/MStatus.h>

namespace MHWRender {

class MFrameContext {
public:
    enum DisplayStyle {
        kGouraudShaded = 0x1,
        kWireFrame = 0x2,
        kBoundingBox = 0x4,
        kTextured = 0x8,
        kFlatShaded = 0x100,
        kSmoothWireframe = 0x1000,
    };

    /// A mask of DisplayStyle.
    unsigned getDisplayStyle() const { return m_displayStyle; }

    /// Fails outside the frame of a panel.
    MStatus getViewportDimensions(int& x, int& y, int& width, int& height) const
    {
        x = y = 0;
        width = m_width;
        height = m_height;
        return width > 0 && height > 0 ? MS::kSuccess : MS::kFailure;
    }

    // For the host.
    explicit MFrameContext(unsigned displayStyle, int width = 0, int height = 0)
        : m_displayStyle(displayStyle), m_width(width), m_height(height)
    {
    }

private:
    unsigned m_displayStyle;
    int m_width, m_height;
};

} // namespace MHWRender
