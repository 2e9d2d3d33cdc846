#pragma once

#include <maya/MBoundingBox.h>
#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>

class MObjectArray;

/// Works on a node of the hierarchy. World space is known only when it was attached through a path.
class MFnDagNode : public MFnDependencyNode {
public:
    MFnDagNode() = default;
    MFnDagNode(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFnDagNode(const MDagPath& path, MStatus* status = nullptr) { attachPath(path, status); }

    MFn::Type type() const override { return MFn::kDagNode; }
    MStatus setObject(const MObject& object) override;
    /// The function set of a shape also takes the path of the shape's transform.
    MStatus setObject(const MDagPath& path);

    /// A shape made without a parent gets a new transform, which is then what is returned and attached.
    MObject create(const MString& typeName, const MObject& parent = MObject::kNullObj, MStatus* status = nullptr);
    MObject create(const MString& typeName, const MString& name, const MObject& parent = MObject::kNullObj,
                   MStatus* status = nullptr);

    /// The parent of a top-level node is the world.
    unsigned parentCount(MStatus* status = nullptr) const;
    MObject parent(unsigned index, MStatus* status = nullptr) const;
    unsigned childCount(MStatus* status = nullptr) const;
    MObject child(unsigned index, MStatus* status = nullptr) const;
    bool hasParent(const MObject& node, MStatus* status = nullptr) const;
    bool hasChild(const MObject& node, MStatus* status = nullptr) const;

    bool isInstanced(bool indirect = true, MStatus* status = nullptr) const
    {
        return instanceCount(indirect, status) > 1;
    }
    /// The number of paths with `total`, else the number of parents.
    unsigned instanceCount(bool total, MStatus* status = nullptr) const;
    /// The attached path, or else the node's first.
    MStatus getPath(MDagPath& path) const;
    MStatus getAllPaths(MDagPathArray& paths) const;
    /// Fails unless attached through a path.
    MDagPath dagPath(MStatus* status = nullptr) const;
    MString fullPathName(MStatus* status = nullptr) const;
    MString partialPathName(MStatus* status = nullptr) const;

    MMatrix transformationMatrix(MStatus* status = nullptr) const;
    MBoundingBox boundingBox(MStatus* status = nullptr) const;
    bool isIntermediateObject(MStatus* status = nullptr) const;
    /// A component is null where the whole instance is the member.
    MStatus getConnectedSetsAndMembers(unsigned instance, MObjectArray& sets, MObjectArray& components,
                                       bool renderableSetsOnly) const;

protected:
    void attachPath(const MDagPath& path, MStatus* status);
    /// From object space to `space`.
    MStatus matrixTo(MSpace::Space space, MMatrix& matrix) const;

    MDagPath m_path;
};
