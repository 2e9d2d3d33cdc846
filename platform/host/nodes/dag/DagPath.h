#pragma once

// One instance of a DAG node: the chain of nodes from the top level down to it. Instances are numbered parent by
// parent, and that number indexes the node's worldMatrix and instObjGroups.

#include "graph/Node.h"

class MDagPath;

namespace host {

class DagPath {
public:
    /// The path of the world.
    DagPath() = default;
    explicit DagPath(std::vector<NodePtr> nodes) : m_nodes(std::move(nodes)) {}

    /// Without the world.
    const std::vector<NodePtr>& nodes() const { return m_nodes; }
    bool isWorld() const { return m_nodes.empty(); }
    Node& node() const;
    DagPath parent() const;
    DagPath child(Node& child) const;
    bool contains(const Node& node) const;
    bool operator==(const DagPath&) const = default;

    /// False once one of its nodes was deleted or moved elsewhere.
    bool isValid() const;
    /// "|group1|pCube1"
    std::string fullName() const;
    /// The shortest end of the full name that fits no other path.
    std::string partialName() const;
    int instanceNumber() const;

    MMatrix inclusiveMatrix(const Context& context = {}) const;
    /// The matrix that the node inherits: the identity where inheritsTransform is off.
    MMatrix exclusiveMatrix(const Context& context = {}) const;
    bool isVisible() const;
    bool isTemplated() const;

private:
    std::vector<NodePtr> m_nodes;
};

int instanceCount(Node& node);
/// Nothing if the node has no such instance.
std::optional<DagPath> pathOfInstance(Node& node, int instance);
/// Throws Error for a node outside the DAG.
DagPath firstPath(Node& node);
/// In the order of their instance numbers.
std::vector<DagPath> allPaths(Node& node);
/// The paths that a name, a partial path or a full path fits.
std::vector<DagPath> findPaths(const std::string& name);
/// The node and its descendants, each once.
std::vector<Node*> subtreeOf(Node& root);
/// The children that are shapes and not intermediate objects.
std::vector<Node*> shapesBelow(const Node& node);

MDagPath toMDagPath(DagPath path);
/// Null if the path was never set or is no longer valid.
const DagPath* toDagPath(const MDagPath& path);

} // namespace host
