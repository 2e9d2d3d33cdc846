#pragma once

// Legacy render layers: which exist, which is current, and what is in them.

#include "nodes/dag/DagPath.h"

namespace host {

std::vector<Node*> renderLayers();
Node& defaultRenderLayer();
Node& currentRenderLayer();
/// Sends the event "renderLayerManagerChange".
void setCurrentRenderLayer(Node& layer);
Node& createRenderLayer(const std::string& name);

void addToRenderLayer(Node& layer, const DagPath& member);
void removeFromRenderLayer(Node& layer, const DagPath& member);
std::vector<DagPath> renderLayerMembers(const Node& layer);
/// A global layer holds everything; any other its members and what is below them.
bool isInRenderLayer(const Node& layer, const DagPath& path);

} // namespace host
