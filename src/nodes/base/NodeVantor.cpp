/*
 * Ties the life of an engine node to that of a Maya node. Construction registers callbacks that
 * carry a raw pointer to the node, and the destructor removes them before it destroys the engine
 * node. Updates work by pulling: the refresh event reads the output plug, and Maya computes the
 * node if that plug is dirty. Whatever must force an update, such as a rename or a changed frame
 * window, therefore dirties the output first.
 */
#include "nodes/base/NodeVantor.h"

#include "core/Mel.h"
#include "core/Plugin.h"
#include "nodes/base/Plugs.h"
#include "render/CommandRender.h"

#include <maya/MDataHandle.h>
#include <maya/MFileIO.h>
#include <maya/MFnAttribute.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MNodeMessage.h>
#include <maya/MObjectArray.h>
#include <maya/MPlug.h>
#include <maya/MSceneMessage.h>
#include <maya/MStringArray.h>
#include <maya/MUserEventMessage.h>
#include <vantor/ApiMode.h>
#include <vantor/ApiNode.h>
#include <vantor/ApiNodeGraph.h>
#include <vantor/ApiProjectManager.h>

using namespace Vantor;

const bool NodeVantorBase::m_bMayaBatchMode = MGlobal::mayaState() == MGlobal::kBatch;

namespace {

NodeVantorBase& nodeFrom(void* clientData)
{
    // The pointer was registered as a NodeVantorBase*, and must be cast back to exactly that. In
    // NodeVantor<T> this base lies behind T, so a cast to MPxNode* would give a wrong address.
    return *static_cast<NodeVantorBase*>(clientData);
}

/// An output linker stands for the graph of the plug-in's own that holds it; one in any other graph is not ours.
void destroyEngineNode(ApiNode& node)
{
    if (!node.isOutputLinker()) {
        node.destroy();
        return;
    }
    ApiNodeGraph* graph = node.graphOwner();
    if (graph && graph->type() == GraphType::Standard)
        graph->destroy();
}

/// Sets a plain numeric plug to the value it has, which dirties everything it affects. False for any other plug.
bool setToOwnValue(MPlug plug)
{
    // Dynamic attributes affect nothing, so setting one would not dirty the output.
    if (plug.isDynamic())
        return false;
    // A handle from asMDataHandle() has to be given back with destructHandle(), so the type is
    // read out first and the handle is not used afterwards.
    MDataHandle handle = plug.asMDataHandle();
    const MFnNumericData::Type type = handle.isNumeric() ? handle.numericType() : MFnNumericData::kInvalid;
    plug.destructHandle(handle);

    switch (type) {
    case MFnNumericData::kBoolean: plug.setBool(plug.asBool()); return true;
    case MFnNumericData::kShort: plug.setShort(plug.asShort()); return true;
    case MFnNumericData::kInt: plug.setInt(plug.asInt()); return true;
    case MFnNumericData::kInt64: plug.setInt64(plug.asInt64()); return true;
    case MFnNumericData::kFloat: plug.setFloat(plug.asFloat()); return true;
    case MFnNumericData::kDouble: plug.setDouble(plug.asDouble()); return true;
    default: return false;
    }
}

} // namespace

NodeVantorBase::~NodeVantorBase()
{
    // Each callback holds `this`, and one that fired after this point would reach a dead object.
    for (Callback* callback : {&m_PluginUnloadCallbackID, &m_NodePreRemovalCallbackID, &m_RefreshEventCallbackID,
                               &m_NodeDirtyCallbackID, &m_NameChangedCallbackID})
        callback->remove();
    // The engine may have stopped before Maya deletes the node, and then the pointer must not be
    // followed.
    if (m_pVntNode && apiMode_Shared_isStarted())
        destroyEngineNode(*m_pVntNode);
}

MPxNode* NodeVantorBase::userNodeOf(const MObject& node)
{
    return node.isNull() ? nullptr : MFnDependencyNode(node).userNode();
}

void NodeVantorBase::constructed()
{
    // Runs from postConstructor(), because the Maya object does not exist yet in the C++
    // constructor. The virtual calls below also reach the finished class by then.
    initCallbacks();
    setDefaultValues(nullptr, nullptr);
    CommandRender::addNodeToVantorPanel(m_Proxy.thisMObject());
}

void NodeVantorBase::initCallbacks()
{
    MObject node = m_Proxy.thisMObject();
    if (!m_PluginUnloadCallbackID)
        m_PluginUnloadCallbackID =
            MSceneMessage::addStringArrayCallback(MSceneMessage::kBeforePluginUnload, beforePluginUnloadCallback, this);
    if (!m_NodePreRemovalCallbackID)
        m_NodePreRemovalCallbackID = MNodeMessage::addNodePreRemovalCallback(node, nodePreRemovalCallback, this);
    if (!m_RefreshEventCallbackID)
        m_RefreshEventCallbackID =
            MUserEventMessage::addUserEventCallback(m_szRefreshEvent, refreshVntNodesNotifyCallback, this);
    // Batch mode goes without the two callbacks below, but still needs unloading, removal and the
    // refresh event.
    if (m_bMayaBatchMode)
        return;
    if (!m_NodeDirtyCallbackID && needsNodeDirtyCallback())
        m_NodeDirtyCallbackID = MNodeMessage::addNodeDirtyCallback(node, nodeDirtyCallback, this);
    if (!m_NameChangedCallbackID)
        m_NameChangedCallbackID = MNodeMessage::addNameChangedCallback(node, nodeNameChangedCallback, this);
}

