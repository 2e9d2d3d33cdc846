// Keeps a Maya node's dynamic attributes in step with the engine's run-time pins.
#include "nodes/base/DynamicPins.h"

#include "core/IdleEvent.h"
#include "core/Report.h"
#include "core/Utils.h"
#include "nodes/base/DynamicPinKind.h"
#include "nodes/base/NodeAttributes.h"
#include "nodes/base/Plugs.h"

#include <maya/MFnAttribute.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MObjectHandle.h>
#include <maya/MPlug.h>
#include <vantor/ApiNodeGraph.h>

#include <algorithm>
#include <memory>

using namespace Vantor;

namespace Utils {
namespace {

/// The removal of a node's stale attributes. It waits for idle time, because the callers are in the middle of a
/// compute.
struct IdleEvent {
    MObjectHandle mayaNode;
    std::vector<MObject> keptAttributes;
    MObject outAttribute;
    MString mayaNodeName;
};

// At most one clean-up is pending in the whole plug-in. The posted work owns its record.
IdleEvents g_CleanUps;
std::weak_ptr<IdleEvent> g_pPendingCleanUp;

/// Whether this plug-in made the attribute for a pin, and so may remove it.
bool isPinAttribute(const MObject& attribute)
{
    const MFnAttribute fnAttribute(attribute);
    return fnAttribute.isDynamic() && fnAttribute.hasCategory(NodeAttributes::m_szDynamicCategory);
}

bool concerns(const IdleEvent& event, const MObject& node)
{
    return event.mayaNode.isValid() && event.mayaNode.object() == node;
}

void idleEventCallback(const IdleEvent& event)
{
    g_pPendingCleanUp.reset();
    const MObject node = getObjFromName(event.mayaNodeName);
    if (!concerns(event, node))
        return;
    MFnDependencyNode fnNode(node);
    if (!fnNode.userNode())
        return;

    // Collected first, since a compound takes its children with it and shifts the indices.
    std::vector<MObject> stale;
    for (unsigned index = fnNode.attributeCount(); index-- > 0;) {
        const MObject attribute = fnNode.attribute(index);
        const bool kept = std::ranges::count(event.keptAttributes, attribute) > 0 || attribute == event.outAttribute;
        if (!attribute.isNull() && !kept && isPinAttribute(attribute))
            stale.push_back(attribute);
    }
    for (const MObject& attribute : stale)
        fnNode.removeAttribute(attribute);
}

void scheduleCleanUp(const MObject& node, std::vector<MObject> kept, const MObject& outAttribute)
{
    IdleEvent event{MObjectHandle(node), std::move(kept), outAttribute, Plugs::uniqueNodeName(node)};
    if (const auto pending = g_pPendingCleanUp.lock()) {
        // Judging by the older set would remove the attributes that were just made.
        if (concerns(*pending, node))
            *pending = std::move(event);
        return;
    }
    const auto record = std::make_shared<IdleEvent>(std::move(event));
    g_pPendingCleanUp = record;
    g_CleanUps.post([record] { idleEventCallback(*record); });
}

bool removePinAttribute(const MObject& node, const MObject& attribute, const MString& name)
{
    if (!MFnDependencyNode(node).removeAttribute(attribute))
        return reportError("Vantor: Error removing dynamic attribute " + inQuotes(name) + nodeRemark(node));
    return true;
}

/// What became of one pin. A clash leaves the attribute that holds the name, a refused pin none, and in either case
/// the later pins still get theirs.
struct Provided {
    MObject attribute; // null after a failure, which has been reported
    bool isPassedOver = false;
};

Provided provideAttribute(const DynamicPin& pin, const MObject& node, const MObject& outAttribute)
{
    const MFnDependencyNode fnNode(node);
    MStatus status;
    const MPlug plug = fnNode.findPlug(pin.name(), &status);
    const bool exists = status && !plug.isNull();
    const bool isOurs = exists && isPinAttribute(plug.attribute());

    if (!pin.hasAttributeKind()) {
        if (isOurs)
            removePinAttribute(node, plug.attribute(), pin.name());
        pin.reportRefusal(node);
        return {MObject(), true};
    }
    if (exists && !isOurs) {
        // Shader authors name parameters freely, and short names such as "t" are taken by the node itself.
        reportError("Vantor: Attribute " + inQuotes(pin.name()) + " already exists in " + inQuotes(fnNode.name()) +
                    " node");
        return {plug.attribute(), true};
    }
    if (exists && pin.fits(plug.attribute()))
        return {plug.attribute()};
    if (exists && !removePinAttribute(node, plug.attribute(), pin.name()))
        return {};
    return {pin.createAttribute(node, outAttribute)};
}

/// An absent pin fails the call without a message, once those before it have their attributes. A name clash or a pin
/// that no attribute can hold fails it too, but only once every other pin has its attribute and the clean-up is
/// scheduled.
bool provideAttributes(const std::vector<std::optional<DynamicPin>>& pins, const MObject& node,
                       const MObject& outAttribute)
{
    std::vector<MObject> kept;
    bool passedOver = false;
    for (const auto& pin : pins) {
        Provided provided = pin ? provideAttribute(*pin, node, outAttribute) : Provided{};
        passedOver |= provided.isPassedOver;
        if (provided.attribute.isNull() && !provided.isPassedOver)
            return false;
        if (!provided.attribute.isNull())
            kept.push_back(provided.attribute);
    }
    scheduleCleanUp(node, std::move(kept), outAttribute);
    return !passedOver;
}

} // namespace

bool createDynInputs(const ApiNode* node, const MObject& mayaNode, const MObject& outAttribute)
{
    std::vector<std::optional<DynamicPin>> pins;
    for (unsigned index = 0; index < node->pinCount(); ++index) {
        if (node->pinIdIx(index) == Pin::Dynamic)
            pins.emplace_back(node->pinInfoIx(index));
    }
    return provideAttributes(pins, mayaNode, outAttribute);
}

bool createDynInputs(const ApiNodeGraph* graph, const MObject& mayaNode, const MObject& outAttribute)
{
    ApiNodeArray linkers;
    graph->getInputNodes(linkers);
    std::vector<std::optional<DynamicPin>> pins;
    for (const ApiNode* linker : linkers) {
        std::optional<DynamicPin> pin = DynamicPin::ofLinker(linker);
        if (!pin || pin->type() != PinType::ObjectLayer)
            pins.push_back(std::move(pin));
    }
    return provideAttributes(pins, mayaNode, outAttribute);
}

} // namespace Utils
