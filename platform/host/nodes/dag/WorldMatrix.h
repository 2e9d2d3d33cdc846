#pragma once

// Tells a path's listeners that it has moved: one of its transforms changed, or it got another parent.

#include "nodes/dag/DagPath.h"

namespace host {

/// Sent with the transform that moved, when any instance of `node` is below it.
Signal<Node&>& worldMatrixSignal(Node& node);

/// Adds the world-space plugs of `node` and its descendants that feed another plug. The others are computed at every
/// read and need no dirtying, so moving a group does not dirty the shapes in it.
void addWorldSpaceDependents(Node& node, std::vector<Plug>& dependents);

/// Computes one element of an array that has one for each instance, or all of them.
void computeInstances(const Plug& plug, const Block& block, const std::function<Value(const DagPath&)>& valueFor);

/// Call once for each graph.
void trackWorldMatrices();

} // namespace host
