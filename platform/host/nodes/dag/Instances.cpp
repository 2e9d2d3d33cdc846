#include "nodes/dag/Instances.h"

#include "graph/Graph.h"
#include "graph/Host.h"
#include "nodes/dag/DagPath.h"

#include <numeric>
#include <utility>

namespace host {
namespace {

/// Nested instancing multiplies; counts stop growing here.
constexpr int kMostInstances = 1 << 29;

/// Where each parent's run of instance numbers starts. Only nodes with several parents have one.
struct Numbering {
    std::vector<int> starts{0};
    std::unordered_map<const Node*, int> startOf;
};

const Numbering& numberingOf(Node& node)
{
    Numbering& numbering = node.attachments.get<Numbering>();
    // A node that is being deleted loses its parents without notice.
    if (numbering.startOf.size() > node.parents().size())
        numbering = {};
    // A parent that was appended since the last call only extends the numbering.
    while (numbering.startOf.size() < node.parents().size()) {
        Node& parent = *node.parents()[numbering.startOf.size()];
        numbering.startOf[&parent] = numbering.starts.back();
        numbering.starts.push_back(std::min(numbering.starts.back() + instanceCount(parent), kMostInstances));
    }
    return numbering;
}

void forgetNumbering(Node& node)
{
    if (auto* numbering = node.attachments.find<Numbering>())
        *numbering = {};
}

/// Losing the last parent, as happens over and over when a scene is cleared, leaves the other numbers alone.
bool dropLastParent(Node& node, const Node& parent)
{
    auto* numbering = node.attachments.find<Numbering>();
    if (!numbering || !numbering->startOf.contains(&parent) ||
        numbering->startOf[&parent] != numbering->starts.end()[-2])
        return false;
    numbering->startOf.erase(&parent);
    numbering->starts.pop_back();
    return true;
}

/// The instances of `node`, ascending, whose path has the step from `parent` to `child`.
std::vector<int> instancesThrough(Node& node, Node* parent, Node& child)
{
    std::vector<int> instances;
    if (parent && &node == &child) {
        instances.resize(instanceCount(*parent));
        std::iota(instances.begin(), instances.end(), firstInstanceUnder(child, *parent));
    } else if (parent) {
        for (Node* above : node.parents())
            for (const int instance : instancesThrough(*above, parent, child))
                instances.push_back(firstInstanceUnder(node, *above) + instance);
    }
    return instances;
}

/// The values and connections below one element of instObjGroups.
struct InstanceData {
    std::vector<std::pair<Plug, Value>> values;
    std::vector<Connection> incoming, outgoing;

    void collect(const Plug& plug)
    {
        if (const Plug source = plug.source())
            incoming.push_back({source, plug});
        for (const Plug& destination : plug.destinations())
            outgoing.push_back({plug, destination});
        if (plug.isArray()) {
            for (const int index : plug.elements())
                collect(plug.element(index));
        } else if (!plug.attribute->children.empty()) {
            for (std::size_t position = 0; position < plug.attribute->children.size(); ++position)
                collect(plug.child(position));
        } else if (plug.wasSet()) {
            values.emplace_back(plug, plug.stored());
        }
    }

    void restoreAs(int instance) const
    {
        const auto moved = [&](Plug plug) {
            plug.indices[0] = instance;
            return plug;
        };
        for (const auto& [plug, value] : values)
            moved(plug).set(value);
        for (const Connection& connection : incoming)
            graph().connect(connection.source, moved(connection.destination));
        for (const Connection& connection : outgoing)
            graph().connect(moved(connection.source), connection.destination);
    }
};

/// A node whose instances are about to be numbered anew, as it was before.
struct Affected {
    Node* node;
    int count;
    std::vector<int> through;
};

struct PendingChange {
    std::vector<Affected> affected;
};

/// The instances that came through the old step take the numbers of those through the new one, as far as they last.
/// The others keep their order.
void renumber(const Affected& before, const std::vector<int>& through)
{
    const int first = std::min(before.through.empty() ? before.count : before.through[0],
                               through.empty() ? before.count : through[0]);
    const Plug groups = before.node->plug("instObjGroups");
    std::vector<std::pair<int, InstanceData>> moves;
    std::size_t matched = 0;
    for (int old = first, next = first; old < before.count; ++old) {
        int number = -1;
        if (matched < before.through.size() && before.through[matched] == old) {
            number = matched < through.size() ? through[matched] : -1;
            ++matched;
        } else {
            while (std::ranges::binary_search(through, next))
                ++next;
            number = next++;
        }
        if (number == old)
            continue;
        if (number >= 0)
            moves.emplace_back(number, InstanceData()).second.collect(groups.element(old));
        groups.element(old).remove();
    }
    for (const auto& [number, data] : moves)
        data.restoreAs(number);
}

bool keepsNumbers(Node* from, Node* to)
{
    return from && to && instanceCount(*from) == instanceCount(*to);
}

void beforeChange(Node& child, Node* from, Node* to)
{
    std::vector<Affected>& affected = service<PendingChange>().affected;
    affected.clear();
    if (keepsNumbers(from, to) || (!to && child.parents().size() == 1 && child.children().empty()))
        return;
    for (Node* node : subtreeOf(child))
        if (node->plug("instObjGroups").nextElement() > 0)
            affected.push_back({node, instanceCount(*node), instancesThrough(*node, from, child)});
}

void afterChange(Node& child, Node* from, Node* to)
{
    if (from && !dropLastParent(child, *from))
        forgetNumbering(child);
    if (keepsNumbers(from, to))
        return;
    for (Node* node : subtreeOf(child))
        if (node != &child)
            forgetNumbering(*node);
    for (const Affected& before : std::exchange(service<PendingChange>().affected, {}))
        renumber(before, instancesThrough(*before.node, to, child));
}

} // namespace

int instanceCount(Node& node)
{
    Node* top = &node;
    while (top->parents().size() == 1)
        top = top->parents()[0];
    return top->parents().empty() ? int(top->isWorld()) : numberingOf(*top).starts.back();
}

int firstInstanceUnder(Node& child, const Node& parent)
{
    return child.parents().size() < 2 ? 0 : numberingOf(child).startOf.at(&parent);
}

Node& parentOfInstance(Node& child, int instance)
{
    if (child.parents().size() < 2)
        return *child.parents()[0];
    const std::vector<int>& starts = numberingOf(child).starts;
    return *child.parents()[std::ranges::upper_bound(starts, instance) - starts.begin() - 1];
}

void trackInstances()
{
    graph().hierarchyChanging.connect(beforeChange);
    graph().hierarchyChanged.connect(afterChange);
}

} // namespace host
