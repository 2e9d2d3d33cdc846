// The frame that Viewport 2.0 is drawing.
#pragma once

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

    // For the host.
    explicit MFrameContext(unsigned displayStyle) : m_displayStyle(displayStyle) {}

private:
    unsigned m_displayStyle;
};

} // namespace MHWRender
