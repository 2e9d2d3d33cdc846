// The scene: its nodes, their names, hierarchy and connections. Refused changes throw Error. Main thread only.
#pragma once

#include "graph/Error.h"
#include "graph/Node.h"

namespace host {

class NameTable;

class Graph {
public:
    Graph();
    ~Graph();

    NodeTypes types;

    /// A "#" in a name becomes a free number, and a name that is taken gets one. A DAG node without a parent goes
    /// under the world, a shape under a new transform.
    Node& createNode(const std::string& typeName, const std::string& name = {}, Node* parent = nullptr);
    Node& createNode(NodeType& type, const std::string& name = {}, Node* parent = nullptr);
    /// Also deletes the descendants that have no other parent. Does not ask whether the node is default or locked.
    void deleteNode(Node& node);
    /// Copies one node with its values and dynamic attributes, but neither its connections nor its children.
    Node& duplicateNode(Node& original, const std::string& name = {}, Node* parent = nullptr);
    /// Answers the name that the node got.
    std::string rename(Node& node, const std::string& name);
    /// Deletes every node.
    void clear();

    /// In the order of creation, without the world.
    const NodeList& nodes() const { return m_nodes; }
    /// Several only if they are DAG nodes under different parents.
    const std::vector<Node*>& nodesNamed(const std::string& name) const;
    /// Takes a name or a partial or full DAG path, with or without a leading ":". Null if not exactly one node fits.
    Node* findNode(const std::string& nameOrPath) const;
    Node* findChild(const Node& parent, const std::string& name) const;
    /// "node.attribute"; null if there is none.
    Plug findPlug(const std::string& name) const;

    Node& world() const { return *m_world; }
    /// Adds an instance. The child is renamed if a sibling has its name. Refuses a cycle.
    void addParent(Node& child, Node& parent);
    /// Only unlinks: the caller gives an orphan another parent or deletes it.
    void removeParent(Node& child, Node& parent);
    /// Moves the child; the new parent takes the old one's place among its parents.
    void replaceParent(Node& child, Node& from, Node& to);

    /// Refuses a destination that is connected already, unless `force` replaces that connection.
    void connect(const Plug& source, const Plug& destination, bool force = false);
    void disconnect(const Plug& source, const Plug& destination);

    void addExtension(NodeType& type, const AttributePtr& attribute);
    void removeExtension(NodeType& type, const Attribute& attribute);

    /// Set by every change to the scene; whoever opens, saves or clears it resets it.
    bool modified = false;

    Signal<Node&> nodeAdded, nodeRemoved;
    Signal<Node&, const std::string&> nodeRenamed;            // the previous name
    Signal<Node&, Node&> parentAdded, parentRemoved;          // child, parent; not sent for a new node's first parent
    Signal<const Plug&, const Plug&, bool> connectionChanged; // source, destination, made
    Signal<const Plug&> plugSet;
    /// Just before and after a child leaves a parent, joins one, or both: child, old parent, new parent. They come
    /// before any message to a plug-in, and not for a new node's first parent.
    Signal<Node&, Node*, Node*> hierarchyChanging, hierarchyChanged;
    Signal<const Plug&> plugDirtied;

    /// Keeps a deleted node or attribute in memory for those who still point to it.
    void retire(std::shared_ptr<Object> object) { m_retired.push_back(std::move(object)); }

private:
    Node& construct(NodeType& type, const std::string& name, Node* parent);
    /// Throws unless the child may join the parent, and renames it if a sibling there has its name.
    void admitChild(Node& child, Node& parent);
    void link(Node& child, Node& parent);
    void unlink(Node& child, Node& parent);
    void destroy(Node& node);

    NodeType m_worldType;
    NodePtr m_world;
    NodeList m_nodes;
    std::unordered_map<Node*, NodePtr> m_owned;
    std::unique_ptr<NameTable> m_names;
    std::vector<std::shared_ptr<Object>> m_retired, m_retiredEarlier;
};

/// The graph of the running host.
Graph& graph();

} // namespace host
