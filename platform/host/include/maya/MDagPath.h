#pragma once

#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MString.h>

class MDagPathArray;
namespace host {
class DagPath;
}

/// One instance of a DAG node. It turns invalid when one of its nodes is deleted or moved, and its methods then fail.
class MDagPath {
public:
    MDagPath() = default;

    static MStatus getAPathTo(const MObject& node, MDagPath& path);
    static MDagPath getAPathTo(const MObject& node, MStatus* status = nullptr);
    static MStatus getAllPathsTo(const MObject& node, MDagPathArray& paths);
    /// The paths to every leaf below this one.
    MStatus getAllPathsBelow(MDagPathArray& paths) const;

    bool isValid(MStatus* status = nullptr) const;
    bool operator==(const MDagPath& other) const;
    MStatus set(const MDagPath& other);

    MObject node(MStatus* status = nullptr) const;
    /// The lowest transform on the path.
    MObject transform(MStatus* status = nullptr) const;
    MFn::Type apiType(MStatus* status = nullptr) const { return node(status).apiType(); }
    /// Also true for a transform whose only shape has the function set.
    bool hasFn(MFn::Type type, MStatus* status = nullptr) const;
    unsigned length(MStatus* status = nullptr) const;
    MString fullPathName(MStatus* status = nullptr) const;
    MString partialPathName(MStatus* status = nullptr) const;

    MStatus push(const MObject& child);
    /// A top-level path pops to the world, whose name is empty; the world cannot be popped.
    MStatus pop(unsigned count = 1);
    unsigned childCount(MStatus* status = nullptr) const;
    MObject child(unsigned index, MStatus* status = nullptr) const;
    /// Fails unless the path ends in a shape, or in a transform with exactly one.
    MStatus extendToShape();
    MStatus extendToShapeDirectlyBelow(unsigned index);
    MStatus numberOfShapesDirectlyBelow(unsigned& count) const;

    bool isInstanced(MStatus* status = nullptr) const;
    unsigned instanceNumber(MStatus* status = nullptr) const;
    bool isVisible(MStatus* status = nullptr) const;
    bool isTemplated(MStatus* status = nullptr) const;

    MMatrix inclusiveMatrix(MStatus* status = nullptr) const;
    MMatrix exclusiveMatrix(MStatus* status = nullptr) const;
    MMatrix inclusiveMatrixInverse(MStatus* status = nullptr) const { return inclusiveMatrix(status).inverse(); }
    MMatrix exclusiveMatrixInverse(MStatus* status = nullptr) const { return exclusiveMatrix(status).inverse(); }

    // For the host.
    explicit MDagPath(std::shared_ptr<const host::DagPath> path) : m_path(std::move(path)) {}
    const host::DagPath* hostPath() const { return m_path.get(); }

private:
    std::shared_ptr<const host::DagPath> m_path;
};
