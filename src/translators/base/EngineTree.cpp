/*
 * Links the engine nodes of Maya objects into a tree of groups and placements, and takes them out
 * again. An object at the top level is appended to the main group, while one below a transform
 * gets the input of its child index, which the plug-in data of the parent's placement remembers.
 * Unlinking starts from the object's own outgoing connections and leaves empty inputs behind.
 * Those in the main group are packed later, by closeGaps() or by the end of a batch, which also
 * makes up for the pushes held back meanwhile. The main nodes, the two flags and the batch count
 * are shared state of the whole file.
 */
#include "translators/base/EngineTree.h"

#include "core/IdleEvent.h"
#include "nodes/base/Plugs.h"
#include "render/RenderManager.h"
#include "translators/base/NodePluginData.h"

#include <maya/MFnDagNode.h>
#include <vantor/ApiChangeManager.h>
#include <vantor/ApiNode.h>
#include <vantor/ApiNodeGraph.h>
#include <vantor/ApiProjectManager.h>

#include <algorithm>

using namespace Vantor;

namespace {

ApiNode* m_pMainGeoGroup = nullptr;
ApiNode* m_pMainPlacement = nullptr;
// Set when unlinking empties an input of the main group, so that compactMainGroup() can skip its
// walk otherwise.
bool g_bMainGroupHasGaps = false;
// A push was asked for inside a batch and is still owed.
bool g_bChangePending = false;
// A count, not a flag, because batches nest and only the outermost one acts on closing.
int g_iOpenBatches = 0;
IdleEvents g_EndOfBurst;

ApiNode* createNode(NodeType type)
{
    return ApiNode::create(type, ApiProjectManager::rootNodeGraph(), true);
}

void resize(ApiNode& group, unsigned inputs)
{
    group.set(Attr::PinCount, static_cast<int>(inputs), true);
}

// Packs the inputs in place and keeps their order. For A, null, B, null, C, B moves from 2 to 1
// and C from 4 to 2, and the group is then cut to 3 inputs.
void compactMainGroup()
{
    // The flag is set only for a link into an existing main group and is cleared when that group
    // is destroyed, so the pointer is not null past this test.
    if (!std::exchange(g_bMainGroupHasGaps, false))
        return;
    unsigned used = 0;
    for (unsigned index = 0, count = m_pMainGeoGroup->pinCount(); index < count; ++index) {
        if (ApiNode* source = m_pMainGeoGroup->inputNodeIx(index)) {
            // `used` never runs ahead of `index`, so no input is overwritten before it was read.
            if (used != index)
                m_pMainGeoGroup->connectToIx(used, source);
            ++used;
        }
    }
    // The inputs past `used` may still hold sources that were copied down. Cutting them off
    // removes these second links.
    resize(*m_pMainGeoGroup, used);
}

/// Geometry also feeds its material maps and instancers, which are none of the tree's business.
bool isHolder(const ApiNode* node)
{
    // The main group carries no plug-in data and is known by its address. Other placements and
    // groups count only with such data.
    const NodeType type = node->type();
    return node == m_pMainGeoGroup || ((type == Type::Placement || type == Type::GeometryGroup) && node->pluginData());
}

void unlinkSource(const ApiNode& source, const EngineTree::Links& kept)
{
    // The two lists run in parallel: pin i belongs to destination i. A source that hangs in one
    // holder several times has an entry for each link.
    ApiNodeArray destinations;
    std::vector<std::string> pins;
    source.destinationNodes(destinations, pins);
    for (std::size_t i = 0; i < destinations.size(); ++i) {
        // A link is kept only if this very source is the one listed for the holder. Another node
        // of the same object is still taken out.
        const auto link = kept.find(destinations[i]);
        if ((link != kept.end() && link->second == &source) || !isHolder(destinations[i]))
            continue;
        destinations[i]->connectTo(pins[i], nullptr);
        // Only the main group is packed. In a child group the position is the child's index, so an
        // empty input there has to stay.
        g_bMainGroupHasGaps |= destinations[i] == m_pMainGeoGroup;
    }
}

ApiNode* childAt(const ApiNode& placement, const NodePluginData& data, unsigned index)
{
    return data.m_pGroup ? data.m_pGroup->inputNodeIx(index) : placement.inputNode(Pin::Geometry);
}

// Gives the node that now holds the source. Without a child group there is one input, and `index`
// plays no part.
ApiNode* putChildAt(ApiNode& placement, const NodePluginData& data, unsigned index, ApiNode* source)
{
    if (data.m_pGroup)
        return data.m_pGroup->connectToIx(index, source) ? data.m_pGroup : nullptr;
    return placement.connectTo(Pin::Geometry, source) ? &placement : nullptr;
}

// Looks only at this child, not its siblings. If children a, b, c become b, a, c, the check fails
// for a, since input 0 now belongs to b, but still holds for c at 2.
bool isLaidOut(const NodePluginData& data, const MFnDagNode& parent, const MObject& child)
{
    const auto found = data.m_ChildIndices.find(child);
    return found != data.m_ChildIndices.end() && data.m_ChildIndices.size() == parent.childCount() &&
           parent.child(found->second) == child;
}

/// Gives each child the input of its present index. What was linked moves along, and former children drop out.
bool layOutChildren(ApiNode& placement, NodePluginData& data, const MFnDagNode& parent)
{
    const unsigned count = parent.childCount();
    ObjectMap<unsigned> indices(count);
    std::vector<ApiNode*> sources(count);
    for (unsigned index = 0; index < count; ++index) {
        const MObject child = parent.child(index);
        indices.emplace(child, index);
        // Sources are collected under the old layout, before the group below is destroyed, created
        // or resized. Afterwards they could no longer be found by their former index.
        if (const auto former = data.m_ChildIndices.find(child); former != data.m_ChildIndices.end())
            sources[index] = childAt(placement, data, former->second);
    }

    // A single child hangs directly in the placement, and a group comes in with the second.
    if (count < 2) {
        data.destroyGroup();
    } else if (!data.m_pGroup) {
        // On failure the old indices stay, and they still fit a placement without a group, so a
        // later link can try again.
        if (!(data.m_pGroup = createNode(Type::GeometryGroup)))
            return false;
        // This data makes the group a holder. Without it, unlinkSource() would pass over the links
        // in the group.
        data.m_pGroup->setPluginData(&data);
        placement.connectTo(Pin::Geometry, data.m_pGroup);
    }
    if (data.m_pGroup)
        resize(*data.m_pGroup, count);
    // Null sources are written too, which clears inputs left by others. If b leaves a, b, c, the
    // group shrinks to 2 and c's source moves from input 2 to 1.
    for (unsigned index = 0; index < count; ++index)
        putChildAt(placement, data, index, sources[index]);
    data.m_ChildIndices = std::move(indices);
    return true;
}

} // namespace

