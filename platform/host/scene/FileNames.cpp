/*
 * Records nodes under the names and parents that a file states, and resolves such names to
 * targets. add() must come before addInstance() for the same node, which reuses the recorded name.
 * find() walks down the recorded children and turns to the graph only when that fails. Entries are
 * never removed, so lookups skip nodes that are no longer alive.
 */
#include "scene/FileNames.h"

#include "graph/Graph.h"

namespace host {

std::string withoutRoot(const std::string& name)
{
    return name.starts_with(':') ? name.substr(1) : name;
}

std::string withoutUnderworld(const std::string& path)
{
    const std::size_t arrow = path.rfind("->");
    // "a->|b|c" becomes "b|c": the bar after the arrow goes too, so the result is a relative path.
    return arrow == std::string::npos ? path : path.substr(arrow + (path[arrow + 2] == '|' ? 3 : 2));
}

void FileNames::add(const std::string& name, Node& node, Node* parent)
{
    m_named[name].push_back(&node);
    m_names[&node] = name;
    if (parent)
        addInstance(node, *parent);
}

void FileNames::addInstance(Node& node, Node& parent)
{
    // A later child with the same name under the same parent takes the place of the earlier one.
    m_children[{&parent, m_names[&node]}] = &node;
}

std::optional<DagPath> FileNames::descend(DagPath path, const std::vector<std::string>& steps, std::size_t first) const
{
    for (std::size_t i = first; i < steps.size(); ++i) {
        const auto child = m_children.find({&path.node(), withoutRoot(steps[i])});
        if (child == m_children.end() || !child->second->alive())
            return std::nullopt;
        path = path.child(*child->second);
    }
    return path;
}

std::optional<Target> FileNames::find(const std::string& name) const
{
    // Only the first dot separates: "a|b.c.d" gives the node "a|b" and the member "c.d".
    const std::size_t dot = name.find('.');
    const std::string nodeName = withoutUnderworld(name.substr(0, dot));
    const std::vector<std::string> steps = split(nodeName, '|');
    const auto withMember = [&](Target target) {
        target.member = dot == std::string::npos ? "" : name.substr(dot + 1);
        return target;
    };
    if (steps.empty())
        return std::nullopt;

    if (nodeName.starts_with('|')) {
        if (const std::optional<DagPath> path = descend({}, steps, 0))
            return withMember(targetOf(*path));
    } else if (const auto named = m_named.find(withoutRoot(steps.front())); named != m_named.end()) {
        // While a file is being read, a name that is not unique means the newest of its nodes.
        for (auto node = named->second.rbegin(); node != named->second.rend(); ++node) {
            if (!(*node)->alive())
                continue;
            if (!(*node)->isDag())
                return withMember(targetOf(**node));
            // If the newest "a" has no child "b", "a|b" can still be found under an older "a".
            if (const std::optional<DagPath> path = descend(firstPath(**node), steps, 1))
                return withMember(targetOf(*path));
        }
    }
    Node* existing = graph().findNode(nodeName);
    if (existing && (existing->isDefault || existing->isShared))
        return withMember(targetOf(*existing));
    return std::nullopt;
}

} // namespace host
