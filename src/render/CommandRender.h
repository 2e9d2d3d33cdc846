// The MEL command `vantor`, through which Maya's render procedures and our own scripts start and steer renders, and
// ask about the plug-in's nodes. The first flag in the order of CommandRender.cpp decides; without any, it renders.
#pragma once

#include <maya/MObjectArray.h>
#include <maya/MPxCommand.h>

class MArgDatabase;

class CommandRender : public MPxCommand {
public:
    static constexpr const char* m_szCmdName = "vantor";

    static void* creator() { return new CommandRender; }
    static MSyntax newSyntax();

    MStatus doIt(const MArgList& arguments) override;

private:
    // CommandRenderStart.cpp

    /// Starts an IPR and returns, or renders a frame or a sequence to its end.
    static MStatus parseAndStartRender(const MArgDatabase& args);

    // CommandRenderCameras.cpp

    /// Camera shapes: the named one, else that of the active view, else the renderable ones (outside batch mode, only
    /// the first). Empty on failure.
    static MObjectArray collectCamsToRender(const MString& cameraName, const MObject& renderLayer);
};
