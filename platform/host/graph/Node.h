// A node of the scene. A pointer to it, or to one of its attributes, stays safe to use after its deletion (alive() is
// then false) until the scene is cleared a second time; keep shared() to hold it for longer.
#pragma once

#include "graph/Attachments.h"
#include "graph/IndexedList.h"
#include "graph/NodeType.h"
#include "graph/Signal.h"

namespace host {

class PlugStore;
using NodePtr = std::shared_ptr<Node>;
using NodeList = IndexedList<Node*>;
using Uuid = std::array<unsigned char, 16>;

struct NodeSignals {
    /// The first argument is a mask of MNodeMessage::AttributeMessage; the last is the other end of a connection.
    Signal<int, const Plug&, const Plug&> attributeChanged;
    Signal<> dirty;
    Signal<const Plug&> plugDirty;
    Signal<const std::string&> nameChanged; // the previous name
    Signal<> aboutToDelete;
    Signal<> preRemoval;
    Signal<> destroyed;
};

class Node : public Object {
public:
    explicit Node(NodeType& type);
    ~Node() override;

    MFn::Type apiType() const override { return m_type.apiType; }
    bool hasFn(MFn::Type type) const override { return m_type.hasFn(type); }
    bool alive() const override { return m_alive; }
    NodePtr shared() { return std::static_pointer_cast<Node>(shared_from_this()); }

    NodeType& type() const { return m_type; }
    const std::string& name() const { return m_name; }
    /// The name, or for a DAG node whose name others share the shortest path that tells it apart.
    std::string uniqueName() const;
    bool isDag() const { return m_isDag; }
    bool isShape() const { return hasFn(MFn::kShape); }
    bool isWorld() const { return apiType() == MFn::kWorld; }
    /// Null unless a plug-in defines the type.
    MPxNode* userNode() const { return m_userNode.get(); }

    /// A top-level DAG node has Graph::world() as its parent.
    const NodeList& parents() const { return m_parents; }
    const NodeList& children() const { return m_children; }

    Attribute* findAttribute(const std::string& name) const;
    bool has(const Attribute& attribute) const;
    /// Static, extension, then dynamic ones; children included.
    std::vector<Attribute*> allAttributes() const;
    /// Both throw Error. A dynamic child may be added after its parent.
    void addAttribute(const AttributePtr& attribute);
    void removeAttribute(const Attribute& attribute);

    /// Takes "tx", "translate.translateX" or "iog[0].og[1].gcl". Null if there is no such plug.
    Plug findPlug(const std::string& path) const;
    /// The same, but throws Error.
    Plug plug(const std::string& path) const;
    Plug plug(const Attribute& attribute) const { return {const_cast<Node*>(this), &attribute}; }
    /// The plugs that are an end of a connection, in the order in which they became one.
    std::vector<Plug> connectedPlugs() const;
    std::vector<Connection> incoming() const;
    std::vector<Connection> outgoing() const;
    /// The plugs that were set, locked or made (un)keyable, in attribute and then index order: what a file saves.
    std::vector<Plug> editedPlugs() const;

    NodeSignals& signals() { return attachments.get<NodeSignals>(); }
    PlugStore& store() const { return *m_store; }

    Uuid uuid{};
    bool isDefault = false; // part of every new scene: not deletable, and not created by a file
    bool isShared = false;
    bool isLocked = false;
    bool doNotWrite = false;
    /// Cleared when the node is deleted.
    Attachments attachments;

private:
    friend class Graph;

    NodeType& m_type;
    std::string m_name;
    const bool m_isDag;
    bool m_alive = true;
    bool m_dying = false;
    NodeList m_parents, m_children;
    std::unique_ptr<AttributeTable> m_dynamicAttributes;
    std::unique_ptr<PlugStore> m_store;
    std::unique_ptr<MPxNode> m_userNode;
};

} // namespace host
