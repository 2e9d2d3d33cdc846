// The plug-in's drag-and-drop behaviour. It declines every drop, so that drops keep Maya's own meaning.
#pragma once

#include <maya/MPxDragAndDropBehavior.h>

class DragAndDropBehaviour : public MPxDragAndDropBehavior {
public:
    static void* creator() { return new DragAndDropBehaviour; }

    bool shouldBeUsedFor(MObject&, MObject&, MPlug&, MPlug&) override { return false; }

    MStatus connectAttrToAttr(MPlug& source, MPlug& destination, bool force) override;
    /// Only a hardware Phong shader, into the hardware slot of one of Maya's surface shaders.
    MStatus connectAttrToNode(MPlug& source, MObject& destination, bool force) override;
    MStatus connectNodeToNode(MObject& source, MObject& destination, bool force) override;
    /// Only an RGB spectrum texture.
    MStatus connectNodeToAttr(MObject& source, MPlug& destination, bool force) override;
};
