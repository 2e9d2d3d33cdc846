/*
 * Builds paths through the DAG and answers questions about them. A path is a chain of shared nodes
 * from the top level down, and the world is the empty chain. Paths come from an instance number,
 * from walking up through the parents, or from a name; matrices, visibility and names are then
 * worked out by going along the chain. A path is a snapshot that does not follow later changes of
 * the graph, so toDagPath checks it again at each use.
 */
#include "nodes/dag/DagPath.h"

#include "graph/Graph.h"
#include "graph/Host.h"
#include "nodes/dag/Instances.h"

#include <maya/MDagPath.h>

#include <ranges>
#include <span>

namespace host {
namespace {

using Names = std::span<const std::string>;

bool isOn(const Node& node, const char* attribute)
{
    return node.plug(attribute).read().toBool();
}

// A node that is no transform has no such switch and passes on what is above it.
bool inheritsTransform(const Node& node, const Context& context)
{
    return !node.hasFn(MFn::kTransform) || node.plug("inheritsTransform").read(context).toBool();
}

/// Follows `names` down from `start`; null where the way ends.
Node* descend(Node* start, Names names)
{
    for (const std::string& name : names)
        start = start ? graph().findChild(*start, name) : nullptr;
    return start;
}

// Whether at most one path ends in these names, which must not be empty. A match counts once for
// each instance of its top node, and the search stops at the second.
bool fitsOnePath(Names names)
{
    long count = 0;
    for (Node* top : graph().nodesNamed(names.front()))
        if (top->isDag() && descend(top, names.subspan(1)) && (count += instanceCount(*top)) > 1)
            return false;
    return true;
}

// A leading bar yields an empty first name, which findPaths takes for the world: "|group1|pCube1"
// gives "", "group1" and "pCube1". One leading colon is dropped from each name.
std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> names;
    for (const auto part : std::views::split(path, '|')) {
        const std::string_view name(part.begin(), part.end());
        names.emplace_back(name.substr(name.starts_with(':') ? 1 : 0));
    }
    return names;
}

} // namespace

Node& DagPath::node() const
{
    return isWorld() ? graph().world() : *m_nodes.back();
}

DagPath DagPath::parent() const
{
    DagPath path = *this;
    if (!isWorld())
        path.m_nodes.pop_back();
    return path;
}

// Does not check that the node really is a child here; isValid would tell.
DagPath DagPath::child(Node& child) const
{
    DagPath path = *this;
    path.m_nodes.push_back(child.shared());
    return path;
}

bool DagPath::contains(const Node& node) const
{
    return std::ranges::any_of(m_nodes, [&](const NodePtr& step) { return step.get() == &node; });
}

bool DagPath::isValid() const
{
    // Each step must still have the one before it among its parents, beginning with the world. The
    // empty path is valid as long as the host runs.
    Node* above = isRunning() ? &graph().world() : nullptr;
    for (const NodePtr& step : m_nodes) {
        if (!step->alive() || !step->parents().contains(above))
            return false;
        above = step.get();
    }
    return above != nullptr;
}

std::string DagPath::fullName() const
{
    std::string name;
    for (const NodePtr& step : m_nodes)
        name += "|" + step->name();
    return name;
}

// Adds names from the node upwards until they fit one path. With a pCube1 under group1 and another
// under group2, "pCube1" fits two, so the result is "group1|pCube1".
std::string DagPath::partialName() const
{
    std::vector<std::string> names;
    std::string name;
    for (const NodePtr& step : std::views::reverse(m_nodes)) {
        names.insert(names.begin(), step->name());
        name = step->name() + name;
        if (fitsOnePath(names))
            break;
        // Added only after the shorter name proved ambiguous. If the loop runs out, the bar stays
        // in front and makes this the full name.
        name = "|" + name;
    }
    return name;
}

// Adds up, level by level, the instances that come before this path. If pCube1 lies under group1,
// which has two instances, and then under group2, its path through a single group2 has the number
// 2 + 0.
int DagPath::instanceNumber() const
{
    int number = 0;
    for (std::size_t level = 0; level < m_nodes.size(); ++level)
        number += firstInstanceUnder(*m_nodes[level], level > 0 ? *m_nodes[level - 1] : graph().world());
    return number;
}

MMatrix DagPath::inclusiveMatrix(const Context& context) const
{
    MMatrix matrix;
    for (const NodePtr& step : std::views::reverse(m_nodes)) {
        // Row vectors take the node's own matrix first and its ancestors' after it. A node that
        // does not inherit still adds its own matrix, so the break comes after the product.
        if (step->hasFn(MFn::kTransform))
            matrix *= step->plug("matrix").read(context).toMatrix();
        if (!inheritsTransform(*step, context))
            break;
    }
    return matrix;
}

