/*
 * Implements the MEL commands that create, rename, delete, lock and test for nodes. Targets come
 * from the lookup functions, which fall back on the selection. Renaming and deleting refuse
 * default and locked nodes. Deletion first collects the nodes that make a mesh's geometry and
 * serve nothing else, and removes them together with the targets or, for "constructionHistory", in
 * place of them.
 */
#include "commands/Lookup.h"
#include "commands/SceneCommands.h"
#include "graph/Graph.h"
#include "mel/Interpreter.h"
#include "nodes/mesh/MeshShape.h"

namespace host {
namespace {

mel::Value createNode(const mel::Arguments& arguments)
{
    const std::string name = arguments.string("name");
    // If a shared node of this name exists, it is returned as it is: nothing is created and the
    // selection does not change.
    if (const Node* existing = arguments.has("shared") ? graph().findNode(name) : nullptr)
        return existing->uniqueName();

    // The parent and the type are looked up before the node is made, so an unknown name throws
    // without leaving a new node behind.
    Node* parent = arguments.has("parent") ? &requireNode(arguments.string("parent")) : nullptr;
    Node& node = graph().createNode(requireType(arguments.object()), name, parent);
    node.isShared = arguments.has("shared");
    if (!arguments.has("skipSelect") && node.alive())
        select({SelectionItem::of(node)});
    return node.uniqueName();
}

void refuseIfProtected(const Node& node, const std::string& action)
{
    if (node.isDefault || node.isLocked)
        throw Error("Cannot " + action + (node.isLocked ? " locked" : " default") + " node '" + node.name() + "'.");
}

mel::Value renameCommand(const mel::Arguments& arguments)
{
    const mel::StringArray names = arguments.objectNames();
    // The last name is the new one and those before it name the node. "rename a b" renames a,
    // while "rename b" leaves an empty list and so takes the first selected node. The syntax
    // demands at least one name, so end() - 1 is valid.
    Node& node = *targetsOrSelection(mel::StringArray(names.begin(), names.end() - 1)).front().node;
    refuseIfProtected(node, "rename");
    // Must be read before the rename, as the shapes are compared with the old name. For pCube1,
    // both pCubeShape1 and pCube1Shape follow, and with the new name box2 they become boxShape2.
    const std::string before = node.name();
    const std::string after = graph().rename(node, names.back());

    // A shape that is named after its transform follows it.
    if (node.isDag() && !arguments.has("ignoreShape"))
        for (Node* shape : shapesBelow(node))
            if (shape->name() == shapeNameFor(before) || shape->name() == before + "Shape")
                graph().rename(*shape, shapeNameFor(after));
    return node.uniqueName();
}

/// The node that makes the geometry of a mesh or of a step of its history, if it serves nothing else.
Node* soleHistoryOf(const Node& node)
{
    // "inMesh" leads from a mesh to its last step, "inputGeometry" from one step to the one
    // before. A source that is locked, lies in the DAG or feeds a second plug ends the chain.
    for (const char* name : {"inMesh", "inputGeometry"}) {
        const Plug input = node.findPlug(name);
        const Plug source = input ? input.source() : Plug();
        if (source && !source.node->isDag() && !source.node->isLocked && source.destinations().size() == 1)
            return source.node;
    }
    return nullptr;
}

void collectHistory(const Node& top, std::vector<Node*>& history)
{
    for (std::vector<const Node*> pending{&top}; !pending.empty();) {
        const Node& node = *pending.back();
        pending.pop_back();
        // A child with a second parent is passed over along with its history, since it also hangs
        // elsewhere.
        for (const Node* child : node.children())
            if (child->parents().size() == 1)
                pending.push_back(child);
        if (node.hasFn(MFn::kMesh))
            for (Node* step = soleHistoryOf(node); step; step = soleHistoryOf(*step))
                history.push_back(step);
    }
}

// The list may name a node twice, or an earlier deletion may have taken it along, so each is asked
// whether it is still alive.
void deleteAll(const std::vector<Node*>& nodes)
{
    for (Node* node : nodes)
        if (node->alive())
            graph().deleteNode(*node);
}

void deleteHistory(Node& shape)
{
    const Plug input = shape.hasFn(MFn::kMesh) ? shape.plug("inMesh") : Plug();
    if (!input || !input.source())
        return;
    // The history and the mesh must be fetched while the input is still connected, since both are
    // reached through it. The mesh is then stored in the shape itself, and the steps that made it
    // are deleted last.
    std::vector<Node*> history;
    collectHistory(shape, history);
    const MeshPtr mesh = meshIn(input.read());
    graph().disconnect(input.source(), input);
    if (mesh)
        setOwnMesh(shape, *mesh);
    deleteAll(history);
}

mel::Value deleteCommand(const mel::Arguments& arguments)
{
    const std::vector<Target> targets = targetsOrSelection(arguments);
    if (arguments.has("constructionHistory")) {
        for (const Target& target : targets)
            deleteHistory(*extendToShape(target).node);
        return {};
    }
    // Every target is checked before the first deletion, so a refusal leaves all nodes in place.
    std::vector<Node*> nodes;
    for (const Target& target : targets) {
        if (!target.member.empty())
            throw Error("Only whole nodes can be deleted.");
        refuseIfProtected(*target.node, "delete");
        nodes.push_back(target.node);
        collectHistory(*target.node, nodes);
    }
    deleteAll(nodes);
    return {};
}

// Gives one state for each target, in query mode as well. Without "lock", the command locks.
mel::Value lockNode(const mel::Arguments& arguments)
{
    mel::IntArray states;
    for (const Target& target : targetsOrSelection(arguments)) {
        if (!arguments.isQuery()) {
            target.node->isLocked = arguments.boolean("lock", true);
            graph().modified = true;
        }
        states.push_back(target.node->isLocked);
    }
    return states;
}

// Calls findItems directly, so a name that fits nothing gives false where requireItems would
// throw.
mel::Value objExists(const mel::Arguments& arguments)
{
    return !findItems(arguments.object()).empty();
}

} // namespace

void addNodeCommands(mel::Interpreter& interpreter)
{
    interpreter.addCommand(
        "createNode",
        {.flags = {{"n", "name", "s"}, {"p", "parent", "s"}, {"s", "shared"}, {"ss", "skipSelect"}}, .maxObjects = 1},
        createNode);
    interpreter.addCommand("rename", {.flags = {{"is", "ignoreShape"}}, .minObjects = 1, .maxObjects = 2},
                           renameCommand);
    interpreter.addCommand("delete", {.flags = {{"ch", "constructionHistory"}}}, deleteCommand);
    interpreter.addCommand("lockNode", {.flags = {{"l", "lock", "b"}}, .query = true}, lockNode);
    interpreter.addCommand("objExists", {.maxObjects = 1}, objExists);
}

} // namespace host
