// MFnMesh: creation, points, faces, normals, creases and shading groups.

#include "graph/Api.h"
#include "nodes/mesh/MeshShape.h"
#include "nodes/shading/Sets.h"

#include <maya/MFnMesh.h>
#include <maya/MObjectArray.h>

using namespace host;

namespace {

// Replaces what the array held, and converts each value by assignment where the element types
// differ.
template <class Array, class T>
void fill(Array& array, const std::vector<T>& values)
{
    array.setLength(static_cast<unsigned>(values.size()));
    std::copy(values.begin(), values.end(), array.begin());
}

template <class Member>
int sizeOf(const MeshPtr& mesh, Member Mesh::*member)
{
    // A missing mesh counts as 0, so the num functions return 0 both for an empty mesh and after a
    // failure, and just the status tells the two apart.
    return mesh ? static_cast<int>(((*mesh).*member).size()) : 0;
}

MStatus listCreases(const MeshPtr& mesh, std::map<int, double> Mesh::*member, MUintArray& ids, MDoubleArray& sharpness)
{
    ids.clear();
    sharpness.clear();
    // A mesh without creases is reported as a failure, with both arrays emptied. A null mesh ends
    // here too, so the loop can dereference it. The ids come out in ascending order, as a std::map
    // keeps them.
    if (sizeOf(mesh, member) == 0)
        return MS::kFailure;
    for (const auto& [id, value] : (*mesh).*member) {
        ids.append(id);
        sharpness.append(value);
    }
    return MS::kSuccess;
}

} // namespace

MStatus MFnMesh::setObject(const MObject& object)
{
    if (!object.hasFn(MFn::kMeshData))
        return MFnDagNode::setObject(object);
    // Mesh data is not in the scene graph, so a path left from an earlier object must not stay.
    m_path = {};
    m_object = object;
    return MS::kSuccess;
}

MeshPtr MFnMesh::mesh(MStatus* status) const
{
    if (m_object.hasFn(MFn::kMeshData)) {
        setStatus(status, MS::kSuccess);
        return meshIn(fromDataObject(m_object));
    }
    const Node* shape = hostNode(status);
    return shape ? evaluatedMesh(*shape) : nullptr;
}

MObject MFnMesh::create(int vertexCount, int polygonCount, const MFloatPointArray& points,
                        const MIntArray& polygonSizes, const MIntArray& polygonVertices, const MObject& parent,
                        MStatus* status)
{
    Mesh built;
    built.points.assign(points.begin(), points.end());
    built.faceSizes.assign(polygonSizes.begin(), polygonSizes.end());
    built.cornerVertices.assign(polygonVertices.begin(), polygonVertices.end());
    built.uvSets = {{"map1"}};
    const bool counted = vertexCount == std::ssize(built.points) && polygonCount == std::ssize(built.faceSizes);
    // Both checks come before the node is created, so bad input leaves the scene as it was. A
    // single quad has counts of 4 and 1, sizes {4} and four corner vertices.
    if (!succeedIf(counted && built.hasSoundFaces(), status, MS::kInvalidParameter))
        return {};
    built.buildEdges(true);

    const MObject created = MFnDagNode().create("mesh", parent, status);
    if (created.isNull())
        return {};
    // Without a parent, `created` is the new transform and the shape is its first child; with one,
    // it is the shape itself. The caller gets `created`, but this function set stays on the shape.
    Node& shape = parent.isNull() ? *toNode(created)->children()[0] : *toNode(created);
    setOwnMesh(shape, std::move(built));
    setObject(toMObject(shape));
    return created;
}

MStatus MFnMesh::matrixTo(MSpace::Space space, MMatrix& matrix) const
{
    // Data outside the scene has no path to take a world matrix from, so one stored with it is
    // used. Other spaces, and data without a stored matrix, are left to the base class.
    const std::optional<MMatrix> world =
        m_object.hasFn(MFn::kMeshData) ? worldMatrixIn(fromDataObject(m_object)) : std::nullopt;
    if (space != MSpace::kWorld || !world)
        return MFnDagNode::matrixTo(space, matrix);
    matrix = *world;
    return MS::kSuccess;
}

int MFnMesh::numVertices(MStatus* status) const
{
    return sizeOf(mesh(status), &Mesh::points);
}

int MFnMesh::numEdges(MStatus* status) const
{
    return sizeOf(mesh(status), &Mesh::edges);
}

int MFnMesh::numPolygons(MStatus* status) const
{
    return sizeOf(mesh(status), &Mesh::faceSizes);
}

int MFnMesh::numFaceVertices(MStatus* status) const
{
    return sizeOf(mesh(status), &Mesh::cornerVertices);
}

int MFnMesh::numUVSets(MStatus* status) const
{
    return sizeOf(mesh(status), &Mesh::uvSets);
}

int MFnMesh::numColorSets(MStatus* status) const
{
    return sizeOf(mesh(status), &Mesh::colorSets);
}

