#pragma once

// Geometry on plugs and in mesh nodes.

#include "graph/Node.h"
#include "nodes/mesh/Mesh.h"

#include <optional>

namespace host {

using MeshPtr = std::shared_ptr<const Mesh>;

Value meshValue(Mesh mesh);
/// What "worldMesh" carries, as in Maya: the points stay in object space, and the world matrix goes beside them, so
/// that whatever takes the geometry as its input (a deformer, a shape) places it once, by its own transform.
Value worldMeshValue(MeshPtr mesh, const MMatrix& world);
/// Null if the value is no mesh.
MeshPtr meshIn(const Value& value);
/// The matrix beside a mesh that a world-space output gave; none for any other mesh.
std::optional<MMatrix> worldMatrixIn(const Value& value);

/// What the shape shows: its input or else its own geometry, moved by the offsets in "pnts". Never null.
MeshPtr evaluatedMesh(const Node& shape, const Context& context = {});

/// Zero for a node that is no mesh.
int faceCount(const Node& shape);

/// The geometry that a shape holds itself and a scene file saves: without offsets, and null while history feeds it.
MeshPtr ownMesh(const Node& shape);
/// Throws Error if the mesh is not consistent.
void setOwnMesh(Node& shape, Mesh mesh);

} // namespace host
