#include "graph/PlugStore.h"

#include "graph/Graph.h"

namespace host {

PlugState* findState(const Plug& plug)
{
    return plug ? plug.node->store().find(plug) : nullptr;
}

PlugState& stateOf(const Plug& plug, const Context& context)
{
    return (context.isNormal() ? plug.node->store() : context.evaluation()->store).states[plug];
}

std::uint64_t nextMoment()
{
    static std::uint64_t moment = 1;
    return ++moment;
}

bool isAddressed(const Plug& plug)
{
    const int arraysAbove = plug.attribute->arrayDepth() - int{plug.attribute->array};
    return std::none_of(plug.indices.begin(), plug.indices.begin() + arraysAbove, [](int index) { return index < 0; });
}

std::vector<Plug> plugsBelow(const Plug& plug)
{
    std::vector<Plug> below;
    if (plug.isArray()) {
        for (const int index : plug.elements())
            below.push_back(plug.element(index));
    } else {
        for (std::size_t i = 0; i < plug.attribute->children.size(); ++i)
            below.push_back(plug.child(i));
    }
    return below;
}

std::vector<Plug> subtreeOf(const Plug& plug)
{
    std::vector<Plug> subtree{plug};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (const Plug& below : plugsBelow(subtree[i]))
            subtree.push_back(below);
    return subtree;
}

std::vector<Plug> createElements(const Plug& plug)
{
    std::vector<Plug> created;
    for (Plug step = plug; step && step.indices[0] >= 0; step = step.up())
        if (step.isElement() && stateOf(step.array()).elements.insert(step.logicalIndex()).second)
            created.insert(created.begin(), step);
    return created;
}

void forget(const std::vector<Plug>& plugs)
{
    for (const Plug& plug : plugs) {
        if (const Plug source = plug.source())
            graph().disconnect(source, plug);
        for (const Plug& destination : plug.destinations())
            if (destination.source() == plug)
                graph().disconnect(plug, destination);
    }
    // A callback may have connected one of them again, and the other end then points to it.
    for (const Plug& plug : plugs)
        if (!plug.isConnected())
            plug.node->store().states.erase(plug);
}

void forget(Node& node, const Attribute& attribute)
{
    std::vector<Plug> plugs;
    for (const auto& [plug, state] : node.store().states)
        if (plug.attribute->isWithin(attribute))
            plugs.push_back(plug);
    forget(plugs);
}

void notifyChanged(int message, const Plug& plug, const Plug& otherPlug)
{
    if (const auto* signals = plug.node->attachments.find<NodeSignals>())
        signals->attributeChanged.emit(message, plug, otherPlug);
}

} // namespace host
