#pragma once

// Keeps the numbering of instances, and what is stored under those numbers, in step with the hierarchy.

#include "graph/Node.h"

namespace host {

/// The number of the first instance of `child` that lies under `parent`.
int firstInstanceUnder(Node& child, const Node& parent);
/// The parent under which an instance lies, which must exist.
Node& parentOfInstance(Node& child, int instance);

/// Call once for each graph.
void trackInstances();

} // namespace host
