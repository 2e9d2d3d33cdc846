// The life of nodes, and extension attributes.
#include "graph/Graph.h"

#include "graph/Admission.h"
#include "graph/NameTable.h"
#include "graph/PlugStore.h"

#include <maya/MPxNode.h>
#include <maya/MUuid.h>

#include <utility>

namespace host {
namespace {

void runCreatedHooks(const NodeType& type, Node& node)
{
    if (type.base)
        runCreatedHooks(*type.base, node);
    if (type.created)
        type.created(node);
}

std::string nameOr(const NodeType& type, std::string NodeType::*member, const std::string& fallback)
{
    return (type.*member).empty() ? fallback : type.*member;
}

void emitOwn(Node& node, Signal<> NodeSignals::*signal)
{
    if (const auto* signals = node.attachments.find<NodeSignals>())
        (signals->*signal).emit();
}

} // namespace

Graph::Graph() : m_worldType("world", types.find("node"), MFn::kWorld), m_names(std::make_unique<NameTable>())
{
    m_worldType.functionSets = {MFn::kDagNode};
    m_world = std::make_shared<Node>(m_worldType);
    m_world->m_name = "world";
}

Graph::~Graph()
{
    m_world->m_alive = false;
}

Node& Graph::createNode(const std::string& typeName, const std::string& name, Node* parent)
{
    NodeType* type = types.find(typeName);
    if (!type)
        throw Error("Unknown object type: " + typeName);
    return createNode(*type, name, parent);
}

Node& Graph::createNode(NodeType& type, const std::string& name, Node* parent)
{
    Node& node = construct(type, name, parent);
    nodeAdded.emit(node);
    return node;
}

Node& Graph::construct(NodeType& type, const std::string& name, Node* parent)
{
    if (type.isAbstract)
        throw Error("Cannot create a node of the abstract type '" + type.name + "'.");
    const NodePtr node = std::make_shared<Node>(type);
    if (!node->isDag())
        parent = nullptr;
    else if (parent && (!parent->isDag() || !parent->alive() || parent->m_dying))
        throw Error("'" + parent->name() + "' cannot be a parent.");

    if (type.creator) {
        node->m_userNode.reset(static_cast<MPxNode*>(type.creator()));
        if (!node->m_userNode)
            throw Error("The plug-in could not create a node of the type '" + type.name + "'.");
        node->m_userNode->m_node = node.get();
    }
    if (node->isShape() && (!parent || parent->isWorld()))
        parent = &createNode("transform", nameOr(type, &NodeType::defaultParentName, "transform#"));
    else if (node->isDag() && !parent)
        parent = m_world.get();

    std::string wanted = legalName(name);
    if (wanted.empty())
        wanted = nameOr(type, &NodeType::defaultName, legalName(type.name) + "#");
    node->m_name = m_names->freeName(wanted, parent ? std::vector{parent} : std::vector<Node*>());
    MUuid uuid;
    uuid.generate();
    uuid.get(node->uuid.data());

    m_owned[node.get()] = node;
    m_nodes.add(node.get());
    m_names->add(*node);
    if (parent)
        link(*node, *parent);
    modified = true;

    runCreatedHooks(type, *node);
    if (node->m_userNode)
        node->m_userNode->postConstructor();
    return *node;
}

void Graph::deleteNode(Node& top)
{
    // Descendants go first. The stack is explicit because a file can nest nodes without limit.
    std::vector<Node*> stack{&top}, doomed;
    while (!stack.empty()) {
        Node& node = *stack.back();
        stack.pop_back();
        const bool keptByParent = &node != &top && std::any_of(node.parents().begin(), node.parents().end(),
                                                               [](Node* parent) { return !parent->m_dying; });
        if (node.m_dying || node.isWorld() || keptByParent)
            continue;
        node.m_dying = true;
        doomed.push_back(&node);
        stack.insert(stack.end(), node.children().begin(), node.children().end());
    }
    std::for_each(doomed.rbegin(), doomed.rend(), [this](Node* node) { destroy(*node); });
}

void Graph::destroy(Node& node)
{
    emitOwn(node, &NodeSignals::aboutToDelete);
    emitOwn(node, &NodeSignals::preRemoval);
    for (Node* instance : std::vector(node.children().items())) {
        if (instance->m_dying)
            unlink(*instance, node);
        else
            removeParent(*instance, node);
    }
    const auto disconnectAll = [&] {
        for (const auto& connections : {node.incoming(), node.outgoing()})
            for (const auto& [source, destination] : connections)
                if (destination.source() == source)
                    disconnect(source, destination);
    };
    disconnectAll();
    nodeRemoved.emit(node);

    // The plug-in's destructor may still ask for its name and remove its callbacks.
    node.m_userNode.reset();
    emitOwn(node, &NodeSignals::destroyed);

    for (Node* parent : std::vector(node.parents().items()))
        unlink(node, *parent);
    m_names->remove(node);
    m_nodes.remove(&node);
    node.m_alive = false;
    node.attachments.clear();
    *node.m_store = {};
    retire(std::move(m_owned.extract(&node).mapped()));
    modified = true;
}

void Graph::clear()
{
    m_retiredEarlier = std::exchange(m_retired, {});
    // A callback may make nodes meanwhile; one that does so without end must not hang the host.
    constexpr int mostRounds = 8;
    for (int round = 0; round < mostRounds && !m_nodes.empty(); ++round) {
        const std::vector<Node*> all = m_nodes.items();
        std::for_each(all.rbegin(), all.rend(), [this](Node* node) { deleteNode(*node); });
    }
}

void Graph::addExtension(NodeType& type, const AttributePtr& attribute)
{
    if (type.has(*attribute) && !attribute->parent)
        throw Error("The node type '" + type.name + "' has the attribute '" + attribute->name + "' already.");
    for (const NodeType* other : types.all())
        if (other->isA(type))
            checkAdmission(*other, *attribute);
    setOrigin(*attribute, Attribute::Origin::Extension);
    type.extensions.add(attribute);
}

void Graph::removeExtension(NodeType& type, const Attribute& attribute)
{
    if (!type.extensions.contains(attribute))
        throw Error("'" + attribute.name + "' is not an extension attribute of '" + type.name + "'.");
    retire(attribute.shared());
    for (Node* node : std::vector(m_nodes.items()))
        if (node->type().isA(type))
            forget(*node, attribute);
    type.extensions.remove(attribute);
}

} // namespace host
