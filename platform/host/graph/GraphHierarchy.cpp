// Names, paths, and the links between DAG nodes.
#include "graph/Graph.h"
#include "graph/NameTable.h"

namespace host {
namespace {

/// Without the colon that stands for the root namespace.
std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> names;
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = path.find('|', start);
        const std::string name = path.substr(start, end - start);
        names.push_back(name.starts_with(':') ? name.substr(1) : name);
    }
    return names;
}

bool isAncestorOrSelf(const Node& candidate, const Node& node)
{
    std::vector<const Node*> stack{&node};
    std::unordered_set<const Node*> seen;
    while (!stack.empty()) {
        const Node* step = stack.back();
        stack.pop_back();
        if (step == &candidate)
            return true;
        if (seen.insert(step).second)
            stack.insert(stack.end(), step->parents().begin(), step->parents().end());
    }
    return false;
}

void requireChildOf(const Node& child, Node& parent)
{
    if (!child.parents().contains(&parent))
        throw Error("'" + child.name() + "' is not a child of '" + parent.name() + "'.");
}

} // namespace

std::string Graph::rename(Node& node, const std::string& name)
{
    const std::string wanted = legalName(name);
    if (wanted.empty())
        throw Error("New name has no legal characters.");
    if (!node.alive() || node.isWorld())
        throw Error("Cannot rename '" + node.name() + "'.");
    const std::string previous = node.name();
    m_names->remove(node);
    node.m_name = m_names->freeName(wanted, node.parents().items());
    m_names->add(node);
    if (node.name() == previous)
        return previous;

    modified = true;
    if (const auto* signals = node.attachments.find<NodeSignals>())
        signals->nameChanged.emit(previous);
    nodeRenamed.emit(node, previous);
    return node.name();
}

const std::vector<Node*>& Graph::nodesNamed(const std::string& name) const
{
    return m_names->named(name).items();
}

Node* Graph::findChild(const Node& parent, const std::string& name) const
{
    return m_names->child(parent, name);
}

Node* Graph::findNode(const std::string& nameOrPath) const
{
    const std::vector<std::string> names = splitPath(nameOrPath);
    const NodeList& tops = m_names->named(names.front());
    if (names.size() == 1)
        return tops.size() == 1 ? tops[0] : nullptr;

    const auto descend = [&](Node* node) {
        for (std::size_t i = 1; node && i < names.size(); ++i)
            node = findChild(*node, names[i]);
        return node;
    };
    if (names.front().empty())
        return descend(m_world.get());
    Node* match = nullptr;
    for (Node* top : tops) {
        Node* found = descend(top);
        if (found && match && found != match)
            return nullptr;
        match = found ? found : match;
    }
    return match;
}

Plug Graph::findPlug(const std::string& name) const
{
    const std::size_t dot = name.find('.');
    const Node* node = dot == std::string::npos ? nullptr : findNode(name.substr(0, dot));
    return node ? node->findPlug(name.substr(dot + 1)) : Plug{};
}

void Graph::admitChild(Node& child, Node& parent)
{
    if (!child.isDag() || !parent.isDag() || child.m_dying || parent.m_dying || child.isWorld())
        throw Error("Cannot parent '" + child.name() + "' to '" + parent.name() + "'.");
    if (child.parents().contains(&parent))
        throw Error("'" + child.name() + "' is already a child of '" + parent.name() + "'.");
    if (isAncestorOrSelf(child, parent))
        throw Error("Cannot parent an object to itself or to one of its children.");
    if (findChild(parent, child.name()))
        rename(child, m_names->freeName(child.name(), {&parent}));
}

void Graph::addParent(Node& child, Node& parent)
{
    admitChild(child, parent);
    hierarchyChanging.emit(child, nullptr, &parent);
    link(child, parent);
    hierarchyChanged.emit(child, nullptr, &parent);
    parentAdded.emit(child, parent);
}

void Graph::removeParent(Node& child, Node& parent)
{
    requireChildOf(child, parent);
    hierarchyChanging.emit(child, &parent, nullptr);
    unlink(child, parent);
    hierarchyChanged.emit(child, &parent, nullptr);
    parentRemoved.emit(child, parent);
}

void Graph::replaceParent(Node& child, Node& from, Node& to)
{
    requireChildOf(child, from);
    admitChild(child, to);
    hierarchyChanging.emit(child, &from, &to);
    child.m_parents.replace(&from, &to);
    from.m_children.remove(&child);
    m_names->removeChild(from, child);
    to.m_children.add(&child);
    m_names->addChild(to, child);
    modified = true;
    hierarchyChanged.emit(child, &from, &to);
    parentRemoved.emit(child, from);
    parentAdded.emit(child, to);
}

void Graph::link(Node& child, Node& parent)
{
    child.m_parents.add(&parent);
    parent.m_children.add(&child);
    m_names->addChild(parent, child);
    modified = true;
}

void Graph::unlink(Node& child, Node& parent)
{
    child.m_parents.remove(&parent);
    parent.m_children.remove(&child);
    m_names->removeChild(parent, child);
    modified = true;
}

} // namespace host
