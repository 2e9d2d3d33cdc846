/*
 * Keeps render layers entirely in the graph's connections, with no state of its own. A layer's
 * number is the index of the manager's renderLayerId element that feeds its identification, and
 * the manager stores the current layer as such a number. A DAG node is a member when the layer's
 * renderInfo feeds an element of its renderLayerInfo. A layer can be listed or found by number
 * only once it has one, so creating it or making it current assigns one first. The MFnRenderLayer
 * methods translate these answers into MObjects and statuses.
 */
#include "nodes/shading/RenderLayers.h"

#include "graph/Api.h"
#include "graph/Graph.h"
#include "nodes/shading/Sets.h"

#include <maya/MFnRenderLayer.h>
#include <maya/MObjectArray.h>

namespace host {
namespace {

/// The manager hands each layer its number through a connection from the element with that index.
Plug layerIds()
{
    return graph().findPlug("renderLayerManager.renderLayerId");
}

// Answers null if the number feeds no layer. A negative number is treated as 0.
Node* layerNumbered(int number)
{
    const std::vector<Plug> destinations = layerIds().element(std::max(number, 0)).destinations();
    return destinations.empty() ? nullptr : destinations[0].node;
}

// Answers the index of the feeding element, not the value that arrives. A layer without a number
// is given one here, so this call can change the graph.
int numberOf(Node& layer)
{
    const Plug identification = layer.plug("identification");
    if (!identification.source()) {
        const Plug id = layerIds().element(layerIds().nextElement());
        // The element holds its own index, so identification reads as the layer's number: element
        // 3 delivers 3.
        id.set(id.logicalIndex());
        graph().connect(id, identification);
    }
    return identification.source().logicalIndex();
}

// Answers the layer's plug that feeds the member, or an empty plug, which tests as false. Only a
// direct link counts; parents and children are not looked at.
Plug linkTo(const Node& layer, const Node& member)
{
    if (member.isDag() && !member.isWorld())
        for (const Plug& source : sourcesOf(member.plug("renderLayerInfo")))
            if (source.node == &layer)
                return source;
    return {};
}

bool isGlobal(const Node& layer)
{
    return layer.plug("global").read().toBool();
}

} // namespace

// In order of number, skipping numbers that feed no layer.
std::vector<Node*> renderLayers()
{
    std::vector<Node*> layers;
    for (const int number : layerIds().elements())
        if (Node* layer = layerNumbered(number))
            layers.push_back(layer);
    return layers;
}

// The node must exist, since the result of the search is dereferenced unchecked.
Node& defaultRenderLayer()
{
    return *graph().findNode("defaultRenderLayer");
}

// Falls back to the default layer if the stored number belongs to none.
Node& currentRenderLayer()
{
    Node* layer = layerNumbered(graph().findPlug("renderLayerManager.currentRenderLayer").read().toInt());
    return layer ? *layer : defaultRenderLayer();
}

void setCurrentRenderLayer(Node& layer)
{
    graph().findPlug("renderLayerManager.currentRenderLayer").set(numberOf(layer));
    instance().emitEvent("renderLayerManagerChange");
}

Node& createRenderLayer(const std::string& name)
{
    Node& layer = graph().createNode("renderLayer", name);
    // Called for its side effect: without a number the layer would be missing from renderLayers().
    // It comes before the event, so that listeners find the layer listed.
    numberOf(layer);
    instance().emitEvent("renderLayerChange");
    return layer;
}

void addToRenderLayer(Node& layer, const DagPath& member)
{
    // The test keeps a member from being linked to the same layer twice.
    if (!linkTo(layer, member.node()))
        appendConnection(layer.plug("renderInfo"), member.node().plug("renderLayerInfo"));
}

void removeFromRenderLayer(Node& layer, const DagPath& member)
{
    const Plug links = member.node().plug("renderLayerInfo");
    // Goes through all elements without stopping at the first match, so duplicate links go too.
    for (const int index : links.elements())
        if (links.element(index).source().node == &layer)
            links.element(index).remove();
}

// Lists only what is linked directly, each through its first path, even if the node is instanced.
std::vector<DagPath> renderLayerMembers(const Node& layer)
{
    std::vector<DagPath> members;
    for (const Plug& destination : layer.plug("renderInfo").destinations())
        if (destination.node->isDag())
            members.push_back(firstPath(*destination.node));
    return members;
}

// A link on the path itself, above it or below it will do. If only |group|ball is linked, |group
// and the shape under ball are in the layer too, but |group|cube is not.
bool isInRenderLayer(const Node& layer, const DagPath& path)
{
    const auto isMember = [&](const auto& node) { return bool(linkTo(layer, *node)); };
    return isGlobal(layer) || std::ranges::any_of(path.nodes(), isMember) ||
           std::ranges::any_of(subtreeOf(path.node()), isMember);
}

} // namespace host

using namespace host;

// A node of that name which isn't a render layer counts as not found.
MObject MFnRenderLayer::findLayerByName(const MString& name, MStatus* status)
{
    const Node* layer = graph().findNode(name.asChar());
    return succeedIf(layer && layer->hasFn(MFn::kRenderLayer), status, MS::kInvalidParameter) ? toMObject(layer)
                                                                                              : MObject();
}

MObject MFnRenderLayer::defaultRenderLayer(MStatus* status)
{
    return findLayerByName("defaultRenderLayer", status);
}

MObject MFnRenderLayer::currentLayer(MStatus* status)
{
    // While the scene is being cleared there is none.
    const bool exists =
        layerIds() && !defaultRenderLayer().isNull() && !injectedFailure("MFnRenderLayer::currentLayer");
    // The current layer is asked for only after the check, because its fallback dereferences the
    // default layer.
    return succeedIf(exists, status) ? toMObject(currentRenderLayer()) : MObject();
}

MStatus MFnRenderLayer::listAllRenderLayers(MObjectArray& layers)
{
    // Tested before the array is cleared, so on failure the caller's array stays as it was.
    if (!layerIds())
        return MS::kFailure;
    layers.clear();
    for (const Node* layer : renderLayers())
        layers.append(toMObject(layer));
    return MS::kSuccess;
}

// Unlike inCurrentRenderLayer(), this ignores the hierarchy: a child of a member is not in the
// layer unless it is linked itself or the layer is global.
bool MFnRenderLayer::inLayer(const MObject& object, MStatus* status) const
{
    const Node *layer = hostNode(), *node = toNode(object);
    return succeedIf(layer && node, status) && (isGlobal(*layer) || linkTo(*layer, *node));
}

bool MFnRenderLayer::inCurrentRenderLayer(const MDagPath& given, MStatus* status) const
{
    const Node* layer = toNode(currentLayer());
    const DagPath* path = toDagPath(given);
    return succeedIf(layer && path, status) && isInRenderLayer(*layer, *path);
}
