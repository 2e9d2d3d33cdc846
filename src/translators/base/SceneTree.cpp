// Mirrors Maya's hierarchy in the engine's scene tree.
#include "settings/NodeVantorSettings.h"
#include "translators/base/EngineTree.h"
#include "translators/base/NodePluginData.h"
#include "translators/base/PassObjects.h"
#include "translators/base/TranslatorBase.h"
#include "translators/base/TranslatorKinds.h"

#include <maya/MFnDagNode.h>
#include <vantor/ApiNode.h>
#include <vantor/ApiProjectManager.h>

#include <algorithm>

using namespace Vantor;

namespace {

/// An instancer is a transform to Maya, but geometry to the engine. What is below it hangs in a placement of its own.
bool isPlainTransform(const MObject& object)
{
    return object.hasFn(MFn::kTransform) && !object.hasFn(MFn::kInstancer);
}

// Built-in kinds are recognised by function set, plug-in nodes by type id. Every locator pass
// counts through its type id, so a kind added to that table is covered here as well.
bool isRenderable(const MObject& object)
{
    constexpr MFn::Type types[] = {MFn::kMesh, MFn::kSubdiv, MFn::kPfxGeometry, MFn::kFluid, MFn::kInstancer};
    if (std::ranges::any_of(types, [&](MFn::Type type) { return object.hasFn(type); }))
        return true;
    constexpr unsigned reservedLocatorId = 0x11A2D6;
    const unsigned id = MFnDependencyNode(object).typeId().id();
    return id == kOrnatrixHairTypeId || id == kXgenDescriptionTypeId || id == reservedLocatorId ||
           std::ranges::count(locatorPasses(), id, &TranslationPass::typeId) > 0;
}

// Searches depth first and leaves out the object itself. In group > group > mesh, both groups have
// something renderable below them and the mesh has not.
bool hasRenderableBelow(const MObject& object)
{
    const MFnDagNode node(object);
    for (unsigned i = 0, count = node.childCount(); i < count; ++i) {
        const MObject child = node.child(i);
        if (isRenderable(child) || hasRenderableBelow(child))
            return true;
    }
    return false;
}

// The render target takes one camera. Any other camera is disconnected from everything it feeds,
// while the loaded one keeps its link to the target alone.
void connectCamera(ApiNode& node, bool isLoaded)
{
    ApiNode* target = NodeVantorBase::getOutNode(NodeVantorSettings::mainInstance());
    if (!target)
        return;
    ApiNodeArray destinations;
    std::vector<std::string> pins;
    node.destinationNodes(destinations, pins);
    for (std::size_t i = 0; i < destinations.size(); ++i) {
        // `pins` runs parallel to `destinations`, and connecting null empties the pin.
        if (!isLoaded || destinations[i] != target)
            destinations[i]->connectTo(pins[i], nullptr);
    }
    if (isLoaded && target->inputNode(Pin::Camera) != &node)
        target->connectTo(Pin::Camera, &node);
}

/// What hangs under the object's parent of that index: its material map, or else the node itself.
ApiNode& sourceFor(ApiNode& node, unsigned parentIndex)
{
    // With two maps recorded, parent 1 gets the second one. Parent 2, or a parent whose map is
    // null, gets the node itself.
    const NodePluginData* data = NodePluginData::of(&node);
    return data && parentIndex < data->m_Nodes.size() && data->m_Nodes[parentIndex] ? *data->m_Nodes[parentIndex]
                                                                                    : node;
}

ApiNode* linkUnder(const MObject& parent, ApiNode& source, const MObject& object)
{
    // A transform's placement is created on demand, so a child may be translated before its
    // parent. An instancer's placement can't be made until the instancer has a node; until then
    // the result is null and linkUnderParents falls back to the top level.
    ApiNode* placement = isPlainTransform(parent) ? TranslatorBase::requestVntNode(parent, Type::Placement)
                                                  : TranslatorBase::requestPlacementBelow(parent);
    ApiNode* holder = placement ? EngineTree::linkAsChild(source, object, *placement, parent) : nullptr;
    // Maya does not notify a group that gains a child.
    if (holder && NodePluginData::of(placement)->m_bAwaitsContent)
        TranslatorBase::connectToParentTransforms(placement, parent);
    return holder;
}

// Makes one link per parent, so a mesh instanced under two groups gets two. An object that doesn't
// inherit transforms is treated as having no parents and goes to the top level. So does one that
// has the world among its parents, in addition to its other links, and one for which no link could
// be made.
EngineTree::Links linkUnderParents(ApiNode& node, const MObject& object)
{
    EngineTree::Links links;
    bool isAlsoTopLevel = false;
    const MFnDagNode dagNode(object);
    const unsigned parents = EngineTree::inheritsTransform(dagNode) ? dagNode.parentCount() : 0;
    for (unsigned i = 0; i < parents; ++i) {
        const MObject parent = dagNode.parent(i);
        ApiNode& source = sourceFor(node, i);
        if (!parent.hasFn(MFn::kTransform))
            isAlsoTopLevel |= parent.hasFn(MFn::kWorld);
        else if (const ApiNode* holder = linkUnder(parent, source, object))
            links.emplace(holder, &source);
    }
    if (links.empty() || isAlsoTopLevel)
        links.emplace(EngineTree::linkAtTopLevel(node), &node);
    return links;
}

/// The instancer's own copies keep to the transforms above it. While anything is below it, a group holds them beside
/// the placement of what is below.
ApiNode* requireTreeGroup(ApiNode& linker, NodePluginData& data)
{
    // A reference into the plug-in data, so that a newly created group is remembered there.
    ApiNode*& group = data.m_pTreeGroup;
    if (!group && (group = ApiNode::create(Type::GeometryGroup, ApiProjectManager::rootNodeGraph(), true)))
        group->set(Attr::PinCount, 2, true);
    if (!group)
        return nullptr;
    // Pin 0 holds the instancer's copies and pin 1 the placement of what is below. Inputs that are
    // already right aren't reconnected.
    for (const auto& [index, input] : {std::pair{0u, &linker}, {1u, data.m_pPlacement}}) {
        if (group->inputNodeIx(index) != input)
            group->connectToIx(index, input);
    }
    return group;
}

void connectInstancer(const MObject& instancer)
{
    ApiNode* linker = TranslatorBase::getVntNode(instancer);
    if (!linker)
        return;
    NodePluginData* data = NodePluginData::of(linker);
    // The placement alone isn't enough, since its content may have been deleted. It is then marked
    // as waiting, so the next child to arrive connects it again.
    const bool hasContent = data && data->m_pPlacement && hasRenderableBelow(instancer);
    if (data && data->m_pPlacement)
        NodePluginData::require(*data->m_pPlacement).m_bAwaitsContent = !hasContent;
    ApiNode* group = hasContent ? requireTreeGroup(*linker, *data) : nullptr;
    // The argument is evaluated first, so the new links exist before unlink runs and is told of
    // them. The group is destroyed only after that, once the tree no longer needs it.
    EngineTree::unlink(*linker, linkUnderParents(group ? *group : *linker, instancer));
    if (!group && data)
        data->destroyTreeGroup();
    EngineTree::closeGaps();
}

// Covers direct children that already have a node and belong to the layer. The others are linked
// when they are translated.
void connectChildren(const MFnDagNode& parent)
{
    for (unsigned i = 0, count = parent.childCount(); i < count; ++i) {
        const MObject child = parent.child(i);
        if (ApiNode* node = PassObjects::treeNodeOf(child); node && PassObjects::isInLayer(child)) {
            TranslatorBase::connectToParentTransforms(node, child);
            EngineTree::pushChange();
        }
    }
}

} // namespace

