// Cuts the engine graph of a package down to what a material or a piece of geometry needs.
#pragma once

#include <vantor/Ids.h>

#include <vector>

namespace Vantor {
class ApiNode;
class ApiNodeGraph;
} // namespace Vantor

/// What tells package materials from package proxies.
struct PackageKind {
    /// Names the output in messages.
    const char* word;
    Vantor::NodePinType outType;
    Vantor::NodeType linkerType;

    /// Nodes that produce one of these, or are one of those, don't survive.
    std::vector<Vantor::NodePinType> removedOutputs;
    std::vector<Vantor::NodeType> removedNodes;
    /// A node that feeds one of these is only a part of what the package holds.
    std::vector<Vantor::NodeType> combiningNodes;
    /// The content of such a graph is never lifted out of it.
    Vantor::NodeGraphType closedGraph;
    /// Nor is it pruned, so its output counts even if it feeds a render target.
    bool keepsClosedGraphsWhole;

    /// Whether it imports a copy in the package folder even when the settings say to unpack resources.
    bool alwaysCopies;
};

extern const PackageKind kMaterialPackage, kProxyPackage;

/// Leaves the graph with exactly one output linker of the kind: `linker` if that is given, else the first one, else a
/// new one on what the graph seems to be about. Reports a failure.
bool deleteUnsupportedNodes(const PackageKind& kind, Vantor::ApiNodeGraph& graph, Vantor::ApiNode* linker = nullptr);
