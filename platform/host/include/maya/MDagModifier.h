#pragma once

#include <maya/MDGModifier.h>

/// MDGModifier for nodes of the hierarchy.
class MDagModifier : public MDGModifier {
public:
    /// A shape made without a parent gets a new transform, which is then what is returned.
    MObject createNode(const MString& typeName, const MObject& parent = MObject::kNullObj, MStatus* status = nullptr);
    MObject createNode(const MTypeId& typeId, const MObject& parent = MObject::kNullObj, MStatus* status = nullptr);
    /// A null parent is the world. The node keeps its local transformation.
    MStatus reparentNode(const MObject& node, const MObject& newParent = MObject::kNullObj);
};
