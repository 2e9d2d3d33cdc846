// Keeps exactly one settings node in the scene: the main instance, named "vantorSettings" in the root namespace.
#include "core/Report.h"
#include "core/Scoped.h"
#include "nodes/base/Plugs.h"
#include "settings/NodeKernel.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MDGModifier.h>
#include <maya/MFileIO.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MItDependencyNodes.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>

namespace {

// The leading colon ties the name to the root namespace, whatever namespace is current.
constexpr const char* kMainName = ":vantorSettings";

// Tells which settings nodes deleteOtherInstances() spares and isUnusedNode() accepts. A
// referenced node never qualifies, whatever it is called.
bool mayBeMain(const MFnDependencyNode& node)
{
    const MString name = node.name();
    return !node.isFromReferencedFile() && (name == kMainName || name == NodeVantorSettings::m_szTypeName);
}

bool deleteOtherInstances()
{
    MDGModifier modifier;
    MStatus status;
    for (MItDependencyNodes nodes; !nodes.isDone(); nodes.next()) {
        const MFnDependencyNode node(nodes.thisNode());
        if (node.typeId() != NodeVantorSettings::id || mayBeMain(node))
            continue;
        // This only queues the deletion. The graph changes in doIt(), after the loop, so the
        // iterator does not walk over nodes that are being removed.
        if (!(status = modifier.deleteNode(nodes.thisNode())))
            return reportError("Vantor: error deleting settings instance: ", status);
    }
    if (!(status = modifier.doIt()))
        return reportError("Vantor: error deleting settings instances: ", status);
    return true;
}

MStatus deleteNode(const MObject& node)
{
    MDGModifier modifier;
    const MStatus status = modifier.deleteNode(node);
    // If the deletion cannot be queued, that status is returned and nothing is run.
    return status ? modifier.doIt() : status;
}

/// Leaves `node` null when nothing of the scene's own has the main instance's name.
bool findLocalNode(MObject& node)
{
    MSelectionList list;
    // A name that is not found is no error: `node` stays null, and findOrCreateInstance() takes
    // that as the sign to create one.
    if (!list.add(kMainName))
        return true;
    MStatus status = list.getDependNode(0, node);
    if (!status)
        return reportError("Vantor: error getting settings instance: ", status);

    const MFnDependencyNode found(node, &status);
    if (!status)
        return reportError("Vantor: error obtaining settings instance: ", status);
    // The exchange empties the caller's `node` while handing the old object to deleteNode(), so
    // the caller is not left with a deleted node and goes on to create a local one.
    if (found.isFromReferencedFile() && !(status = deleteNode(std::exchange(node, MObject::kNullObj))))
        return reportError("Vantor: error deleting referenced settings instance: ", status);
    return true;
}

/// Null after a failure, which is reported.
NodeVantorSettings* findOrCreateInstance(bool& created)
{
    MObject node;
    // The order matters: the surplus nodes go first, then the name is looked up among what is
    // left.
    if (!deleteOtherInstances() || !findLocalNode(node))
        return nullptr;

    // The caller needs to know this too: a new node gets its versions stamped, an adopted one has
    // its output dirtied.
    created = node.isNull();
    if (created) {
        MStatus status;
        node = MFnDependencyNode().create(NodeVantorSettings::id, kMainName, &status);
        if (!status) {
            reportError("Vantor: error creating settings instance: ", status);
            return nullptr;
        }
    }
    auto* instance = NodeVantorBase::of<NodeVantorSettings>(node);
    if (!instance)
        reportError("Vantor: unexpected error when obtaining settings instance");
    return instance;
}

MObject firstNodeOfType(const char* typeName)
{
    // The first match in the iterator's order wins; null means that the scene has no such node.
    for (MItDependencyNodes nodes; !nodes.isDone(); nodes.next()) {
        if (MFnDependencyNode(nodes.thisNode()).typeName() == typeName)
            return nodes.thisNode();
    }
    return MObject::kNullObj;
}

} // namespace

