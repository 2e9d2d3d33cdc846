/*
 * Turns a dirtied "matrix" plug or a new parent into a signal to the listeners on the moved node
 * and on those below it. trackWorldMatrices hooks up both graph signals; a new parent also dirties
 * the connected world-space plugs. Apart from that, computeInstances fills arrays that have one
 * element for each instance.
 */
#include "nodes/dag/WorldMatrix.h"

#include "graph/Graph.h"

namespace host {
namespace {

struct WorldMatrixListeners {
    Signal<Node&> moved;
};

void announceMove(Node& transform)
{
    for (Node* node : subtreeOf(transform))
        if (const auto* listeners = node->attachments.find<WorldMatrixListeners>())
            listeners->moved.emit(transform);
}

void announceNewPlace(Node& child, Node&)
{
    std::vector<Plug> plugs;
    addWorldSpaceDependents(child, plugs);
    for (const Plug& plug : plugs)
        plug.dirty();
    // Sent after the dirtying, so that a listener that reads such a plug gets it computed anew.
    announceMove(child);
}

} // namespace

Signal<Node&>& worldMatrixSignal(Node& node)
{
    return node.attachments.get<WorldMatrixListeners>().moved;
}

void addWorldSpaceDependents(Node& root, std::vector<Plug>& dependents)
{
    for (const Node* node : subtreeOf(root))
        for (const Plug& plug : node->connectedPlugs())
            if (plug.attribute->worldSpace && plug.isSource())
                dependents.push_back(plug);
}

void computeInstances(const Plug& plug, const Block& block, const std::function<Value(const DagPath&)>& valueFor)
{
    if (plug.isElement()) {
        // An index without an instance still gets a value, the one for an empty path.
        block.set(plug, valueFor(pathOfInstance(block.node, plug.logicalIndex()).value_or(DagPath())));
        return;
    }
    int instance = 0;
    for (const DagPath& path : allPaths(block.node))
        block.set(plug.element(instance++), valueFor(path));
}

void trackWorldMatrices()
{
    const Attribute* matrix = graph().types.find("transform")->findAttribute("matrix");
    graph().plugDirtied.connect([matrix](const Plug& plug) {
        if (plug.attribute == matrix)
            announceMove(*plug.node);
    });
    graph().parentAdded.connect(announceNewPlace);
}

} // namespace host
