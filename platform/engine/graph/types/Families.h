// The families of node types that make up the type table, one source file each.
#pragma once

#include "../TypeTable.h"

namespace engine::types {

using Nodes = std::vector<NodeSpec>;

Nodes cameraNodes();
Nodes displacementNodes();
Nodes environmentNodes();
Nodes geometryNodes();
Nodes imagingNodes();
Nodes kernelNodes();
Nodes lightNodes();
Nodes linkerNodes();
Nodes mappingNodes();
Nodes materialLayerNodes();
Nodes materialNodes();
Nodes mediumNodes();
Nodes operatorNodes();
Nodes targetNodes();
Nodes textureNodes();
Nodes valueNodes();
Nodes volumeNodes();

} // namespace engine::types
