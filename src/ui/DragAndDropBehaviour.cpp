/*
 * Turns a pair of dragged nodes or attributes into a pair of plugs and leaves the connection, with
 * Maya's force flag, to Utils::connectAttr. The methods that have a node on either side answer
 * kFailure for types they don't handle.
 */
#include "ui/DragAndDropBehaviour.h"

#include "core/SceneNodes.h"
#include "core/Utils.h"

#include <maya/MFnDependencyNode.h>

MStatus DragAndDropBehaviour::connectAttrToAttr(MPlug& source, MPlug& destination, bool force)
{
    return Utils::connectAttr(source, destination, force);
}

MStatus DragAndDropBehaviour::connectAttrToNode(MPlug& source, MObject& destination, bool force)
{
    // hasFn also accepts the types that Maya derives from Lambert, such as Blinn and Phong.
    if (MFnDependencyNode(source.node()).typeName() != "hwPhongShader" || !destination.hasFn(MFn::kLambert))
        return MS::kFailure;
    return Utils::connectAttr(source, SceneNodes::plug(destination, "hardwareShader"), force);
}

MStatus DragAndDropBehaviour::connectNodeToNode(MObject& source, MObject& destination, bool force)
{
    // The check of the source's type is left to connectAttrToNode.
    MPlug color = SceneNodes::plug(source, "outColor");
    return connectAttrToNode(color, destination, force);
}

MStatus DragAndDropBehaviour::connectNodeToAttr(MObject& source, MPlug& destination, bool force)
{
    if (MFnDependencyNode(source).typeName() != "vantorRGBSpectrumTexture")
        return MS::kFailure;
    return Utils::connectAttr(SceneNodes::plug(source, "outTex"), destination, force);
}
