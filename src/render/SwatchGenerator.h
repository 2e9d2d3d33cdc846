// The swatch of any node but a material, which makes its own: the engine renders those of textures, and the other
// kinds show an icon. Main thread only.
#pragma once

#include <maya/MSwatchRenderBase.h>

class NodeVantorBase;

class SwatchGenerator : public MSwatchRenderBase {
public:
    using MSwatchRenderBase::MSwatchRenderBase;

    /// False has Maya ask again later.
    bool doIteration() override;

private:
    /// The image has its size already. False while the node has nothing in the engine.
    static bool renderPreview(const NodeVantorBase* node, MImage& image);
};