ApiNode* EngineTree::requestMainGroup()
{
    // Starts without inputs, because linkAtTopLevel() appends at the present pin count.
    if (!m_pMainGeoGroup && (m_pMainGeoGroup = createNode(Type::GeometryGroup)))
        resize(*m_pMainGeoGroup, 0);
    return m_pMainGeoGroup;
}

ApiNode* EngineTree::requestMainPlacement()
{
    // If the group can't be made, the placement is still null here, so null is what the caller
    // gets.
    if (m_pMainPlacement || !requestMainGroup())
        return m_pMainPlacement;

    ApiNode* placement = createNode(Type::Placement);
    if (!placement)
        return nullptr;
    ApiNode* scale = placement->createInternal(Pin::Transform, Type::ScaleTransform, false, true);
    if (!scale || !scale->createInternal(Pin::Scale, Type::FloatValue, false, true)) {
        placement->destroy();
        return nullptr;
    }
    placement->connectTo(Pin::Geometry, m_pMainGeoGroup);
    // Stored only when complete, so a failure halfway leaves the pointer null and the next request
    // starts afresh.
    return m_pMainPlacement = placement;
}

void EngineTree::emptyMainGroup()
{
    if (m_pMainGeoGroup)
        resize(*m_pMainGeoGroup, 0);
    g_bMainGroupHasGaps = false;
}

