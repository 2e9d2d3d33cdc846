// Copying a node.
#include "graph/Graph.h"
#include "graph/PlugStore.h"
#include "graph/PluginData.h"

#include <maya/MPxNode.h>

namespace host {
namespace {

AttributePtr cloneAttribute(const Attribute& original)
{
    const auto copy = std::make_shared<Attribute>(original);
    copy->parent = nullptr;
    copy->children.clear();
    for (const AttributePtr& child : original.children)
        copy->addChild(cloneAttribute(*child));
    return copy;
}

void copyDynamicAttributes(const Node& original, Node& copy)
{
    // The plug-in's postConstructor may have added some already.
    for (const Attribute* attribute : original.allAttributes())
        if (attribute->origin == Attribute::Origin::Dynamic && !attribute->parent &&
            !copy.findAttribute(attribute->name))
            copy.addAttribute(cloneAttribute(*attribute));
}

void copyPlugs(const Node& original, Node& copy)
{
    for (const auto& [plug, state] : original.store().states) {
        const Plug twin{&copy, copy.findAttribute(plug.attribute->name), plug.indices};
        const bool isDriven = static_cast<bool>(plug.driver());
        // Data that came through a connection belongs to the node upstream.
        const bool hasOwnValue = state.value && (isDriven ? !state.value->data() : state.wasSet);
        if (!twin || !(hasOwnValue || state.locked || state.keyable))
            continue;
        createElements(twin);
        PlugState& twinState = stateOf(twin);
        twinState.locked = state.locked;
        twinState.keyable = state.keyable;
        if (hasOwnValue) {
            twinState.value = unshared(*state.value);
            twinState.wasSet = true;
            twinState.cleaned = nextMoment();
        }
    }
}

} // namespace

Node& Graph::duplicateNode(Node& original, const std::string& name, Node* parent)
{
    Node& copy = construct(original.type(), name.empty() ? original.name() : name, parent);
    copyDynamicAttributes(original, copy);
    copyPlugs(original, copy);
    for (const NodeType* type = &copy.type(); type; type = type->base)
        if (type->copied)
            type->copied(original, copy);
    if (copy.userNode())
        copy.userNode()->copyInternalData(original.userNode());
    nodeAdded.emit(copy);
    return copy;
}

} // namespace host
