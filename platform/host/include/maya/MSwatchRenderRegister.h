// Names a swatch generator, which a node type then chooses with "swatch/NAME" in its classification.
#pragma once

#include <maya/MSwatchRenderBase.h>

using MSwatchRenderCreatorFnPtr = MSwatchRenderBase* (*)(MObject swatchNode, MObject node, int resolution);

class MSwatchRenderRegister {
public:
    static MStatus registerSwatchRender(MString name, MSwatchRenderCreatorFnPtr creator);
};
