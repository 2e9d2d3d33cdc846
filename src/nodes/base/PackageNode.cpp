// The child graph of a package node: building it from the stored text, and keeping its linker alive.
#include "nodes/base/PackageNode.h"

#include "core/Report.h"
#include "core/Utils.h"
#include "nodes/base/PackageFiles.h"
#include "render/RenderManager.h"

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <vantor/ApiMode.h>
#include <vantor/ApiNodeGraph.h>
#include <vantor/ApiProjectManager.h>

#include <cstring>
#include <set>

using namespace Vantor;

namespace {

// The engine may be on its way into the observer when a node dies, so the observer asks here first. It holds this lock
// throughout, and takes it before the node's.
MMutexLock g_LivingNodesLock;
std::set<const void*> g_LivingNodes;

/// A pin-owned input would die with the linker that has it now.
void takeOverInput(ApiNode& linker, const ApiNode& from)
{
    ApiNode* input = from.connectedNode(Pin::Input, false);
    if (input && input->pinOwned())
        linker.copyFrom(Pin::Input, input, true);
    else
        linker.connectTo(Pin::Input, input, true, false);
}

} // namespace

PackageNodeBase::PackageNodeBase(MPxNode& proxy, NodeVantorBase& node, const PackageKind& kind, const MObject& text)
    : m_Self(proxy), m_Node(node), m_Kind(kind), m_TextAttribute(text)
{
    const ScopedLock lock(g_LivingNodesLock);
    g_LivingNodes.insert(this);
}

PackageNodeBase::~PackageNodeBase()
{
    const ScopedLock lock(g_LivingNodesLock);
    g_LivingNodes.erase(this);
    if (!m_Node.m_pVntNode || !apiMode_Shared_isStarted())
        return;
    // While we hold the lock and still observe the linker, an editor that is deleting it can't get past the observer
    // and finish. Once we stop observing, it can, so the graph has to be known before.
    ApiNodeGraph* graph = m_Node.m_pVntNode->graphOwner();
    ApiChangeManager::stopObserving(std::exchange(m_Node.m_pVntNode, nullptr), m_Observer);
    if (graph)
        graph->destroy();
}

Input PackageNodeBase::describeText(MObject& attribute)
{
    return stringInput(attribute, {"vpakData", "vpakd", "VPAK data"}).hidden();
}

EditorRows PackageNodeBase::editButtonRows()
{
    return {customRow("AEeditVpakButtonNew", "AEeditVpakButtonReplace", {"vpakData"}), separatorRow()};
}

EditorRows PackageNodeBase::importButtonRow()
{
    return customRow("AEimportVpakMatButtonNew", "AEimportVpakMatButtonReplace", {"vpakData"});
}

ApiNodeGraph* PackageNodeBase::childGraph()
{
    m_Node.refreshVntNode();
    const ScopedLock lock(m_Lock);
    return m_Node.m_pVntNode ? m_Node.m_pVntNode->graphOwner() : nullptr;
}

MStatus PackageNodeBase::computeLocked(MDataBlock& data, const std::function<MStatus()>& compute)
{
    MStatus status;
    {
        const ScopedLock lock(m_Lock);
        status = compute();
        const MDataHandle output = data.outputValue(m_Node.getOutAttribute());
        m_PublishedData = output.data();
        m_pPublished = DataVantor::valid(output.asPluginData());
    }
    if (status && RenderManager::isRendering())
        ApiChangeManager::update();
    return status;
}

MStatus PackageNodeBase::requireLinker()
{
    ApiNode*& linker = m_Node.m_pVntNode;
    if (!linker) {
        ApiNodeGraph* graph = ApiNodeGraph::create(GraphType::Standard, ApiProjectManager::rootNodeGraph());
        return graph && createLinker(*graph) ? MS::kSuccess : MS::kFailure;
    }
    if (linker->graphOwner())
        return MS::kSuccess;
    // The observer would wait for the lock that we hold.
    ApiChangeManager::stopObserving(linker, m_Observer);
    std::exchange(linker, nullptr)->destroy();
    return MS::kFailure;
}

