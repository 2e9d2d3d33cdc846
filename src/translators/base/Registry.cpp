// Which engine node stands for which Maya object. An entry owns that node and the object's Maya callbacks.
#include "core/Callback.h"
#include "core/Scoped.h"
#include "render/RenderManager.h"
#include "translators/base/EngineTree.h"
#include "translators/base/NodePluginData.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MSpinLock.h>
#include <vantor/ApiNode.h>
#include <vantor/ApiNodeGraph.h>
#include <vantor/ApiProjectManager.h>

using namespace Vantor;

namespace {

/// An entry without a node is a placeholder, which only remembers the dirty flag.
struct NodeMetadata {
    // The world-matrix callback gets this member's address as its client data, so the member must
    // stay in place for as long as that callback is registered.
    MObject m_Object;
    /// The object-layer wrapper if there is one.
    ApiNode* m_pNode = nullptr;
    /// The graph of its own that the node lives in, if any.
    ApiNodeGraph* m_pGraph = nullptr;
    // Each of the four is filled by the first request that wants it. Later requests leave it
    // alone, even if they name another function.
    Callback m_NodeDirtyCallbackID;
    Callback m_AttributeChangedCallbackID;
    Callback m_WorldMatrixModifiedCallbackID;
    Callback m_NameChangedCallbackID;
    // A new entry starts dirty, so an object that is met for the first time counts as changed.
    bool m_bDirty = true;
};

/// Entries never move, so a callback may point into one.
ObjectMap<NodeMetadata> m_mmNodes;
// Taken by the public methods that touch the map; the helpers in the unnamed namespace expect it
// to be held. A spin lock can't be taken twice by one thread, so nothing that runs under it may
// call those methods again.
MSpinLock m_NodesInfoMapLock;

/// Destroys the entry's node and, unless `keepGraph`, its graph. What the scene tree kept on the node outlives it.
std::unique_ptr<NodePluginData> destroyNode(NodeMetadata& entry, bool keepGraph = false)
{
    // Taken off the node before the node goes, so that the caller can hand it to a successor or
    // let it die with the returned pointer.
    std::unique_ptr<NodePluginData> data(NodePluginData::of(entry.m_pNode));
    if (ApiNode* node = std::exchange(entry.m_pNode, nullptr)) {
        EngineTree::unlink(*node);
        node->destroy();
    }
    // The graph goes after the node that lives in it. If it is kept, the next node is created in
    // the same graph.
    if (entry.m_pGraph && !keepGraph)
        std::exchange(entry.m_pGraph, nullptr)->destroy();
    return data;
}

// The dirty flag goes with the entry, so an object that is requested again later starts out dirty.
// The returned plug-in data is dropped here too.
void dropEntry(const MObject& object)
{
    const auto found = m_mmNodes.find(object);
    if (found == m_mmNodes.end())
        return;
    destroyNode(found->second);
    m_mmNodes.erase(found);
}

void nameAfterObject(ApiItem* item, const NodeMetadata& entry)
{
    if (item)
        item->setName(MFnDependencyNode(entry.m_Object).name().asChar());
}

// Keeps the node if both its type and its place fit, and otherwise builds a new one. A node in the
// root graph that is now wanted in a graph of its own is destroyed, and then the graph and a new
// node are made. On failure the entry may be left with a graph but no node, so the caller has to
// drop it.
bool requireNode(NodeMetadata& entry, NodeType type, bool inGraph)
{
    if (entry.m_pNode && entry.m_pNode->type() == type && inGraph == (entry.m_pGraph != nullptr))
        return true;

    std::unique_ptr<NodePluginData> data = destroyNode(entry, inGraph);
    ApiNodeGraph* root = ApiProjectManager::rootNodeGraph();
    if (inGraph && !entry.m_pGraph && !(entry.m_pGraph = ApiNodeGraph::create(GraphType::Standard, root)))
        return false;
    if (!(entry.m_pNode = ApiNode::create(type, inGraph ? entry.m_pGraph : root, true)))
        return false;
    // The new node takes over its predecessor's plug-in data, so what the scene tree recorded
    // survives a change of type. Had creation failed, the unique_ptr would have freed it.
    entry.m_pNode->setPluginData(data.release());
    nameAfterObject(entry.m_pGraph, entry);
    nameAfterObject(entry.m_pNode, entry);
    return true;
}

// Here the entry's node is the wrapper and the geometry is an internal node on its Geometry pin. A
// change of geometry type therefore replaces just that inner node, and links to the wrapper stay
// valid.
ApiNode* requireWrappedNode(NodeMetadata& entry, NodeType type)
{
    if (!requireNode(entry, Type::ObjectLayerMap, false) || !requireObjectLayer(*entry.m_pNode))
        return nullptr;
    ApiNode* node = entry.m_pNode->inputNode(Pin::Geometry);
    if (node && node->type() == type)
        return node;
    nameAfterObject(entry.m_pNode, entry);
    return entry.m_pNode->createInternal(Pin::Geometry, type, false, true);
}

// Watches a single DAG path, the one that getPath yields. An object without a path gives 0 instead
// of a callback.
MCallbackId addWorldMatrixCallback(MObject& object, MDagMessage::MWorldMatrixModifiedFunction function)
{
    MDagPath path;
    return MFnDagNode(object).getPath(path) ? MDagMessage::addWorldMatrixModifiedCallback(path, function, &object) : 0;
}

bool requireCallbacks(NodeMetadata& entry, const NodeCallbacks& wanted)
{
    // A null function means that the callback isn't wanted, which counts as success. A wanted one
    // succeeds if it is registered already or can be registered now.
    const auto require = [](Callback& callback, auto function, auto add) {
        if (function && !callback)
            callback = add(function);
        return !function || callback;
    };
    MObject& object = entry.m_Object;
    return require(entry.m_NodeDirtyCallbackID, wanted.nodeDirty,
                   [&](auto function) { return MNodeMessage::addNodeDirtyPlugCallback(object, function); }) &&
           require(entry.m_AttributeChangedCallbackID, wanted.attributeChanged,
                   [&](auto function) { return MNodeMessage::addAttributeChangedCallback(object, function); }) &&
           require(entry.m_WorldMatrixModifiedCallbackID, wanted.worldMatrixModified,
                   [&](auto function) { return addWorldMatrixCallback(object, function); }) &&
           require(entry.m_NameChangedCallbackID, wanted.nameChanged,
                   [&](auto function) { return MNodeMessage::addNameChangedCallback(object, function); });
}

// The type_identity_t keeps the second argument out of template deduction, so that a plain nullptr
// can be passed.
template <class T>
void handOut(T** out, std::type_identity_t<T*> value)
{
    if (out)
        *out = value;
}

} // namespace

