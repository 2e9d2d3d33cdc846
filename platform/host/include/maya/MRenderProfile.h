// The renderers that a hardware shader can draw in.
#pragma once

class MRenderProfile {
public:
    enum MStandardRenderer { kMayaSoftware = 0, kMayaOpenGL = 1, kMayaD3D = 2 };

    void addRenderer(MStandardRenderer renderer) { m_renderers |= 1u << renderer; }
    bool hasRenderer(MStandardRenderer renderer) const { return m_renderers & (1u << renderer); }

private:
    unsigned m_renderers = 0;
};