bool NodeVantorSettings::createVantorSettings()
{
    // Creating the node sends the node-added message, whose callback comes here again.
    static bool bReEntranceProtection = false;
    // The nested call reports success without doing anything, since the outer call is still at
    // work and will finish the job.
    if (bReEntranceProtection)
        return true;

    {
        // The flag is held for this block only, early return included, so setSceneScale() below
        // runs with it released.
        const ScopedFlag busy(bReEntranceProtection);
        bool created = false;
        NodeVantorSettings* instance = findOrCreateInstance(created);
        if (!instance) {
            // Lets go of the former instance as well, so that no later call works on a node that
            // may have been deleted above.
            setMainInstance(nullptr);
            return false;
        }
        if (created)
            instance->stampVersions(); // also while a file is read
        // Calls that find the same node again skip the setup and its cache, and go straight to the
        // scene scale.
        if (instance != m_pMainInstance) {
            setMainInstance(instance);
            // An output that was read before the node was adopted is clean, and holds no target.
            if (!created)
                Plugs::dirty(m_SettingsObject, m_OutTarget);
            instance->initSettingsValuesCache();
        }
    }
    return TranslatorBase::setSceneScale();
}

void NodeVantorSettings::setMainInstance(NodeVantorSettings* node)
{
    // Pointer and object are changed together, here, so that they name the same node or are both
    // empty.
    m_pMainInstance = node;
    m_SettingsObject = node ? node->thisMObject() : MObject::kNullObj;
}

// The result may be null, while a file is opening or after a failed creation, so callers have to
// test it. It is a reference to the member and follows any later change of the main instance.
const MObject& NodeVantorSettings::requireSettingsObject()
{
    // A node made now would push the file's own aside, and one adopted now would be left without a frame span.
    if (m_SettingsObject.isNull() && !MFileIO::isOpeningFile())
        createVantorSettings();
    return m_SettingsObject;
}

bool NodeVantorSettings::isUnusedNode() const
{
    if (this != m_pMainInstance)
        return true;
    MStatus status;
    const MFnDependencyNode node(thisMObject(), &status);
    // Being the main instance is not enough: once renamed or moved into a namespace, the node
    // counts as unused, and compute() then publishes an empty target for it. A node that cannot be
    // examined counts as unused too.
    return !status || !mayBeMain(node) || node.parentNamespace().length() > 0;
}

// Goes by name alone and creates nothing, unlike requireSettingsObject().
MObject NodeVantorSettings::findVantorSettings()
{
    MSelectionList list;
    MObject node;
    return list.add(kMainName) && list.getDependNode(0, node) ? node : MObject::kNullObj;
}

bool NodeVantorSettings::deleteVantorSettings()
{
    const MObject node = findVantorSettings();
    // Having nothing to delete counts as success.
    return node.isNull() || deleteNode(node);
}

bool NodeVantorSettings::createDefaultKernelNode()
{
    if (requireSettingsObject().isNull())
        return false;
    const MPlug input(m_SettingsObject, m_Kernel);
    // An input that is already fed is left as it is, so calling this repeatedly is harmless to the
    // user's own kernel.
    if (Plugs::isFed(input))
        return true;
    reportInfo("Vantor: no kernel instance is connected to the render settings...");

    MStatus status;
    // A kernel that is already in the scene is preferred to a new one.
    MObject kernel = firstNodeOfType(NodeKernel::m_szTypeName);
    const bool isNew = kernel.isNull();
    if (isNew) {
        kernel = MFnDependencyNode().create(NodeKernel::id, "defaultKernel", &status);
        if (!status)
            return reportError("Vantor: error creating default kernel instance: ", status);
        reportInfo("Vantor:    default DL kernel instance is created");
    } else {
        reportInfo("Vantor:    found existing kernel instance " + inQuotes(MFnDependencyNode(kernel).name()));
    }

    MDGModifier modifier;
    // connect() only queues the connection and doIt() makes it; the `||` keeps doIt() from running
    // after a failed connect().
    if (!(status = modifier.connect(MPlug(kernel, NodeKernel::m_OutKernel), input)) || !(status = modifier.doIt()))
        return reportError("Vantor: error connecting default kernel instance: ", status);
    reportInfo(isNew ? "Vantor:    the new default DL kernel instance is connected"
                     : "Vantor:    existing kernel instance is connected");
    return true;
}
