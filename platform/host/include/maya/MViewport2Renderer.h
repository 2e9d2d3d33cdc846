// Viewport 2.0's renderer.
#pragma once

namespace MHWRender {

class MTextureManager;

enum DrawAPI { kNone = 0, kOpenGL = 1, kDirectX11 = 2, kOpenGLCoreProfile = 4, kAllDevices = 7 };
enum MRasterFormat { kR8G8B8A8_UNORM = 49 };

class MRenderer {
public:
    /// Null in batch mode.
    static MRenderer* theRenderer(bool initializeRenderer = true);

    MTextureManager* getTextureManager() const;
};

} // namespace MHWRender
