/*
 * Composes the MEL commands that create and connect shading nodes, and runs them through runMel.
 * Nodes are passed by name, and callers have to go on with the name returned instead of the one
 * they asked for, since Maya changes a name that is already taken.
 */
#include "ui/ShadingNetwork.h"

#include "core/Mel.h"
#include "core/Report.h"

#include <maya/MGlobal.h>

namespace {

MString create(const char* role, const char* type, const MString& name)
{
    MString created;
    return runMel(MString("shadingNode ") + role + " -n " + melQuote(name) + " " + type, created) ? created : MString();
}

} // namespace

MString ShadingNetwork::createShader(const char* type, const MString& name)
{
    return create("-asShader", type, name);
}

MString ShadingNetwork::createTexture(const char* type, const MString& name)
{
    return create("-asTexture", type, name);
}

MStatus ShadingNetwork::connect(const MString& sourceNode, const MString& destination)
{
    return runMel("defaultNavigation -connectToExisting -source " + melQuote(sourceNode) + " -destination " +
                  melQuote(destination) + ";");
}

bool ShadingNetwork::readSelection(MSelectionList& selection)
{
    // A selection that can't be read gets the same message as an empty one.
    if (!MGlobal::getActiveSelectionList(selection) || selection.isEmpty())
        return reportError("No active selection!");
    return true;
}
