#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MIntArray.h>
#include <maya/MPoint.h>
#include <maya/MUint64Array.h>

namespace host {
struct Subdiv;
}

/// Works on a subdivision surface shape or on its data. The ids of faces and vertices are opaque, and name the level
/// too.
class MFnSubd : public MFnDagNode {
public:
    MFnSubd() = default;
    MFnSubd(const MObject& object, MStatus* status = nullptr) { attach(object, status); }

    MFn::Type type() const override { return MFn::kSubdiv; }
    using MFnDagNode::setObject;
    MStatus setObject(const MObject& object) override;

    unsigned levelMaxCurrent(MStatus* status = nullptr) const;

    bool polygonHasChildren(MUint64 polygon, MStatus* status = nullptr) const;
    MStatus polygonVertices(MUint64 polygon, MUint64Array& vertices) const;
    bool polygonHasVertexUVs(MUint64 polygon, MStatus* status = nullptr) const;
    MStatus polygonGetVertexUVs(MUint64 polygon, MDoubleArray& u, MDoubleArray& v) const;

    bool vertexIsValid(MUint64 vertex, MStatus* status = nullptr) const;
    MStatus vertexPositionGet(MUint64 vertex, MPoint& position, MSpace::Space space = MSpace::kObject) const;
    /// Not of unit length.
    MStatus vertexNormal(MUint64 vertex, MVector& normal) const;

    /// The instance's shading groups, the faces of the finest level, and for each an index into the groups or -1.
    MStatus getConnectedShaders(unsigned instance, MObjectArray& shadingGroups, MUint64Array& faces,
                                MIntArray& indices) const;

private:
    /// Null on failure.
    std::shared_ptr<const host::Subdiv> surface(MStatus* status = nullptr) const;
};
