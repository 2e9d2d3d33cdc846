// The MEL command `vantorMatConverter`: replaces the shaders of the selection, or with -ca those of the whole scene,
// by the plug-in's materials. With -cn it only gives the transforms unique names.
#pragma once

#include "ui/MaterialInputWriter.h"

#include <maya/MPxCommand.h>

class CommandMaterialConverter : public MPxCommand {
public:
    static constexpr const char* m_szCmdName = "vantorMatConverter";

    static void* creator() { return new CommandMaterialConverter; }
    static MSyntax newSyntax();

    MStatus doIt(const MArgList& arguments) override;

private:
    MStatus convertAll();
    MStatus convertSelection();

    // These answer whether a conversion was started, whatever came of it.
    bool convertShape(const MObject& shape);
    bool convertGroupsFedBy(const MPlug& plug);
    bool convertShadingGroup(const MObject& group);

    /// The new material takes the shader's name, and its place in every shading group.
    MStatus convertShader(const MObject& shader);

    MaterialInputWriter m_Inputs;
};