MMatrix DagPath::exclusiveMatrix(const Context& context) const
{
    return inheritsTransform(node(), context) ? parent().inclusiveMatrix(context) : MMatrix();
}

// One hidden ancestor is enough to hide the path. overrideVisibility counts only where overrides
// are enabled.
bool DagPath::isVisible() const
{
    return std::ranges::all_of(m_nodes, [](const NodePtr& step) {
        return isOn(*step, "visibility") && isOn(*step, "lodVisibility") && !isOn(*step, "intermediateObject") &&
               (!isOn(*step, "overrideEnabled") || isOn(*step, "overrideVisibility"));
    });
}

bool DagPath::isTemplated() const
{
    // The position of Template in the enumeration overrideDisplayType.
    constexpr int displayAsTemplate = 1;
    return std::ranges::any_of(m_nodes, [](const NodePtr& step) {
        return isOn(*step, "template") || (isOn(*step, "overrideEnabled") &&
                                           step->plug("overrideDisplayType").read().toInt() == displayAsTemplate);
    });
}

// The reverse of instanceNumber: climbs from the node, choosing at each level the parent that
// holds the wanted instance.
std::optional<DagPath> pathOfInstance(Node& node, int instance)
{
    if (instance < 0 || instance >= instanceCount(node))
        return std::nullopt;
    std::vector<NodePtr> nodes;
    for (Node* step = &node; !step->isWorld();) {
        if (step->parents().empty())
            return std::nullopt;
        nodes.push_back(step->shared());
        Node& parent = parentOfInstance(*step, instance);
        // What remains is the instance number within the parent: instance 2, with two instances
        // under an earlier parent, becomes instance 0 of this one.
        instance -= firstInstanceUnder(*step, parent);
        step = &parent;
    }
    return DagPath(std::vector(nodes.rbegin(), nodes.rend()));
}

DagPath firstPath(Node& node)
{
    if (const auto path = pathOfInstance(node, 0))
        return *path;
    throw Error("'" + node.name() + "' is not in the DAG.");
}

// Taking parents in order, and each parent's paths in order, is what yields the order of instance
// numbers. The recursion ends at the world.
std::vector<DagPath> allPaths(Node& node)
{
    if (node.isWorld())
        return {DagPath()};
    std::vector<DagPath> paths;
    for (Node* parent : node.parents())
        for (const DagPath& above : allPaths(*parent))
            paths.push_back(above.child(node));
    return paths;
}

std::vector<DagPath> findPaths(const std::string& name)
{
    const std::vector<std::string> names = splitPath(name);
    if (names.empty())
        return {};
    const Names below = Names(names).subspan(1);
    std::vector<DagPath> paths;
    // Without a leading bar the first name may lie at any depth.
    for (Node* top : names[0].empty() ? std::vector{&graph().world()} : graph().nodesNamed(names[0])) {
        if (!descend(top, below))
            continue;
        for (DagPath path : allPaths(*top)) {
            // The descent above has already succeeded, so these children exist and can be
            // dereferenced.
            for (const std::string& step : below)
                path = path.child(*graph().findChild(path.node(), step));
            if (!path.isWorld())
                paths.push_back(std::move(path));
        }
    }
    return paths;
}

std::vector<Node*> subtreeOf(Node& root)
{
    std::vector<Node*> nodes{&root};
    std::unordered_set<Node*> instanced;
    // Goes by index because the vector grows during the loop, which would invalidate iterators.
    // Only a child with several parents can turn up twice, so only those go through the set.
    for (std::size_t next = 0; next < nodes.size(); ++next)
        for (Node* child : nodes[next]->children())
            if (child->parents().size() == 1 || instanced.insert(child).second)
                nodes.push_back(child);
    return nodes;
}

std::vector<Node*> shapesBelow(const Node& node)
{
    std::vector<Node*> shapes;
    for (Node* child : node.children())
        if (child->isShape() && !isOn(*child, "intermediateObject"))
            shapes.push_back(child);
    return shapes;
}

MDagPath toMDagPath(DagPath path)
{
    return MDagPath(std::make_shared<const DagPath>(std::move(path)));
}

const DagPath* toDagPath(const MDagPath& path)
{
    return path.hostPath() && path.hostPath()->isValid() ? path.hostPath() : nullptr;
}

} // namespace host
