/*
 * Answers what a node has: its attributes, the plugs on them and their connections. Attributes
 * come from the node's type and from a table of its own, made when the first dynamic one is added.
 * Plug state and connected plugs live in the PlugStore, which the listing methods read and return
 * as copies. Changes to the attributes mark the scene as modified and notify listeners.
 */
#include "graph/Node.h"

#include "graph/Admission.h"
#include "graph/Graph.h"
#include "graph/PlugStore.h"

#include <maya/MNodeMessage.h>
#include <maya/MPxNode.h>

#include <charconv>

namespace host {
namespace {

/// The number in "[12]", or no index.
int parseIndex(std::string_view text)
{
    int index = Plug::kNoIndex;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + 1, end, index);
    return parsed.ptr + 1 == end && *parsed.ptr == ']' ? index : Plug::kNoIndex;
}

} // namespace

Node::Node(NodeType& type) : m_type(type), m_isDag(type.hasFn(MFn::kDagNode)), m_store(std::make_unique<PlugStore>()) {}

Node::~Node() = default;

std::string Node::uniqueName() const
{
    if (!m_isDag || !m_alive || isWorld())
        return m_name;
    std::string path = m_name;
    // Puts one parent at a time in front until the graph finds this very node: "ball", "a|ball",
    // then "|a|ball", where the world adds just the leading bar. An instanced node is described
    // through its first parent.
    for (const Node* step = this; !step->parents().empty() && graph().findNode(path) != this;) {
        step = step->parents()[0];
        path = (step->isWorld() ? "" : step->name()) + "|" + path;
    }
    return path;
}

Attribute* Node::findAttribute(const std::string& name) const
{
    // A dynamic attribute is found before one of the type that answers to the same name.
    Attribute* dynamic = m_dynamicAttributes ? m_dynamicAttributes->find(name) : nullptr;
    return dynamic ? dynamic : m_type.findAttribute(name);
}

bool Node::has(const Attribute& attribute) const
{
    return (m_dynamicAttributes && m_dynamicAttributes->contains(attribute)) || m_type.has(attribute);
}

std::vector<Attribute*> Node::allAttributes() const
{
    std::vector<Attribute*> all = m_type.allAttributes();
    if (m_dynamicAttributes)
        for (const AttributePtr& attribute : m_dynamicAttributes->all())
            all.push_back(attribute.get());
    return all;
}

void Node::addAttribute(const AttributePtr& attribute)
{
    // A dynamic child that the table already knows is let through, because it may be added after
    // its parent. An attribute of the type is refused in either case.
    if (m_type.has(*attribute) || (has(*attribute) && !attribute->parent))
        throw Error("The node '" + m_name + "' has the attribute '" + attribute->name + "' already.");
    checkAdmission(*this, *attribute);
    if (!m_dynamicAttributes)
        m_dynamicAttributes = std::make_unique<AttributeTable>();
    setOrigin(*attribute, Attribute::Origin::Dynamic);
    m_dynamicAttributes->add(attribute);
    graph().modified = true;
    // Sent once the table holds the attribute, so that a listener can already look it up.
    notifyChanged(MNodeMessage::kAttributeAdded, plug(*attribute));
}

void Node::removeAttribute(const Attribute& attribute)
{
    if (!m_dynamicAttributes || !m_dynamicAttributes->contains(attribute))
        throw Error("'" + attribute.name + "' is not a dynamic attribute of '" + m_name + "'.");
    if (attribute.parent)
        throw Error("The child attribute '" + attribute.name + "' cannot be removed on its own.");
    // The graph receives a shared pointer before the table drops the attribute, so the reference
    // stays good for the steps below and for pointers held elsewhere.
    graph().retire(attribute.shared());
    forget(*this, attribute);
    notifyChanged(MNodeMessage::kAttributeRemoved, plug(attribute));
    // Comes after the notification, so that listeners still find the attribute on the node.
    m_dynamicAttributes->remove(attribute);
    graph().modified = true;
}

Plug Node::findPlug(const std::string& path) const
{
    Plug found;
    // Walks one segment per round. "iog[0].og[1].gcl" goes from the attribute iog to its element
    // 0, to the child og, to element 1 of that, and to the child gcl. After the last segment `end`
    // is npos, which stops the loop.
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = path.find('.', start);
        const std::string segment = path.substr(start, end - start);
        const std::size_t bracket = segment.find('[');
        const std::string name = segment.substr(0, bracket);
        if (start > 0)
            // Files leave out the index of a first instance: "iog.og[0]".
            found = (found.isArray() ? found.element(0) : found).child(name);
        else if (const Attribute* attribute = findAttribute(name))
            found = plug(*attribute);
        if (bracket != std::string::npos)
            found = found.element(parseIndex(std::string_view(segment).substr(bracket)));
        if (!found)
            break;
    }
    return found;
}

Plug Node::plug(const std::string& path) const
{
    if (const Plug found = findPlug(path))
        return found;
    throw Error("No object matches name: " + m_name + "." + path);
}

std::vector<Plug> Node::connectedPlugs() const
{
    return m_store->connected.items();
}

std::vector<Connection> Node::incoming() const
{
    std::vector<Connection> connections;
    for (const Plug& own : m_store->connected)
        if (const Plug source = own.source())
            connections.push_back({source, own});
    return connections;
}

std::vector<Connection> Node::outgoing() const
{
    std::vector<Connection> connections;
    for (const Plug& own : m_store->connected)
        for (const Plug& destination : own.destinations())
            connections.push_back({own, destination});
    return connections;
}

std::vector<Plug> Node::editedPlugs() const
{
    // Gathers the root attributes that have any state below them, so that the walk can pass over
    // the plug trees of all others.
    std::unordered_set<const Attribute*> roots;
    for (const auto& [own, state] : m_store->states)
        roots.insert(&own.attribute->root());

    std::vector<Plug> edited;
    // A lambda cannot name itself, so it is handed itself as `self`. It goes on below a plug
    // whether or not that plug was edited, since a child may hold state that its parent lacks.
    const auto collect = [&edited](const auto& self, const Plug& own) -> void {
        if (const PlugState* state = findState(own); state && (state->wasSet || state->locked || state->keyable))
            edited.push_back(own);
        for (const Plug& below : plugsBelow(own))
            self(self, below);
    };
    for (const Attribute* attribute : allAttributes())
        if (roots.contains(attribute))
            collect(collect, plug(*attribute));
    return edited;
}

} // namespace host