ApiNode* TranslatorBase::requestPlacementBelow(const MObject& instancer)
{
    ApiNode* linker = getVntNode(instancer);
    if (!linker)
        return nullptr;
    NodePluginData& data = NodePluginData::require(*linker);
    if (data.m_pPlacement)
        return data.m_pPlacement;
    // Must be stored before connectChildren runs. Linking a child asks for this placement again,
    // and without the stored pointer that call would create another one and recurse.
    if (!(data.m_pPlacement = ApiNode::create(Type::Placement, ApiProjectManager::rootNodeGraph(), true)))
        return nullptr;
    data.m_pPlacement->setName(MFnDependencyNode(instancer).name().asChar());
    // What was translated before the instancer has fallen to the top level.
    const EngineTree::Batch batch;
    connectChildren(MFnDagNode(instancer));
    return data.m_pPlacement;
}

// The placement is translated by the transform kind, as if the instancer were an ordinary group.
// Nothing happens if there is neither a placement nor anything renderable below. An existing
// placement is still updated after its content has gone.
void TranslatorBase::translatePlacementBelow(const MObject& instancer)
{
    const NodePluginData* data = NodePluginData::of(getVntNode(instancer));
    if (!(data && data->m_pPlacement) && !hasRenderableBelow(instancer))
        return;
    for (const TranslatorKind& kind : translatorKinds()) {
        if (kind.pass.type != MFn::kTransform)
            continue;
        // The instancer's own translation has just taken the mark that the placement's needs.
        bool dirty = true;
        setNodeDirty(instancer, dirty);
        kind.pass.createPrototype()->create(instancer)->translate();
    }
}

ApiNode* TranslatorBase::requestMainPlacement(bool emptyMainGroup)
{
    if (emptyMainGroup)
        EngineTree::emptyMainGroup();
    return EngineTree::requestMainPlacement();
}

// Sets the same factor on all three axes of the main placement's transform, so it scales the whole
// scene without translating any object again.
bool TranslatorBase::setSceneScale()
{
    const ApiNode* placement = requestMainPlacement(false);
    ApiNode* transform = placement ? placement->inputNode(Pin::Transform) : nullptr;
    if (!transform)
        return false;
    const auto scale = static_cast<float>(NodeVantorSettings::m_Settings.scaleFactor);
    transform->setPinValue(Pin::Scale, Vec3<float>{scale, scale, scale}, true);
    return true;
}

void TranslatorBase::connectToParentTransforms(ApiNode* node, const MObject& object)
{
    if (!node)
        return;
    // Cameras feed the render target and take no part in the tree. Instancers are handled next,
    // before the test for plain transforms, because Maya counts them as transforms too.
    if (object.hasFn(MFn::kCamera))
        return connectCamera(*node, object == m_Camera);
    if (object.hasFn(MFn::kInstancer))
        return connectInstancer(object);

    bool isEmpty = false;
    // A group with nothing renderable below is taken out of the tree and marked as waiting. When a
    // mesh is later linked under it, linkUnder finds the mark and calls back here to connect the
    // group.
    if (isPlainTransform(object))
        NodePluginData::require(*node).m_bAwaitsContent = isEmpty = !hasRenderableBelow(object);
    EngineTree::unlink(*node, isEmpty ? EngineTree::Links() : linkUnderParents(*node, object));
    EngineTree::closeGaps();
}

// Instancers are passed over here; requestPlacementBelow links their children when it creates the
// placement.
void TranslatorBase::connectToChildTransforms(const MObject& object)
{
    if (!isPlainTransform(object))
        return;
    const EngineTree::Batch batch;
    connectChildren(MFnDagNode(object));
}
