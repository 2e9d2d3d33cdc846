/*
 * Reads a scene node into a PanelNode and answers the panel's questions about it.
 * PanelNode::read() lets through cameras and nodes in the plug-in's id range, and fills in the
 * plugs and the kind on which settingsInput(), usage() and compatibleInputs() rely. A PanelNode
 * holds plain object references and suits a single event, whereas KeptPlug checks on each access
 * that its plug still exists. replaceSource() is where a connection found this way is made.
 */
#include "ui/panel/PanelNodes.h"

#include "core/PinData.h"
#include "core/Report.h"
#include "nodes/base/Plugs.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MDGModifier.h>
#include <maya/MDataHandle.h>
#include <maya/MFileIO.h>
#include <maya/MFnAttribute.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>

namespace {

using Settings = NodeVantorSettings;

// Both ends of the range belong to it. read() asks this before it looks for the node's plug-in
// instance.
bool isPluginNode(const MFnDependencyNode& node)
{
    constexpr unsigned firstId = 0x11A220, lastId = 0x11A2D6;
    return node.typeId().id() >= firstId && node.typeId().id() <= lastId;
}

// The first kind that the attribute accepts wins, so the order of pinDataKinds() matters. 0 means
// that none fits.
unsigned kindOf(const MObject& output)
{
    for (const PinDataKind* kind : pinDataKinds()) {
        if (MFnAttribute(output).accepts(MTypeId(kind->id)))
            return kind->id;
    }
    return 0;
}

std::nullopt_t refuse(const char* message)
{
    if (message)
        reportError(message);
    return std::nullopt;
}

/// A list, or a part of its entries, is no input until an entry is named.
bool isInList(const MObject& attribute)
{
    // The recursion climbs through the parents, so a child of a compound inside a list is caught
    // as well. It ends at the null parent of a top-level attribute.
    return !attribute.isNull() && (MFnAttribute(attribute).isArray() || isInList(MFnAttribute(attribute).parent()));
}

bool takes(const MPlug& input, unsigned dataId)
{
    MStatus status;
    MDataHandle handle = input.asMDataHandle(MDGContext::fsNormal, &status);
    if (!status)
        return false;
    // The type ids are copied out before the handle is released, which must happen on each path
    // that obtained it. Only the first accepted type counts, so this is stricter than
    // MFnAttribute::accepts().
    const std::vector<MTypeId> accepted = handle.acceptedTypeIds();
    input.destructHandle(handle);
    return !accepted.empty() && accepted.front().id() == dataId;
}

} // namespace

MPlug KeptPlug::get() const
{
    if (!m_Node.isValid() || !m_Attribute.isValid())
        return {};
    const MObject attribute = m_Attribute.object();
    // An attribute can be removed from its node while both objects still exist. The plug is
    // therefore returned only if the node, asked by name, still gives the very same attribute.
    return MFnDependencyNode(m_Node.object()).attribute(MFnAttribute(attribute).name()) == attribute ? m_Plug : MPlug();
}

std::optional<PanelNode> PanelNode::read(const MObject& node, const Messages& messages)
{
    // Only the node is filled in. The null output is what isCamera() recognises later.
    if (node.hasFn(MFn::kCamera))
        return PanelNode{.node = node};
    const MFnDependencyNode function(node);
    if (!isPluginNode(function))
        return refuse(messages.wrongType);
    const NodeVantorBase* instance = NodeVantorBase::of(node);
    if (!instance)
        return refuse(messages.wrongType ? "Vantor: error getting plugin-node for Vantor workspace panel" : nullptr);
    const MObject& attribute = instance->getOutAttribute();
    if (attribute.isNull())
        return refuse(messages.noOutput);

    const MPlug output(node, attribute);
    const bool isMaterial = node.hasFn(MFn::kPluginHardwareShader);
    const PanelNode result{node, output, isMaterial ? function.findPlug("outColor") : output, kindOf(attribute)};
    // The settings node is left out without a message, since it is no error to come across it.
    if (result.kind == DataTarget::kind.id)
        return std::nullopt;
    if (result.usagePlug.isNull())
        return refuse("Vantor: error adding node to Vantor workspace panel: no \"outColor\" plug in material node");
    return result;
}

// These are the kinds that the tree lists below "Render target". For them a double click connects
// the node to the settings, and usage() looks at where the connections lead.
const MObject* PanelNode::settingsInput() const
{
    switch (kind) {
    case DataEnvironment::kind.id: return &Settings::m_Environment;
    case DataKernel::kind.id: return &Settings::m_Kernel;
    case DataPasses::kind.id: return &Settings::m_Passes;
    case DataImager::kind.id: return &Settings::m_Imager;
    case DataPostProcessor::kind.id: return &Settings::m_PostProcessor;
    case DataLayer::kind.id: return &Settings::m_Layer;
    default: return nullptr;
    }
}

PanelNode::Usage PanelNode::usage() const
{
    if (isCamera())
        return {.inUse = true};
    // Outside the render target any connection counts as use. An environment that feeds only a
    // camera, in contrast, goes on to the loop below and ends with inUse false and byCamera true.
    if (!settingsInput() || !usagePlug.isConnected())
        return {.inUse = usagePlug.isConnected()};

    // A scene that is being taken apart must not get a new settings node.
    const MObject settings = MFileIO::isNewingFile() ? Settings::m_SettingsObject : Settings::requireSettingsObject();
    MPlugArray destinations;
    usagePlug.connectedTo(destinations, false, true);
    Usage usage;
    for (unsigned i = 0; i < destinations.length(); ++i) {
        usage.inUse |= destinations[i].node() == settings;
        usage.byCamera |= destinations[i].node().hasFn(MFn::kCamera);
    }
    return usage;
}

std::vector<MPlug> PanelNode::compatibleInputs(const MPlug& source, unsigned dataId) const
{
    std::vector<MPlug> inputs;
    const MFnDependencyNode function(node);
    for (unsigned i = 0, count = function.attributeCount(); i < count; ++i) {
        const MObject attribute = function.attribute(i);
        // The node's own output and message attributes are ruled out first, then list entries. The
        // costlier look at the input's data comes last, for the few that remain.
        if (output == attribute || attribute.hasFn(MFn::kMessageAttribute) ||
            !MFnAttribute(attribute).accepts(MTypeId(dataId)))
            continue;
        const MPlug input(node, attribute);
        if (!isInList(attribute) && takes(input, dataId) && Plugs::source(input) != source)
            inputs.push_back(input);
    }
    return inputs;
}

void replaceSource(const MPlug& source, const MPlug& destination)
{
    MDGModifier modifier;
    // An input holds one connection, so the old one must be cut before the new one is made. Both
    // are only queued in the modifier: if connect() refuses, nothing has happened yet, and if
    // doIt() fails, undoIt() brings the old connection back.
    if (const MPlug previous = Plugs::source(destination); !previous.isNull())
        modifier.disconnect(previous, destination);
    if (modifier.connect(source, destination) && !modifier.doIt())
        modifier.undoIt();
}
