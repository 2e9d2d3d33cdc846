// Sends the value or the link of a dynamic attribute to its run-time pin.
#include "nodes/base/DynamicPins.h"

#include "core/DataVantor.h"
#include "core/Report.h"
#include "nodes/base/DynamicPinKind.h"
#include "nodes/base/NodeVantor.h"

#include <maya/MFnAttribute.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnPluginData.h>
#include <maya/MPlug.h>
#include <maya/MPxHardwareShader.h>
#include <vantor/ApiNodeGraph.h>

using namespace Vantor;

namespace Utils {
namespace {

/// Where a plug's value goes. For a graph that is the linker's own input, while `pin` describes what it feeds.
struct Destination {
    DynamicPin pin;
    ApiNode* node;
    unsigned index;
};

std::optional<Destination> findDestination(ApiNode& node, const MString& name)
{
    unsigned index = 0;
    if (!node.findPin(name.asChar(), index))
        return std::nullopt;
    DynamicPin pin(node.pinInfoIx(index));
    return Destination{std::move(pin), &node, index};
}

std::optional<Destination> findDestination(ApiNodeGraph& graph, const MString& name)
{
    ApiNodeArray linkers;
    graph.getInputNodes(linkers);
    for (ApiNode* linker : linkers) {
        if (!linker)
            break;
        if (DynamicPin::attributeNameOf(*linker) != name)
            continue;
        const std::optional<DynamicPin> pin = DynamicPin::ofLinker(linker);
        unsigned index = 0;
        if (!pin || !linker->findPin(Pin::Input, index))
            break;
        return Destination{*pin, linker, index};
    }
    return std::nullopt;
}

/// Null unless the source is the sort of plug-in node that publishes such a link: it may as well be another plug-in's,
/// or a node whose own input was connected onward.
ApiNode* upstreamNode(NodePinType type, const MObject& source)
{
    if (type == PinType::Material)
        return NodeVantorBase::getOutNode(NodeVantorBase::of<NodeVantor<MPxHardwareShader>>(source));
    return NodeVantorBase::getOutNode(NodeVantorBase::of<NodeVantor<MPxNode>>(source));
}

/// The pin data that an input holds, kept alive by `holder`. Null when it holds none.
const DataVantor* pinDataOf(const MPlug& plug, MObject& holder)
{
    if (!plug.getValue(holder) || !holder.hasFn(MFn::kPluginData))
        return nullptr;
    MStatus status;
    const MFnPluginData fnData(holder, &status);
    return status ? DataVantor::valid(fnData.constData()) : nullptr;
}

void sendLink(const Destination& to, const MPlug& plug, const MPlug& source)
{
    // An input that nothing feeds holds a constant, or nothing, which leaves the shader's default. What a broken link
    // left in the data names an engine node that may be gone.
    if (!plug.isConnected() || source.isNull()) {
        MObject holder;
        NodeVantorBase::setPinConstant(*to.node, PinRef(to.index), pinDataOf(plug, holder));
        return;
    }
    ApiNode* upstream = upstreamNode(to.pin.type(), source.node());
    if (upstream && !to.node->canConnectTo(PinRef(to.index), upstream))
        upstream = nullptr;
    to.node->connectToIx(to.index, upstream);
}

void sendSamples(const Destination& to, const MObject& mayaNode, const MPlug& plug)
{
    // A node that is asked for the window learns that it has to sample again when the window moves.
    NodeVantorBase* owner = NodeVantorBase::of(mayaNode);
    const PinDataIndex inputs[] = {{to.index, plug.attribute(), to.pin.numericType()}};
    Sampling::setPinAnimValues(inputs, mayaNode, owner ? owner->frameWindow() : FrameWindow::current(), to.node);
}

bool send(const Destination& to, const MObject& mayaNode, const MPlug& plug, const MPlug& source)
{
    const DynamicPin& pin = to.pin;
    if (!pin.hasAttributeKind()) {
        if (pin.isNumeric())
            pin.reportRefusal(mayaNode);
        else
            reportError("Vantor: Error compiling dynamic attribute " + inQuotes(pin.name()) + ": wrong pin type" +
                        nodeRemark(mayaNode));
        return false;
    }

    if (pin.isNumeric())
        sendSamples(to, mayaNode, plug);
    else if (pin.type() == PinType::Enum)
        to.node->setPinValueIx(to.index, int{plug.asShort()});
    else if (pin.type() == PinType::String)
        to.node->setPinValueIx(to.index, plug.asString().asChar());
    else
        sendLink(to, plug, source);
    return true;
}

template <class Item>
bool sendPlug(Item* item, const MObject& mayaNode, const MPlug& plug, const MPlug& source)
{
    MStatus status;
    const MObject attribute = plug.attribute(&status);
    if (!status)
        return reportError("Vantor: Error compiling plug " + inQuotes(plug.name()) + nodeRemark(mayaNode));
    const MFnAttribute fnAttribute(attribute);
    if (!fnAttribute.isDynamic())
        return true;
    if (!item) {
        return reportError("Vantor: No output data in " + inQuotes(MFnDependencyNode(mayaNode).name()) +
                           " node (compliling dynamic attribute " + inQuotes(fnAttribute.name()) + ")");
    }
    const std::optional<Destination> destination = findDestination(*item, fnAttribute.name());
    if (!destination)
        return false;
    // An attribute of the user's that a pin is named like was reported when the pins were mirrored, and is kept. What
    // it holds reaches the pin only if it is of the pin's kind.
    if (!fnAttribute.hasCategory(NodeAttributes::m_szDynamicCategory) && !destination->pin.fits(attribute))
        return true;
    return send(*destination, mayaNode, plug, source);
}

} // namespace

bool setOutNodePinFromDynamicPlug(ApiNode* node, const MObject& mayaNode, const MPlug& plug, const MPlug& source)
{
    return sendPlug(node, mayaNode, plug, source);
}

bool setOutNodePinFromDynamicPlug(ApiNodeGraph* graph, const MObject& mayaNode, const MPlug& plug, const MPlug& source)
{
    return sendPlug(graph, mayaNode, plug, source);
}

} // namespace Utils
