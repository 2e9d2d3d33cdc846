// The base of a plug-in's surface shaders that the viewport can draw. Their nodes inherit the attribute outColor.
#pragma once

#include <maya/MPxNode.h>

class MPxHardwareShader : public MPxNode {
public:
    Type type() const override { return kHardwareShader; }

    /// Null unless the node is a hardware shader.
    static MPxHardwareShader* getHardwareShaderPtr(const MObject& node);

    static MObject outColor, outColorR, outColorG, outColorB;
};