bool PackageNodeBase::createLinker(ApiNodeGraph& graph)
{
    ApiNode* linker = m_Node.m_pVntNode = ApiNode::create(m_Kind.linkerType, &graph, true);
    if (linker)
        ApiChangeManager::observeApiItem(linker, m_Observer, ApiChangeManager::ItemDeleted);
    else
        graph.destroy();
    return linker != nullptr;
}

MStatus PackageNodeBase::rebuildGraph(MDataBlock& data)
{
    MStatus status;
    const MString text = data.inputValue(m_TextAttribute, &status).asString();
    if (!status)
        return status;
    ApiNodeGraph& graph = *m_Node.m_pVntNode->graphOwner();
    if (text.length() > 0 && !loadText(text, graph))
        return MS::kFailure;

    if (const MString name = m_Self.name(); name.length() > 0) {
        m_Node.m_pVntNode->setName(name.asChar());
        graph.setName(name.asChar());
    }
    return MS::kSuccess;
}

bool PackageNodeBase::loadText(const MString& text, ApiNodeGraph& graph)
{
    const PackageFiles::ScratchGraph stored = PackageFiles::createScratchGraph();
    MString folder;
    std::uint32_t version = 0;
    if (!stored || !PackageFiles::getFolder(folder) ||
        !stored->import(text.asUTF8(), std::strlen(text.asUTF8()), folder.asUTF8(), version))
        return false;

    clearGraph();
    if (!graph.copyFrom(stored.get(), nullptr, 0, nullptr))
        return false;

    ApiNode& linker = *m_Node.m_pVntNode;
    ApiNodeArray outputs;
    graph.getOutputNodes(outputs);
    std::erase(outputs, &linker);
    for (ApiNode* output : outputs) {
        if (output->type() == m_Kind.linkerType && !linker.connectedNode(Pin::Input, false))
            takeOverInput(linker, *output);
        output->destroy();
    }
    return true;
}

// Unlinking also takes a pin-owned input away, which is no item of the graph.
void PackageNodeBase::clearGraph()
{
    if (ApiNode* linker = m_Node.m_pVntNode) {
        linker->connectTo(Pin::Input, nullptr, false, false);
        linker->deleteUnconnectedItems();
    }
}

void PackageNodeBase::observerCallback(const ApiChangeManager::Event& event, void* self)
{
    const ScopedLock living(g_LivingNodesLock);
    if (!g_LivingNodes.contains(self))
        return;
    auto& package = *static_cast<PackageNodeBase*>(self);
    const ScopedLock lock(package.m_Lock);
    ApiNode*& linker = package.m_Node.m_pVntNode;
    if (linker != event.item)
        return;
    package.replaceLinker(*linker);
    // A compute would do this too, but it would also undo the edits that are not stored yet.
    if (package.m_pPublished)
        package.m_pPublished->m_pNode = linker;
}

void PackageNodeBase::replaceLinker(ApiNode& dying)
{
    ApiChangeManager::stopObserving(&dying, m_Observer);
    m_Node.m_pVntNode = nullptr;
    ApiNodeGraph* graph = dying.graphOwner();
    if (!graph || !createLinker(*graph))
        return;

    ApiNode& linker = *m_Node.m_pVntNode;
    linker.setName(dying.name().c_str());
    takeOverInput(linker, dying);
    ApiNodeArray destinations;
    std::vector<std::string> pinNames;
    dying.destinationNodes(destinations, pinNames);
    for (std::size_t i = 0; i < destinations.size(); ++i)
        destinations[i]->connectTo(pinNames[i], &linker, true, false);
}

ApiNodeGraph* PackageNodeBase::graphOfLinker() const
{
    const ApiNode* linker = m_Node.m_pVntNode;
    ApiNodeGraph* graph = linker ? linker->graphOwner() : nullptr;
    if (!linker)
        reportError(aboutNode(MString("No ") + m_Kind.word + " output node found") + ".");
    else if (!graph)
        reportError(aboutNode(MString("Wrong graph of ") + m_Kind.word + " output") + ".");
    return graph;
}

MStringArray PackageNodeBase::collectFiles(bool shortName, bool unresolvedName, bool markSequence) const
{
    const ScopedLock lock(m_Lock);
    MStringArray files;
    if (const ApiNodeGraph* graph = graphOfLinker())
        Utils::collectFilesFromGraph(graph, files, shortName, unresolvedName, markSequence);
    return files;
}