int MFnMesh::numNormals(MStatus* status) const
{
    const MeshPtr geometry = mesh(status);
    return geometry ? static_cast<int>(normalsOf(*geometry).directions.size()) : 0;
}

template <class Array>
MStatus MFnMesh::copyPoints(Array& points, MSpace::Space space) const
{
    const MeshPtr geometry = mesh();
    MMatrix matrix;
    if (!geometry || !matrixTo(space, matrix) || injectedFailure("MFnMesh::getPoints"))
        return MS::kFailure;
    fill(points, geometry->points);
    // With the identity the points are left exactly as stored.
    if (matrix != MMatrix::identity)
        for (auto& point : points)
            point = MPoint(point) * matrix;
    return MS::kSuccess;
}

MStatus MFnMesh::getPoints(MFloatPointArray& points, MSpace::Space space) const
{
    return copyPoints(points, space);
}

MStatus MFnMesh::getPoints(MPointArray& points, MSpace::Space space) const
{
    return copyPoints(points, space);
}

MStatus MFnMesh::getVertices(MIntArray& polygonSizes, MIntArray& polygonVertices) const
{
    const MeshPtr geometry = mesh();
    if (!geometry || injectedFailure("MFnMesh::getVertices"))
        return MS::kFailure;
    fill(polygonSizes, geometry->faceSizes);
    fill(polygonVertices, geometry->cornerVertices);
    return MS::kSuccess;
}

MStatus MFnMesh::getEdgeVertices(int edge, int2& vertices) const
{
    const MeshPtr geometry = mesh();
    // A null mesh has size 0 here, so this test rejects every index and the lines below need no
    // null check.
    if (edge < 0 || edge >= sizeOf(geometry, &Mesh::edges))
        return MS::kInvalidParameter;
    vertices[0] = geometry->edges[edge].from;
    vertices[1] = geometry->edges[edge].to;
    return MS::kSuccess;
}

MStatus MFnMesh::getNormals(MFloatVectorArray& directions, MSpace::Space space) const
{
    const MeshPtr geometry = mesh();
    MMatrix matrix;
    if (!geometry || !matrixTo(space, matrix) || injectedFailure("MFnMesh::getNormals"))
        return MS::kFailure;
    fill(directions, normalsOf(*geometry).directions);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale. With x
    // doubled, (1, 1, 0) becomes (0.5, 1, 0), which still meets the stretched edge (2, -1, 0) at a
    // right angle; normal() then restores the length.
    if (const MMatrix forNormals = matrix.inverse().transpose(); forNormals != MMatrix::identity)
        for (MFloatVector& direction : directions)
            direction = (MVector(direction) * forNormals).normal();
    return MS::kSuccess;
}

MStatus MFnMesh::getNormalIds(MIntArray& countPerPolygon, MIntArray& normalIds) const
{
    const MeshPtr geometry = mesh();
    if (!geometry || injectedFailure("MFnMesh::getNormalIds"))
        return MS::kFailure;
    fill(countPerPolygon, geometry->faceSizes);
    // One id for each face corner, in the order of getVertices, pointing into the list from
    // getNormals.
    fill(normalIds, normalsOf(*geometry).cornerIds);
    return MS::kSuccess;
}

MStatus MFnMesh::getCreaseEdges(MUintArray& edges, MDoubleArray& sharpness) const
{
    return listCreases(mesh(), &Mesh::edgeCreases, edges, sharpness);
}

MStatus MFnMesh::getCreaseVertices(MUintArray& vertices, MDoubleArray& sharpness) const
{
    return listCreases(mesh(), &Mesh::vertexCreases, vertices, sharpness);
}

MStatus MFnMesh::getConnectedShaders(unsigned instance, MObjectArray& shadingGroups, MIntArray& indices) const
{
    if (!m_object.hasFn(MFn::kMesh) || instance >= instanceCount(true) ||
        injectedFailure("MFnMesh::getConnectedShaders"))
        return MS::kFailure;
    shadingGroups.clear();
    // A face that no group claims keeps the -1.
    indices = MIntArray(numPolygons(), -1);
    // The whole instance's group comes first, so that groups of faces override it.
    for (const Membership& membership : membershipsOf(*hostNode(), static_cast<int>(instance), true)) {
        const MObject group = toMObject(membership.set);
        // A group that comes up in several memberships is listed once, at the place where it was
        // first met.
        if (shadingGroups.indexOf(group) < 0)
            shadingGroups.append(group);
        const int index = shadingGroups.indexOf(group);
        // An empty face list means the whole instance. With group 0 on everything and group 1 on
        // face 2 of four, the result is {0, 0, 1, 0}.
        if (membership.faces.empty())
            std::fill(indices.begin(), indices.end(), index);
        for (const int face : membership.faces)
            indices[face] = index;
    }
    return MS::kSuccess;
}
