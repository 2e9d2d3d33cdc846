/*
 * Finds the mesh below a hair or stroke and looks up its UVs at the strand roots. A mesh given by
 * name wins, and otherwise the connections of the node are followed. The result goes to attach,
 * which keeps the mesh and its inverse world matrix, and uvAt relies on both, so attach must have
 * succeeded first.
 */
#include "translators/hair/UvSourceMesh.h"

#include "nodes/base/Plugs.h"

#include <maya/MFnMatrixData.h>
#include <maya/MHairSystem.h>
#include <maya/MSelectionList.h>

namespace {

MObject sourceNode(const MPlug& plug)
{
    const MPlug source = Plugs::source(plug);
    return source.isNull() ? MObject::kNullObj : source.node();
}

MObject inputMeshOf(const MObject& node)
{
    // A null node passes through, so that callers can chain lookups and simply go on to the next
    // candidate.
    return node.isNull() ? node : sourceNode(MFnDependencyNode(node).findPlug("inputMesh"));
}

/// The name may be that of the mesh's transform.
MObject meshNamed(const MString& name)
{
    MSelectionList list;
    MDagPath path;
    if (name.length() == 0 || !list.add(name) || !list.getDagPath(0, path))
        return MObject::kNullObj;
    // The result is not checked here. If no shape is reached, the path still ends at the transform
    // and fails the mesh test below.
    path.extendToShape();
    return path.node().hasFn(MFn::kMesh) ? path.node() : MObject::kNullObj;
}

MObject meshOfHair(const MFnDependencyNode& hair)
{
    MObjectArray follicles;
    MIntArray indices;
    MHairSystem::getFollicle(sourceNode(hair.findPlug("renderHairs")), follicles, indices);
    MObject mesh;
    // The first follicle that leads to a mesh decides for the whole hair.
    for (unsigned i = 0; i < follicles.length() && mesh.isNull(); ++i)
        mesh = inputMeshOf(follicles[i]);
    return mesh;
}

MObject meshOfStroke(const MFnDependencyNode& stroke)
{
    const MPlug curves = stroke.findPlug("pathCurve");
    MObject mesh;
    // Goes by physical index, since the logical indices of a Maya array plug may have gaps.
    for (unsigned i = 0; i < curves.numElements() && mesh.isNull(); ++i)
        mesh = inputMeshOf(sourceNode(curves.elementByPhysicalIndex(i).child(0)));
    return mesh;
}

} // namespace

MObject UvSourceMesh::find(const MObject& pfxGeometry, const MString& meshName)
{
    if (const MObject named = meshNamed(meshName); !named.isNull())
        return named;
    const MFnDependencyNode node(pfxGeometry);
    if (node.typeName() == "pfxHair")
        return meshOfHair(node);
    return node.typeName() == "stroke" ? meshOfStroke(node) : MObject::kNullObj;
}

bool UvSourceMesh::attach(const MObject& mesh)
{
    MDagPath path;
    MObject matrix;
    // worldMatrix has one element per instance, so the path's instance number picks the matching
    // one.
    if (!m_Mesh.setObject(mesh) || !m_Mesh.getPath(path) ||
        !m_Mesh.findPlug("worldMatrix").elementByLogicalIndex(path.instanceNumber()).getValue(matrix))
        return false;
    // The roots are in Maya's space too, so the up axis plays no part.
    MStatus status;
    m_InverseMatrix = MFnMatrixData(matrix).matrix(&status).inverse();
    return !status.error();
}

Vantor::Vec2<float> UvSourceMesh::uvAt(const MVector& root) const
{
    float2 uv;
    // The root is brought into the mesh's object space, in which the lookup is made.
    if (!m_Mesh.getUVAtPoint(MPoint(root) * m_InverseMatrix, uv, MSpace::kObject))
        return {};
    return {uv[0], uv[1]};
}
