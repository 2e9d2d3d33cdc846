/*
 * Registers what a plug-in offers with the host and takes it back. The function set finds its
 * plug-in through the object given to the constructor, and registrations are stored there under a
 * kind and a name, together with the creator and, where the host has something to undo, a withdraw
 * function. Deregistering goes by the same kind and name, with ids first translated to names. Data
 * types and commands reach the host's tables only after the plug-in has accepted the registration.
 * Node types go the other way round, since their initialize function needs the type to exist while
 * it runs.
 */
#include "commands/PluginCommand.h"
#include "graph/Api.h"
#include "graph/Graph.h"
#include "graph/PluginData.h"
#include "graph/PluginLibrary.h"
#include "mel/Interpreter.h"
#include "ui/MaterialViewer.h"

#include <maya/MFnPlugin.h>

#include <utility>

using namespace host;

namespace {

// The node type whose initialize function is running, null otherwise. registerNode sets it and
// typeBeingInitialized hands it out.
NodeType* g_initializing = nullptr;

// The kind picks the parent type and the function type of the new node type. A kind without a case
// of its own is treated as a plain dependency node.
NodeType& addNodeType(const std::string& name, MPxNode::Type kind)
{
    NodeTypes& types = graph().types;
    switch (kind) {
    case MPxNode::kLocatorNode: return types.add(name, "locator", MFn::kPluginLocatorNode);
    case MPxNode::kSurfaceShape: return types.add(name, "surfaceShape", MFn::kPluginShape);
    case MPxNode::kHardwareShader: return types.add(name, kHardwareShaderType);
    default: return types.add(name, "node", MFn::kPluginDependNode);
    }
}

void withdrawNodeType(NodeType& type)
{
    // The loop runs over a copy of the node list because deleteNode changes the list itself. Nodes
    // go before their type, as they still refer to it. The comparison is by address, so only nodes
    // of exactly this type are deleted.
    for (Node* node : std::vector(graph().nodes().items()))
        if (&node->type() == &type)
            graph().deleteNode(*node);
    graph().types.remove(type);
    // The type is written to after its removal from the table, so NodeTypes::remove must leave the
    // object itself alive. Clearing the creator keeps the plug-in's function from being called
    // through it later.
    type.creator = nullptr;
}

// Shared by the registrations other than nodes and UI. Missing arguments give kInvalidParameter,
// while an injected failure or a refusal by the plug-in gives kFailure.
MStatus add(Plugin* plugin, const char* call, Registration registration)
{
    if (!plugin || !registration.creator || registration.name.empty())
        return MS::kInvalidParameter;
    // The name is read for injectedFailure before the registration is moved from; the &&
    // guarantees that order.
    return !injectedFailure(call, registration.name) && plugin->add(std::move(registration)) ? MS::kSuccess
                                                                                             : MS::kFailure;
}

// deregisterNode and deregisterData pass an empty name for an unknown id. That matches nothing
// registered here, since empty names are turned away on registration, and so ends in kFailure.
MStatus remove(Plugin* plugin, const char* call, const char* kind, const std::string& name)
{
    return plugin && !injectedFailure(call, name) && plugin->remove(kind, name) ? MS::kSuccess : MS::kFailure;
}

} // namespace

NodeType* host::typeBeingInitialized()
{
    return g_initializing;
}

const MString MFnPlugin::kDefaultDataLocation = "data";

MFnPlugin::MFnPlugin(const MObject& object, const char* vendor, const char* version, const char* requiredApiVersion,
                     MStatus* status)
{
    // With an injected failure m_object stays empty, so plugin(status) below finds no library and
    // the caller gets the failure through status.
    if (!injectedFailure("MFnPlugin::MFnPlugin"))
        m_object = object;
    // uninitializePlugin usually makes a function set without repeating what the load has said.
    if (Plugin* own = plugin(status); own && own->vendor.empty()) {
        // An empty vendor counts as not yet said, so the three values stay open to the next
        // function set until one supplies a vendor.
        own->vendor = vendor;
        own->version = version;
        own->apiVersion = requiredApiVersion;
    }
}

// The cast gives null for an object that is no plug-in library, and alive() rules out a library
// that is gone although the object still refers to it.
Plugin* MFnPlugin::plugin(MStatus* status) const
{
    auto* library = dynamic_cast<PluginLibrary*>(m_object.hostObject().get());
    return succeedIf(library && library->alive(), status) ? library : nullptr;
}

MString MFnPlugin::name(MStatus* status) const
{
    return plugin(status) ? toMString(plugin()->name) : MString();
}

MString MFnPlugin::vendor(MStatus* status) const
{
    return plugin(status) ? toMString(plugin()->vendor) : MString();
}

MString MFnPlugin::version(MStatus* status) const
{
    return plugin(status) ? toMString(plugin()->version) : MString();
}

MString MFnPlugin::loadPath(MStatus* status) const
{
    // Cuts off the file name: "/plugins/a.so" gives "/plugins". A path without a slash comes back
    // whole, because rfind then returns npos and substr takes everything.
    return plugin(status) ? toMString(plugin()->path.substr(0, plugin()->path.rfind('/'))) : MString();
}