void NodeVantorBase::duplicatedFrom(const MPxNode& source)
{
    // A new node has no engine node unless it built one of its own while it was constructed, and that one it keeps.
    const MObject original = source.thisMObject();
    // The null attribute selects all typed inputs, and the source supplies the texture constants.
    setDefaultValues(nullptr, &original);
}

void NodeVantorBase::inputDisconnected(const MPlug& plug)
{
    const MObject attribute = plug.attribute();
    // Maya leaves the last value on a plug that loses its connection, so without this the input
    // would keep the pin data of the node it was connected to.
    setDefaultValues(&attribute, nullptr);
}

void NodeVantorBase::connectionChanged(const MPlug& plug)
{
    // The panel counts a material as in use by its outColor.
    if (plug == getOutAttribute() || MFnAttribute(plug.attribute()).name() == "outColor")
        CommandRender::refreshNodeOnVantorPanel(m_Proxy.name(), m_Proxy.thisMObject(), true);
}

bool NodeVantorBase::requireEngineNode(NodeType type)
{
    // The exchange clears the member before destroy() runs, so it never points at a destroyed
    // node, even if the creation below fails.
    if (m_pVntNode && m_pVntNode->type() != type)
        std::exchange(m_pVntNode, nullptr)->destroy();
    if (!m_pVntNode)
        m_pVntNode = ApiNode::create(type, ApiProjectManager::rootNodeGraph(), true);
    if (!m_pVntNode)
        return false;

    // Sent on every call, also for an engine node that was kept, so that a new Maya name gets
    // through. An empty name is not passed on.
    const MString name = m_Proxy.name();
    if (name.length() > 0)
        m_pVntNode->setName(name.asChar());
    return true;
}

ApiNode* NodeVantorBase::getOutNode() const
{
    const MObject& output = getOutAttribute();
    return output.isNull() ? nullptr : Plugs::engineNode(MPlug(m_Proxy.thisMObject(), output));
}

void NodeVantorBase::refreshVntNode()
{
    // The result is dropped on purpose: reading the output plug is what makes a dirty node
    // compute.
    getOutNode();
}

void NodeVantorBase::setNodeDirtyForce()
{
    const MObject node = m_Proxy.thisMObject();
    MObjectArray inputs;
    if (!MFnDependencyNode(node).getAffectedByAttributes(getOutAttribute(), inputs))
        return;

    // One accepted input is enough, as setting it dirties the output. Given a k3Float colour, a
    // kFloat and a kBoolean in that order, the colour is refused, the float is set to its own
    // value and the boolean is never reached.
    for (unsigned i = 0; i < inputs.length(); ++i) {
        if (!setToOwnValue(MPlug(node, inputs[i])))
            continue;
        // Dirtying alone computes nothing, so the output is also pulled at idle time. In batch
        // mode it stays dirty until something reads it.
        if (!m_bMayaBatchMode)
            pullPlugOnIdle(Plugs::uniqueNodeName(node) + "." + MFnAttribute(getOutAttribute()).shortName());
        return;
    }
}

FrameWindow NodeVantorBase::frameWindow()
{
    // Remembers the window handed out, which the refresh callback compares with the current one.
    return m_SampledWindow.emplace(FrameWindow::current());
}

void NodeVantorBase::beforePluginUnloadCallback(const MStringArray& plugin, void* self)
{
    // Maya sends this for every plug-in. A node that dropped its callbacks for another one would stop following edits.
    if (namesThisPlugin(plugin))
        nodeFrom(self).beforePluginUnloadCallback();
}

void NodeVantorBase::nodePreRemovalCallback(MObject& node, void* self)
{
    // The class's own hook runs first, while the node still exists and has its name.
    nodeFrom(self).nodePreRemovalCallback();
    CommandRender::removeNodeFromVantorPanel(nodeFrom(self).m_Proxy.name(), node);
}

void NodeVantorBase::refreshVntNodesNotifyCallback(void* self)
{
    NodeVantorBase& node = nodeFrom(self);
    if (node.isUnusedNode())
        return;
    // The window is no Maya attribute, so Maya can't know that a clean output holds samples of other frames.
    if (node.m_SampledWindow && *node.m_SampledWindow != FrameWindow::current())
        Plugs::dirty(node.m_Proxy.thisMObject(), node.getOutAttribute());
    // Has to follow the dirtying above, since pulling a clean output returns the stored data
    // without computing.
    node.refreshVntNode();
}

void NodeVantorBase::nodeDirtyCallback(MObject& /*node*/, void* self)
{
    nodeFrom(self).nodeDirtyCallback();
}

void NodeVantorBase::nodeNameChangedCallback(MObject& node, const MString& previousName, void* self)
{
    // An empty previous name means the node is being named for the first time. While a file is
    // read, names change without any need for an update.
    if (previousName.length() == 0 || MFileIO::isOpeningFile() || MFileIO::isReadingFile())
        return;
    nodeFrom(self).setNodeDirtyForce();
    CommandRender::refreshNodeOnVantorPanel(previousName, node, false);
}
