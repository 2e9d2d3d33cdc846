/*
 * Rearranges and copies the DAG: it parents, groups, duplicates and instances nodes, and shows or
 * hides them. Commands work on paths, not just nodes, because an instanced node has several
 * parents and the path tells which one is meant. Names given in the call are used, or else the
 * selection, and the nodes made or moved become the result and are selected. When a node gains a
 * path, its set memberships are copied to that path separately.
 */
#include "commands/Lookup.h"
#include "commands/SceneCommands.h"
#include "graph/Graph.h"
#include "mel/Interpreter.h"
#include "nodes/dag/Transform.h"
#include "nodes/mesh/MeshShape.h"
#include "nodes/shading/Sets.h"

#include <algorithm>

namespace host {
namespace {

/// Selects the nodes that a command has made or moved, and gives their names.
mel::StringArray selectResult(const std::vector<SelectionItem>& items)
{
    mel::StringArray names;
    for (const SelectionItem& item : items)
        names.push_back(nameOf(item));
    select(items);
    return names;
}

void removeInstance(const DagPath& path)
{
    // Unlinking the last parent would leave the node without a place, so it is deleted then. A
    // node with three parents keeps the other two.
    if (path.node().parents().size() == 1)
        graph().deleteNode(path.node());
    else
        graph().removeParent(path.node(), path.parent().node());
}

mel::Value parentCommand(const mel::Arguments& arguments)
{
    std::vector<DagPath> paths = pathsOrSelection(arguments.objectNames());
    if (arguments.has("removeObject")) {
        std::ranges::for_each(paths, removeInstance);
        return {};
    }
    // A default path stands for the world, which is what remains when the world flag is given.
    DagPath parent;
    if (!arguments.has("world")) {
        // The last name is the parent and those before it are the children. If it was the only
        // one, the selection supplies the children.
        parent = paths.back();
        paths.pop_back();
        if (paths.empty())
            paths = pathsOrSelection({});
    }

    std::vector<SelectionItem> moved;
    for (const DagPath& path : paths) {
        Node& node = path.node();
        // Refused for both ways of parenting, since the node must not be listed twice under one
        // parent.
        if (node.parents().contains(&parent.node()))
            throw Error("'" + node.name() + "' is already a child of the given parent.");
        if (node.isShape() && (!arguments.has("shape") || parent.isWorld()))
            throw Error("A shape can only be put under another transform, with -shape: " + node.name());
        if (arguments.has("addObject")) {
            // The node keeps its old parent and gains a second path, which needs its own set
            // memberships unless the call declines them.
            graph().addParent(node, parent.node());
            if (!arguments.has("noConnections"))
                copyMemberships(path, parent.child(node));
        } else {
            // The last argument asks to keep the node where it is in the world. It is false for a
            // shape, which has no transform of its own to adjust.
            reparent(path, parent.node(), !arguments.has("relative") && !node.isShape());
        }
        // The path is built from the new parent, because the old one no longer leads to a node
        // that was moved.
        moved.push_back(SelectionItem::of(parent.child(node)));
    }
    return selectResult(moved);
}

mel::Value group(const mel::Arguments& arguments)
{
    const bool empty = arguments.has("empty");
    // With the empty flag the selection is not consulted, so members.front() may be used below
    // only when that flag is absent.
    const std::vector<DagPath> members = empty ? std::vector<DagPath>() : pathsOrSelection(arguments.objectNames());

    DagPath parent;
    if (arguments.has("parent")) {
        parent = pathsOrSelection({arguments.string("parent")}).front();
    } else if (!empty && !arguments.has("world")) {
        // Tests whether a path lies above every member. The members' parents are searched, not the
        // members, so that the group cannot end up inside one of them.
        const auto holdsAll = [&](const DagPath& above) {
            return std::ranges::all_of(members, [&](const DagPath& it) { return it.parent().contains(above.node()); });
        };
        // Climbs from the first member's parent to the nearest common one. For |a|b|x and |a|c|y
        // it starts at |a|b, which does not hold y, and stops at |a. The world ends the climb.
        for (parent = members.front().parent(); !parent.isWorld() && !holdsAll(parent);)
            parent = parent.parent();
    }
    Node& node = graph().createNode("transform", arguments.string("name", empty ? "null#" : "group#"), &parent.node());
    // A member that was already under the group's parent needs no adjustment, since the new
    // transform between them moves nothing. Members from elsewhere are kept in place unless the
    // call is relative.
    for (const DagPath& member : members)
        reparent(member, node, !arguments.has("relative") && member.parent() != parent);
    return selectResult({SelectionItem::of(parent.child(node))}).front();
}

/// Asks for a free number in place of the one that the name ends with.
std::string nextName(const Node& node)
{
    // "pCube12" becomes "pCube#". For a name of digits alone the search gives npos, which plus one
    // wraps to 0, so that "#" remains.
    return node.name().substr(0, node.name().find_last_not_of("0123456789") + 1) + "#";
}

/// A copy has no history: a mesh takes the geometry that its original is fed.
Node& copyNode(Node& original, const std::string& name, Node* parent)
{
    // Read from the original before the copy is made. A mesh without a source for inMesh yields
    // null and is left as duplicateNode made it.
    const MeshPtr fed = original.hasFn(MFn::kMesh) && original.plug("inMesh").source()
                            ? meshIn(original.plug("inMesh").read())
                            : nullptr;
    Node& copy = graph().duplicateNode(original, name, parent);
    if (fed)
        setOwnMesh(copy, *fed);
    return copy;
}

/// Copies the children of `from` below `to`, or with `asInstances` shares them.
void fillCopy(const DagPath& from, const DagPath& to, bool asInstances)
{
    // Walks both trees side by side with a stack of pairs in place of recursion. Each pair is an
    // original path and its counterpart, and the memberships of one are copied to the other.
    for (std::vector<std::pair<DagPath, DagPath>> pending{{from, to}}; !pending.empty();) {
        const auto [original, copy] = std::move(pending.back());
        pending.pop_back();
        copyMemberships(original, copy);
        // The children are copied into a list first, so links added inside the loop cannot disturb
        // it.
        for (Node* child : std::vector(original.node().children().items())) {
            // An instanced child is linked just below the top copy. Further down it is already
            // shared along with its parent, and the walk goes on for the sake of memberships. In a
            // true copy, shapes get a new number while transforms keep their names.
            Node* twin = child;
            if (!asInstances)
                twin = &copyNode(*child, child->isShape() ? nextName(*child) : child->name(), &copy.node());
            else if (copy == to)
                graph().addParent(*child, copy.node());
            pending.emplace_back(original.child(*child), copy.child(*twin));
        }
    }
}

// Serves both duplicate and instance. The top transform is a new node in either case, and
// `asInstances` decides whether what lies below is copied or shared.
template <bool asInstances>
mel::Value duplicate(const mel::Arguments& arguments)
{
    std::vector<SelectionItem> copies;
    for (const Target& target : targetsOrSelection(arguments)) {
        if (!target.node->isDag()) {
            if (asInstances)
                throw Error("Only DAG objects can be instanced: " + target.node->name());
            Node& copy = copyNode(*target.node, arguments.string("name", nextName(*target.node)), nullptr);
            copies.push_back(SelectionItem::of(copy));
            continue;
        }
        // A shape is not copied by itself: its transform is taken, and the shape follows as one of
        // the children.
        const DagPath original = target.node->isShape() ? target.path.parent() : target.path;
        const DagPath parent = original.parent();
        const DagPath copy = parent.child(
            copyNode(original.node(), arguments.string("name", nextName(original.node())), &parent.node()));
        if (!arguments.has("parentOnly"))
            fillCopy(original, copy, asInstances);
        copies.push_back(SelectionItem::of(copy));
    }
    return selectResult(copies);
}

template <bool visible>
mel::Value setVisibility(const mel::Arguments& arguments)
{
    // Writes the visibility plug of the nodes themselves, so a node shown this way can still be
    // hidden by a parent.
    for (const DagPath& path : pathsOrSelection(arguments.objectNames()))
        path.node().plug("visibility").set(visible);
    return {};
}

} // namespace

// No command here limits the number of objects, because each takes a list of names or falls back
// on the selection.
void addHierarchyCommands(mel::Interpreter& interpreter)
{
    interpreter.addCommand("parent",
                           {.flags = {{"w", "world"},
                                      {"r", "relative"},
                                      {"a", "absolute"},
                                      {"add", "addObject"},
                                      {"rm", "removeObject"},
                                      {"s", "shape"},
                                      {"nc", "noConnections"}}},
                           parentCommand);
    interpreter.addCommand(
        "group",
        {.flags = {{"n", "name", "s"}, {"em", "empty"}, {"p", "parent", "s"}, {"w", "world"}, {"r", "relative"}}},
        group);
    interpreter.addCommand("duplicate",
                           {.flags = {{"n", "name", "s"}, {"po", "parentOnly"}, {"rr", "returnRootsOnly"}}},
                           duplicate<false>);
    interpreter.addCommand("instance", {.flags = {{"n", "name", "s"}}}, duplicate<true>);
    interpreter.addCommand("hide", {}, setVisibility<false>);
    interpreter.addCommand("showHidden", {}, setVisibility<true>);
}

} // namespace host
