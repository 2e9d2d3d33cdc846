/*
 * Cuts an engine graph down to what one package kind allows and leaves an output linker in it. One
 * pass over the graph's items prunes each of them, then settles on a linker or, until one turns
 * up, on the first candidate for the package's result. If the pass finds no linker, a lone nested
 * graph is replaced by its content and the pass starts again; failing that, a new linker is made
 * and connected to the candidate. Both kinds share this code and differ only in the tables of
 * their PackageKind.
 */
#include "nodes/base/PackagePruning.h"

#include "core/Report.h"

#include <vantor/ApiNodeGraph.h>

#include <algorithm>

using namespace Vantor;

// A script graph is never lifted out of its place, but its content is still pruned, because closed
// graphs are not kept whole here.
const PackageKind kMaterialPackage{
    .word = "material",
    .outType = PinType::Material,
    .linkerType = Type::MaterialOutputLinker,
    .removedOutputs = {PinType::None, PinType::Camera, PinType::Environment, PinType::Imager, PinType::Kernel,
                       PinType::Geometry, PinType::FilmSettings, PinType::ObjectLayer, PinType::PostProcessor,
                       PinType::RenderTarget, PinType::Workspace, PinType::RenderPasses, PinType::RenderLayer,
                       PinType::VolumeRamp, PinType::AnimationSettings, PinType::RenderJob},
    .combiningNodes = {Type::MixMaterial},
    .closedGraph = GraphType::Script,
    .keepsClosedGraphsWhole = false,
    .alwaysCopies = false,
};

// Geometry, object layers, render layers and volume ramps survive here, unlike in a material
// package. A geometry archive is neither lifted out nor pruned.
const PackageKind kProxyPackage{
    .word = "geometry",
    .outType = PinType::Geometry,
    .linkerType = Type::GeometryOutputLinker,
    .removedOutputs = {PinType::None, PinType::Camera, PinType::Environment, PinType::Imager, PinType::Kernel,
                       PinType::FilmSettings, PinType::PostProcessor, PinType::RenderTarget, PinType::Workspace,
                       PinType::RenderPasses, PinType::AnimationSettings, PinType::RenderJob},
    .removedNodes = {Type::DaylightSystem},
    .combiningNodes = {Type::MaterialMap, Type::GeometryGroup, Type::Placement, Type::Scatter, Type::ObjectLayerMap},
    .closedGraph = GraphType::GeometryArchive,
    .keepsClosedGraphsWhole = true,
    .alwaysCopies = true,
};

namespace {

template <class T>
bool isAmong(T value, const std::vector<T>& values)
{
    return std::ranges::find(values, value) != values.end();
}

// The array is the caller's own, so items can be destroyed while looping over it.
ApiItemArray itemsOf(const ApiNodeGraph& graph)
{
    ApiItemArray items;
    graph.getOwnedItems(items);
    return items;
}

ApiNodeArray destinationsOf(const ApiNode& node)
{
    ApiNodeArray destinations;
    node.destinationNodes(destinations);
    return destinations;
}

bool feedsOneOf(const ApiNode& node, const std::vector<NodeType>& types)
{
    return std::ranges::any_of(destinationsOf(node), [&](const ApiNode* fed) { return isAmong(fed->type(), types); });
}

bool staysWhole(const PackageKind& kind, const ApiNodeGraph& graph)
{
    return kind.keepsClosedGraphsWhole && graph.type() == kind.closedGraph;
}

/// Returns whether the item is still there.
bool prune(const PackageKind& kind, ApiItem& item)
{
    // A graph itself always stays, even if pruning leaves nothing in it.
    if (const ApiNodeGraph* graph = item.toGraph()) {
        for (ApiItem* owned : staysWhole(kind, *graph) ? ApiItemArray() : itemsOf(*graph))
            prune(kind, *owned);
        return true;
    }
    const ApiNodeInfo info = item.toNode()->info();
    if (!isAmong(info.outType, kind.removedOutputs) && !isAmong(info.type, kind.removedNodes))
        return true;
    // The item must not be touched after this; the false result tells the caller so.
    item.destroy();
    return false;
}

/// The node of the item that could be the package's result, or null.
ApiNode* candidateIn(const PackageKind& kind, ApiItem& item)
{
    // A material that feeds a mix, for instance, is passed over, since it is only an ingredient.
    if (ApiNode* node = item.toNode())
        return node->outType() == kind.outType && !feedsOneOf(*node, kind.combiningNodes) ? node : nullptr;

    ApiNodeArray outputs;
    item.toGraph()->getOutputNodes(outputs);
    // Takes the first output of the right kind that feeds nothing further.
    const auto found = std::ranges::find_if(outputs, [&](const ApiNode* output) {
        const bool isRendered = staysWhole(kind, *item.toGraph()) && feedsOneOf(*output, {Type::RenderTarget});
        return output->type() == kind.linkerType && (destinationsOf(*output).empty() || isRendered);
    });
    return found == outputs.end() ? nullptr : *found;
}

/// Replaces a graph's only item by its content, if that item is a graph that allows it.
bool flatten(const PackageKind& kind, ApiNodeGraph& graph)
{
    const ApiItemArray items = itemsOf(graph);
    ApiNodeGraph* nested = items.size() == 1 ? items.front()->toGraph() : nullptr;
    if (!nested || nested->type() == kind.closedGraph || !graph.copyFrom(nested, nullptr, 0, nullptr))
        return false;
    // Only after the copy has succeeded, since the content goes with the nested graph. If copying
    // fails, the nested graph stays and the caller treats it as it is.
    nested->destroy();
    return true;
}

} // namespace

bool deleteUnsupportedNodes(const PackageKind& kind, ApiNodeGraph& graph, ApiNode* linker)
{
    ApiNode* candidate = nullptr;
    for (ApiItem* item : itemsOf(graph)) {
        // The given linker is skipped before pruning, so it is neither removed nor taken for a
        // surplus one.
        if (item == linker || !prune(kind, *item))
            continue;
        const bool isLinker = item->isNode() && item->toNode()->type() == kind.linkerType;
        // Without a given linker, the first one found also replaces an earlier candidate. With a
        // material, linker A and linker B in that order, A ends up as both linker and candidate,
        // and B is destroyed.
        if (isLinker && linker)
            item->destroy();
        else if (isLinker)
            linker = candidate = item->toNode();
        else if (!candidate)
            candidate = candidateIn(kind, *item);
    }
    if (linker) {
        // Only a kept linker can be empty beside something that it could show.
        if (candidate && candidate != linker && !linker->connectedNode(Pin::Input, false))
            linker->connectTo(Pin::Input, candidate, true, false);
        return true;
    }
    // Each round takes away one level of nesting, so the recursion ends.
    if (flatten(kind, graph))
        return deleteUnsupportedNodes(kind, graph);

    // With no candidate the linker is made all the same, and the call still succeeds.
    linker = ApiNode::create(kind.linkerType, &graph, true);
    if (!linker)
        return reportError(MString("Vantor: Error creating ") + kind.word + " output node.");
    linker->connectTo(Pin::Input, candidate, true, false);
    return true;
}
