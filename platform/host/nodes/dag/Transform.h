#pragma once

// Reading and placing transforms.

#include "nodes/dag/DagPath.h"

#include <maya/MBoundingBox.h>
#include <maya/MTransformationMatrix.h>

namespace host {

/// What the attributes say, without a joint's orientation.
MTransformationMatrix transformationOf(const Node& transform, const Context& context = {});
/// What the "matrix" plug computes.
MMatrix localMatrix(const Node& transform, const Context& context = {});
/// Sets translate, rotate, scale and shear so that the node's matrix is `matrix`. Pivots and rotate order stay.
void setLocalMatrix(Node& transform, const MMatrix& matrix);
void setWorldMatrix(const DagPath& transform, const MMatrix& matrix);

/// Moves one instance under another parent (which may be the world), and keeps what it is a member of.
void reparent(const DagPath& path, Node& newParent, bool keepWorldPosition);

/// In the space of the node's parent: a transform's box holds its children and includes its own matrix.
MBoundingBox boundingBoxOf(const Node& node, const Context& context = {});

/// The scene's up axis is Y unless this is set.
bool isZUp();
void setZUp(bool zUp);

} // namespace host