MStatus MFnPlugin::registerNode(const MString& typeName, const MTypeId& id, MCreatorFunction creator,
                                MInitializeFunction initialize, MPxNode::Type kind, const MString* classification)
{
    const std::string name = toStd(typeName);
    if (!plugin() || !creator || !initialize || name.empty())
        return MS::kInvalidParameter;
    // Names and ids are checked against all types of the graph, built-in ones and those of other
    // plug-ins included.
    if (isNodeRegistered(typeName) || graph().types.findById(id.id()) ||
        injectedFailure("MFnPlugin::registerNode", name))
        return MS::kFailure;

    // The type enters the graph before initialize is called, so that the attributes added there
    // have a type to go to.
    NodeType& type = addNodeType(name, kind);
    type.id = id.id();
    type.plugin = plugin()->name;
    type.creator = creator;
    type.classification = classification ? toStd(*classification) : std::string();
    // The previous value is kept and put back, so a registerNode call made from within an
    // initialize function does not lose the outer type.
    NodeType* const outer = std::exchange(g_initializing, &type);
    const MStatus status = initialize();
    g_initializing = outer;
    // Only an initialized type is recorded with the plug-in. After a failure the type is
    // withdrawn, which frees its name and id for another attempt. The stored function holds a
    // reference, so the NodeType must outlive the registration.
    if (status)
        plugin()->add({"node", name, [&type] { withdrawNodeType(type); }, creator});
    else
        withdrawNodeType(type);
    return status;
}

MStatus MFnPlugin::deregisterNode(const MTypeId& id)
{
    const NodeType* type = graph().types.findById(id.id());
    return remove(plugin(), "MFnPlugin::deregisterNode", "node", type ? type->name : std::string());
}

bool MFnPlugin::isNodeRegistered(const MString& typeName)
{
    return graph().types.find(toStd(typeName)) != nullptr;
}

MStatus MFnPlugin::registerData(const MString& typeName, const MTypeId& id, MCreatorFunction creator, MPxData::Type)
{
    if (findDataType(id.id()))
        return MS::kFailure;
    // Existing data of this type is destroyed first, while the type's entry can still be found,
    // and only then is the entry erased. The id is captured rather than the entry, which does not
    // exist yet at this point.
    const auto withdraw = [number = id.id()] {
        PluginData::destroyAll(number);
        std::erase_if(dataTypes(), [number](const DataType& type) { return type.id == number; });
    };
    const MStatus status = add(plugin(), "MFnPlugin::registerData", {"data", toStd(typeName), withdraw, creator});
    // Added only once the plug-in has taken the registration, so a refused type leaves no entry
    // behind.
    if (status)
        dataTypes().push_back({toStd(typeName), id.id(), creator, plugin()->name});
    return status;
}

MStatus MFnPlugin::deregisterData(const MTypeId& id)
{
    const DataType* type = findDataType(id.id());
    return remove(plugin(), "MFnPlugin::deregisterData", "data", type ? type->name : std::string());
}

MStatus MFnPlugin::registerCommand(const MString& commandName, MCreatorFunction creator, MCreateSyntaxFunction syntax)
{
    const std::string name = toStd(commandName);
    // A name the interpreter already knows is refused, whichever plug-in or part of the host it
    // came from. Otherwise the withdraw function would later remove somebody else's command.
    if (instance().interpreter().hasCommand(name))
        return MS::kFailure;
    const auto withdraw = [name] { instance().interpreter().removeCommand(name); };
    const MStatus status = add(plugin(), "MFnPlugin::registerCommand", {"command", name, withdraw, creator});
    if (status)
        addPluginCommand(instance().interpreter(), name, creator, syntax);
    return status;
}

MStatus MFnPlugin::deregisterCommand(const MString& name)
{
    return remove(plugin(), "MFnPlugin::deregisterCommand", "command", toStd(name));
}

// Nothing is run here: the procedure names are only stored. In batch mode the batch pair is kept
// instead of the interactive one. Both lists grow by one entry per call, so a creation and its
// deletion share an index.
MStatus MFnPlugin::registerUI(const MString& creation, const MString& deletion, const MString& batchCreation,
                              const MString& batchDeletion)
{
    if (!plugin() || injectedFailure("MFnPlugin::registerUI", toStd(creation)))
        return MS::kFailure;
    const bool batch = instance().options().batch;
    plugin()->uiCreation.push_back(toStd(batch ? batchCreation : creation));
    plugin()->uiDeletion.push_back(toStd(batch ? batchDeletion : deletion));
    return MS::kSuccess;
}

MStatus MFnPlugin::registerFileTranslator(const MString& name, const char*, MCreatorFunction creator, const char*,
                                          const char*, bool, const MString&)
{
    // Only the name and the creator are kept; the other arguments have no effect. The withdraw
    // function is empty, as no table of the host has to be undone.
    return add(plugin(), "MFnPlugin::registerFileTranslator", {"translator", toStd(name), {}, creator});
}

MStatus MFnPlugin::deregisterFileTranslator(const MString& name)
{
    return remove(plugin(), "MFnPlugin::deregisterFileTranslator", "translator", toStd(name));
}

MStatus MFnPlugin::registerDragAndDropBehavior(const MString& name, MCreatorFunction creator)
{
    return add(plugin(), "MFnPlugin::registerDragAndDropBehavior", {"dragAndDrop", toStd(name), {}, creator});
}

MStatus MFnPlugin::deregisterDragAndDropBehavior(const MString& name)
{
    return remove(plugin(), "MFnPlugin::deregisterDragAndDropBehavior", "dragAndDrop", toStd(name));
}

MStatus MFnPlugin::registerRenderer(const MString& name, MCreatorFunction creator)
{
    // The name is captured by value, since withdrawal happens long after the caller's string may
    // be gone.
    const auto withdraw = [name] { withdrawViewerRenderer(toStd(name)); };
    return add(plugin(), "MFnPlugin::registerRenderer", {"renderer", toStd(name), withdraw, creator});
}

MStatus MFnPlugin::deregisterRenderer(const MString& name)
{
    return remove(plugin(), "MFnPlugin::deregisterRenderer", "renderer", toStd(name));
}
