#pragma once

#include <maya/MPlug.h>

/// The base of a plug-in's say in what a drop of one node or plug onto another connects. The host has no editor in
/// which to drag, so it only registers these.
class MPxDragAndDropBehavior {
public:
    virtual ~MPxDragAndDropBehavior() = default;

    virtual bool shouldBeUsedFor(MObject& sourceNode, MObject& destinationNode, MPlug& sourcePlug,
                                 MPlug& destinationPlug) = 0;
    virtual MStatus connectAttrToAttr(MPlug&, MPlug&, bool /*force*/) { return MS::kFailure; }
    virtual MStatus connectAttrToNode(MPlug&, MObject&, bool /*force*/) { return MS::kFailure; }
    virtual MStatus connectNodeToAttr(MObject&, MPlug&, bool /*force*/) { return MS::kFailure; }
    virtual MStatus connectNodeToNode(MObject&, MObject&, bool /*force*/) { return MS::kFailure; }
};
