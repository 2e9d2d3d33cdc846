#pragma once

#include <maya/MColorArray.h>
#include <maya/MDoubleArray.h>
#include <maya/MFloatArray.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>
#include <maya/MStringArray.h>
#include <maya/MUintArray.h>

namespace host {
struct Mesh;
struct UvSet;
} // namespace host

/// Works on a mesh shape or on mesh data. A null or empty set name means the current set.
class MFnMesh : public MFnDagNode {
public:
    MFnMesh() = default;
    MFnMesh(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFnMesh(const MDagPath& path, MStatus* status = nullptr) { attachPath(path, status); }

    MFn::Type type() const override { return MFn::kMesh; }
    using MFnDagNode::setObject;
    MStatus setObject(const MObject& object) override;

    /// Makes a shape with smooth edges and attaches to it. Returns the shape, or its new transform if given no parent.
    MObject create(int vertexCount, int polygonCount, const MFloatPointArray& points, const MIntArray& polygonSizes,
                   const MIntArray& polygonVertices, const MObject& parent = MObject::kNullObj,
                   MStatus* status = nullptr);

    int numVertices(MStatus* status = nullptr) const;
    int numEdges(MStatus* status = nullptr) const;
    int numPolygons(MStatus* status = nullptr) const;
    int numFaceVertices(MStatus* status = nullptr) const;
    int numNormals(MStatus* status = nullptr) const;

    MStatus getPoints(MFloatPointArray& points, MSpace::Space space = MSpace::kObject) const;
    MStatus getPoints(MPointArray& points, MSpace::Space space = MSpace::kObject) const;
    MStatus getVertices(MIntArray& polygonSizes, MIntArray& polygonVertices) const;
    MStatus getEdgeVertices(int edge, int2& vertices) const;
    MStatus getNormals(MFloatVectorArray& normals, MSpace::Space space = MSpace::kObject) const;
    MStatus getNormalIds(MIntArray& countPerPolygon, MIntArray& normalIds) const;
    /// Both fail when there are no creases, as in Maya.
    MStatus getCreaseEdges(MUintArray& edges, MDoubleArray& sharpness) const;
    MStatus getCreaseVertices(MUintArray& vertices, MDoubleArray& sharpness) const;

    int numUVSets(MStatus* status = nullptr) const;
    MStatus getUVSetNames(MStringArray& names) const;
    MString currentUVSetName(MStatus* status = nullptr, int instance = -1) const;
    MStatus getCurrentUVSetName(MString& name, int instance = -1) const;
    MStatus getUVs(MFloatArray& u, MFloatArray& v, const MString* uvSet = nullptr) const;
    /// A polygon without UVs has the count 0 and adds no ids.
    MStatus getAssignedUVs(MIntArray& countPerPolygon, MIntArray& uvIds, const MString* uvSet = nullptr) const;
    /// The UV at the point of the surface that is closest to `point`.
    MStatus getUVAtPoint(const MPoint& point, float2& uv, MSpace::Space space = MSpace::kObject,
                         const MString* uvSet = nullptr, int* closestPolygon = nullptr) const;

    int numColorSets(MStatus* status = nullptr) const;
    MStatus getColorSetNames(MStringArray& names) const;
    /// The mean of the colours at each vertex; one without any gets `unset`, or else -1 in every channel.
    MStatus getVertexColors(MColorArray& colors, const MString* colorSet = nullptr,
                            const MColor* unset = nullptr) const;

    /// The instance's shading groups, and for each polygon an index into them or -1.
    MStatus getConnectedShaders(unsigned instance, MObjectArray& shadingGroups, MIntArray& indices) const;

private:
    /// Null on failure.
    std::shared_ptr<const host::Mesh> mesh(MStatus* status = nullptr) const;
    template <class Set>
    std::shared_ptr<const Set> findSet(std::vector<Set> host::Mesh::*sets, const MString* name,
                                       const char* currentAttribute) const;
    std::shared_ptr<const host::UvSet> uvSetNamed(const MString* name) const;
    template <class Array>
    MStatus copyPoints(Array& points, MSpace::Space space) const;
    /// As for a DAG node; geometry from a world-space output also knows where it stands in the world.
    MStatus matrixTo(MSpace::Space space, MMatrix& matrix) const;
};