void EngineTree::destroyMainNodes()
{
    for (ApiNode** node : {&m_pMainPlacement, &m_pMainGeoGroup}) {
        if (*node)
            std::exchange(*node, nullptr)->destroy();
    }
    // The batch count stays as it is, since batches that are still open will lower it themselves.
    g_bMainGroupHasGaps = g_bChangePending = false;
    g_EndOfBurst.cancel();
}

bool EngineTree::inheritsTransform(const MFnDagNode& node)
{
    return !node.object().hasFn(MFn::kTransform) || Plugs::valueOr(node.findPlug("inheritsTransform"), true);
}

bool EngineTree::hangsAtTopLevel(const MFnDagNode& transform)
{
    if (!inheritsTransform(transform))
        return true;
    // An instanced transform has several parents, and one transform among them is enough for
    // false.
    for (unsigned i = 0; i < transform.parentCount(); ++i) {
        if (transform.parent(i).hasFn(MFn::kTransform))
            return false;
    }
    return true;
}

ApiNode* EngineTree::linkAtTopLevel(ApiNode& source)
{
    ApiNode* group = requestMainGroup();
    ApiNodeArray destinations;
    source.destinationNodes(destinations);
    // Looking through the source's own destinations avoids a double link without a search through
    // the group. With 4 inputs, the group then grows to 5 and the source goes to index 4. Gaps are
    // not reused.
    if (group && std::ranges::count(destinations, group) == 0) {
        const unsigned count = group->pinCount();
        resize(*group, count + 1);
        group->connectToIx(count, &source);
    }
    return group;
}

ApiNode* EngineTree::linkAsChild(ApiNode& source, const MObject& child, ApiNode& placement, const MObject& parent)
{
    NodePluginData& data = NodePluginData::require(placement);
    const MFnDagNode parentNode(parent);
    // The layout is redone only when the child's stored index no longer fits.
    if (!isLaidOut(data, parentNode, child) && !layOutChildren(placement, data, parentNode))
        return nullptr;
    const auto index = data.m_ChildIndices.find(child);
    // A node that is not a child of `parent` has no index even after a new layout, and gives null.
    return index == data.m_ChildIndices.end() ? nullptr : putChildAt(placement, data, index->second, &source);
}

void EngineTree::unlink(ApiNode& node, const Links& kept)
{
    unlinkSource(node, kept);
    if (const NodePluginData* data = NodePluginData::of(&node)) {
        // Geometry hangs in its holders through its material maps, so the links of each map have
        // to be cut too. Entries may be null.
        for (const ApiNode* map : data->m_Nodes) {
            if (map)
                unlinkSource(*map, kept);
        }
        if (data->m_pTreeGroup)
            unlinkSource(*data->m_pTreeGroup, kept);
    }
}

void EngineTree::closeGaps()
{
    // Otherwise the flag stays set, and the end of the batch or a later call does the packing.
    if (g_iOpenBatches == 0 && RenderManager::isRendering())
        compactMainGroup();
}

void EngineTree::pushChange()
{
    // Inside a batch the request is only noted. Outside one the flag is cleared, also when nothing
    // renders.
    g_bChangePending = g_iOpenBatches > 0;
    if (!g_bChangePending && RenderManager::isRendering())
        ApiChangeManager::update();
}

EngineTree::Batch::Batch(Kind kind) : m_Kind(kind)
{
    ++g_iOpenBatches;
}

// In a burst of three deletions, the first finds nothing pending, so it packs, pushes and posts
// the idle event. The second and third return early and leave their gaps and the pending flag. The
// posted function then opens and closes a Single batch, which does both jobs once.
EngineTree::Batch::~Batch()
{
    // While nothing renders, the gaps of a burst wait for the next load.
    if (--g_iOpenBatches > 0 || (m_Kind == OneOfABurst && (g_EndOfBurst.pending() || !RenderManager::isRendering())))
        return;
    compactMainGroup();
    if (!g_bChangePending)
        return;
    // The count is zero by now, so this clears the flag and updates instead of noting the request
    // again.
    pushChange();
    if (m_Kind == OneOfABurst)
        g_EndOfBurst.post([] { const Batch flushOnExit; });
}