// The layer sits on pin 1. A wrapper with one pin (1 <= 1) gets a dynamic pin first, and one with
// two or more is used as it is. A layer that is already connected is kept.
ApiNode* requireObjectLayer(ApiNode& wrapper)
{
    constexpr unsigned index = 1;
    if (wrapper.pinCount() <= index && !wrapper.addDynamicPinForLoading(PinType::ObjectLayer, kEngineObjectName))
        return nullptr;
    ApiNode* layer = wrapper.inputNodeIx(index);
    if (!layer && (layer = wrapper.createInternalIx(index, Type::ObjectLayer, false, true)))
        layer->setName(kEngineObjectName);
    return layer;
}

// A non-null `wrapperOut` asks for a wrapped node, a non-null `graphOut` for a node in its own
// graph. The wrapper takes precedence, and `graphOut` then receives null. Both are cleared first,
// so that they are null after any failure.
ApiNode* TranslatorBase::requestVntNode(const MObject& object, NodeType type, ApiNode** wrapperOut,
                                        const NodeCallbacks& callbacks, ApiNodeGraph** graphOut)
{
    handOut(wrapperOut, nullptr);
    handOut(graphOut, nullptr);
    if (object.isNull())
        return nullptr;

    const ScopedLock lock(m_NodesInfoMapLock);
    // Turns a placeholder into a full entry and keeps its dirty flag, or adds a new entry.
    NodeMetadata& entry = m_mmNodes[object];
    entry.m_Object = object;
    ApiNode* node = nullptr;
    if (wrapperOut)
        node = requireWrappedNode(entry, type);
    else if (requireNode(entry, type, graphOut != nullptr))
        node = entry.m_pNode;

    // A node whose callbacks are incomplete would miss edits, so the whole entry goes rather than
    // half of it.
    if (!node || !requireCallbacks(entry, callbacks)) {
        dropEntry(object);
        return nullptr;
    }
    handOut(wrapperOut, entry.m_pNode);
    handOut(graphOut, entry.m_pGraph);
    return node;
}

// Never creates anything. For a wrapped object the result is the geometry inside, and for a
// placeholder it is null.
ApiNode* TranslatorBase::getVntNode(const MObject& object, ApiNode** wrapperOut)
{
    const ScopedLock lock(m_NodesInfoMapLock);
    const auto found = m_mmNodes.find(object);
    ApiNode* node = found == m_mmNodes.end() ? nullptr : found->second.m_pNode;
    const bool isWrapper = node && node->type() == Type::ObjectLayerMap;
    handOut(wrapperOut, isWrapper ? node : nullptr);
    return isWrapper ? node->inputNode(Pin::Geometry) : node;
}

// Swaps, so `dirty` brings in the new flag and takes out the old one. Passing false for an unknown
// object adds a clean placeholder and returns true in `dirty`.
bool TranslatorBase::setNodeDirty(const MObject& object, bool& dirty)
{
    if (object.isNull())
        return false;
    const ScopedLock lock(m_NodesInfoMapLock);
    std::swap(m_mmNodes[object].m_bDirty, dirty);
    return true;
}

void TranslatorBase::deleteVntNode(const MObject& object)
{
    const ScopedLock lock(m_NodesInfoMapLock);
    dropEntry(object);
    // A deleted object must not stay the loaded camera or layer, or a later reload would start
    // from it.
    for (MObject* loaded : {&m_Camera, &m_LoadedRenderLayer}) {
        if (*loaded == object)
            *loaded = MObject::kNullObj;
    }
}

void TranslatorBase::deleteAllVantorNodes()
{
    const ScopedLock lock(m_NodesInfoMapLock);
    EngineTree::emptyMainGroup();
    // Entries are emptied first and erased together afterwards, since erasing one inside the loop
    // would invalidate the iteration.
    for (auto& [object, entry] : m_mmNodes)
        destroyNode(entry);
    m_mmNodes.clear();
    forgetLoadedScene();
}

bool TranslatorBase::setSceneDirty(bool noReload)
{
    m_bSceneIsDirty = true;
    return noReload || RenderManager::reloadSceneIfRendering();
}
