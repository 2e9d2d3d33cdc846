// Maya's own swatch generator for hardware shaders, which asks the node itself for the image.
#pragma once

#include <maya/MString.h>

class MHWShaderSwatchGenerator {
public:
    /// The name to put after "swatch/" in a node type's classification.
    static MString initialize() { return "hwShaderSwatchGen"; }
};
