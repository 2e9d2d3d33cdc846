// Viewport 2.0's renderer.
#pragma once

namespace MHWRender {

class MTextureManager;

enum MRasterFormat { kR8G8B8A8_UNORM = 49 };

class MRenderer {
public:
    /// Null in batch mode.
    static MRenderer* theRenderer(bool initializeRenderer = true);

    MTextureManager* getTextureManager() const;
};

} // namespace MHWRender
