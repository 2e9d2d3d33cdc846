/*
 * Gathers changes to the hierarchy, to connections and to materials as they happen, and works out
 * at idle time which translated nodes they outdate. Callbacks and public notifications only add to
 * one list through note(), which also posts the idle event. Consequences then takes the whole
 * list, marks nodes as dirty and collects those to hand to PassObjects during a render.
 * markPending() does the marking alone, without waiting for idle time. init() registers the
 * callbacks, and uninit() has to remove them before the list is dropped.
 */
#include "translators/base/HierarchyChanges.h"

#include "core/IdleEvent.h"
#include "core/Report.h"
#include "nodes/base/Plugs.h"
#include "nodes/materials/NodeMaterial.h"
#include "render/RenderManager.h"
#include "translators/base/EngineTree.h"
#include "translators/base/NodePluginData.h"
#include "translators/base/PassObjects.h"
#include "translators/base/TranslatorBase.h"
#include "translators/camera/TranslatorTransform.h"

#include <maya/MDGMessage.h>
#include <maya/MFnDagNode.h>
#include <maya/MItDag.h>
#include <maya/MPlugArray.h>

#include <unordered_set>

namespace {

// Parents and Children tell which side of the noted node changed: moving b below a notes b with
// Parents and a with Children.
enum class Change { Parents, Children, Created, Ancestor, Material, Assignment, Replaced, HairLinks, VirtualSet };

// Handles, because a node may be deleted between the change and the idle event.
std::vector<std::pair<MObjectHandle, Change>> g_Changes;
IdleEvents g_IdleEvents;
Callback g_ParentAddedCallbackID, g_ParentRemovedCallbackID, g_ConnectionCallbackID;

/// Returns the flag as it was. A node that was never translated is left alone, and counts as clean.
bool mark(const MObject& node, bool dirty = true)
{
    // With `dirty` false the result is false whatever the flag was, so only a call that sets the
    // flag can also read it.
    return !node.hasFn(MFn::kCamera) && TranslatorBase::getVntNode(node) && TranslatorBase::setNodeDirty(node, dirty) &&
           dirty;
}

/// A transform is sent as hidden when one above it is, so it is outdated along with that one.
void passMarksDown(const MObject& node, bool isOutdated)
{
    // Reading the flag sets it, so the next line writes the right value back. A clean node below
    // clean ones is set and cleared again, while a clean node below a dirty one stays set.
    isOutdated |= mark(node);
    mark(node, isOutdated);
    const MFnDagNode dagNode(node);
    for (unsigned i = 0, count = dagNode.childCount(); i < count; ++i) {
        if (const MObject child = dagNode.child(i); child.hasFn(MFn::kTransform))
            passMarksDown(child, isOutdated);
    }
}

/// Marks the nodes whose translation the changes outdate, and lists them with those whose layer they may alter.
class Consequences {
public:
    Consequences()
    {
        // The global list is emptied before the work starts, so a change noted meanwhile goes into
        // a new list.
        for (const auto& [handle, change] : std::exchange(g_Changes, {})) {
            if (!handle.isValid())
                continue;
            const MObject node = handle.object();
            switch (change) {
            // An instancer whose input gains or loses a shape below it walks that input again.
            case Change::Parents:
                // Below a node that moved, instance numbers may differ, so the walk goes down.
                // Instancers are looked for from the node upwards.
                mark(node);
                visitBelow(node);
                markInstancersOf(node);
                break;
            case Change::Children:
                // Only the node and those above it are concerned. A child that was added or moved
                // has a change of its own.
                mark(node);
                visitAbove(node);
                markInstancersOf(node);
                break;
            case Change::Created:
                // The new node itself is not marked here, only its parents and the instancers
                // above it.
                markParents(node);
                markInstancersOf(node);
                break;
            case Change::Ancestor: markTransformsFrom(node); break;
            case Change::Material: markMembers(node); break;
            case Change::Assignment:
            // The shape itself is neither marked nor listed, only the instancers that use it or
            // something above it.
            case Change::Replaced: markInstancersOf(node); break;
            case Change::HairLinks: markPaintEffectsBelow(node); break;
            case Change::VirtualSet: markUsersOf(node); break;
            }
        }
    }

    const std::vector<MObjectHandle>& nodes() const { return m_Nodes; }

private:
    // Two flags, because a node reached on the way up must still be walked downwards if another
    // change asks for it, and the other way round.
    struct Visits {
        bool below = false, above = false;
    };

    // Enters a node in m_Nodes once, however many changes lead to it, and gives its flags to the
    // caller.
    Visits& list(const MObject& node)
    {
        const auto [entry, isNew] = m_Visits.try_emplace(node);
        if (isNew)
            m_Nodes.emplace_back(node);
        return entry->second;
    }

    void markTransformsFrom(const MObject& transform)
    {
        // The transforms below depend on this one, so they are marked and listed as well. Shapes
        // are passed over.
        mark(transform);
        list(transform);
        const MFnDagNode dagNode(transform);
        for (unsigned i = 0; i < dagNode.childCount(); ++i) {
            if (dagNode.child(i).hasFn(MFn::kTransform))
                markTransformsFrom(dagNode.child(i));
        }
    }

    void markMembers(const MObject& shadingGroup)
    {
        const MPlug members = MFnDependencyNode(shadingGroup).findPlug("dagSetMembers");
        // The array may be sparse. With elements 0 and 5 the count is 2, and the physical indices
        // 0 and 1 reach both.
        for (unsigned i = 0, count = members.numElements(); i < count; ++i) {
            if (const MPlug member = Plugs::source(members.elementByPhysicalIndex(i)); !member.isNull()) {
                mark(member.node());
                list(member.node());
                markInstancersOf(member.node());
            }
        }
    }

    /// An instancer links the materials and the engine nodes of its shapes by itself. It may have been given any
    /// transform above them.
    void markInstancersOf(const MObject& node)
    {
        // A node that was searched before has had its parents searched too, so the walk can stop
        // there. This keeps many changes under one parent from repeating the way up.
        if (!node.hasFn(MFn::kDagNode) || node.hasFn(MFn::kWorld) || !m_SearchedForInstancers.insert(node).second)
            return;
        const MFnDagNode dagNode(node);
        MPlugArray plugs, destinations;
        dagNode.getConnections(plugs);
        for (unsigned i = 0; i < plugs.length(); ++i) {
            // Asks for destinations only, since an instancer takes the node as an input.
            plugs[i].connectedTo(destinations, false, true);
            for (unsigned k = 0; k < destinations.length(); ++k) {
                if (const MObject user = destinations[k].node(); user.hasFn(MFn::kInstancer)) {
                    mark(user);
                    list(user);
                }
            }
        }
        // Goes on through each parent, so an instancer that was given a transform far above is
        // found too.
        for (unsigned i = 0; i < dagNode.parentCount(); ++i)
            markInstancersOf(dagNode.parent(i));
    }

    /// Those of the material itself, and of every material whose virtual set takes it in.
    void markUsersOf(const MObject& material)
    {
        // Also ends the recursion when virtual sets take in each other's materials.
        if (!m_SearchedMaterials.insert(material).second)
            return;
        MPlugArray plugs, others;
        MFnDependencyNode(material).getConnections(plugs);
        for (unsigned i = 0; i < plugs.length(); ++i) {
            // This plug leads to the materials whose virtual set contains this one, so its sources
            // are followed instead of its destinations. Their users show this material as well.
            if (plugs[i].attribute() == NodeMaterial::m_VirtMat) {
                plugs[i].connectedTo(others, true, false);
                for (unsigned k = 0; k < others.length(); ++k)
                    markUsersOf(others[k].node());
                continue;
            }
            plugs[i].connectedTo(others, false, true);
            for (unsigned k = 0; k < others.length(); ++k) {
                const MObject user = others[k].node();
                // Compares the plug and not just the node, because a shading group has other
                // inputs whose connection doesn't make this its surface material.
                if (user.hasFn(MFn::kShadingEngine) && others[k] == MFnDependencyNode(user).findPlug("surfaceShader"))
                    markMembers(user);
                else if (others[k].attribute() == TranslatorTransform::m_MaterialColorAttr)
                    markPaintEffectsBelow(user);
            }
        }
    }

    // Unlike the transform walks, this one follows children of any type, as the strokes themselves
    // are shapes.
    void markPaintEffectsBelow(const MObject& node)
    {
        if (node.hasFn(MFn::kPfxGeometry)) {
            mark(node);
            list(node);
        }
        const MFnDagNode dagNode(node);
        for (unsigned i = 0; i < dagNode.childCount(); ++i)
            markPaintEffectsBelow(dagNode.child(i));
    }

    /// A transform's automatic instance id is the instance number of its only shape.
    void markParents(const MObject& node)
    {
        const MFnDagNode dagNode(node);
        for (unsigned i = 0; i < dagNode.parentCount(); ++i) {
            mark(dagNode.parent(i));
            visitAbove(dagNode.parent(i));
        }
    }

    void visitBelow(const MObject& node)
    {
        // The flag is set before going down, so an instanced node that is reached through several
        // parents is walked once.
        if (std::exchange(list(node).below, true))
            return;
        const MFnDagNode dagNode(node);
        // A node that is not instanced isn't marked for itself. Its parents are marked by the next
        // call in either case.
        if (dagNode.isInstanced())
            mark(node);
        markParents(node);
        for (unsigned i = 0; i < dagNode.childCount(); ++i)
            visitBelow(dagNode.child(i));
    }

    void visitAbove(const MObject& node)
    {
        // The world is tested first, which keeps it out of the list. A node already seen from
        // below has its ancestors listed, so the walk can end.
        if (node.hasFn(MFn::kWorld) || std::exchange(list(node).above, true))
            return;
        const MFnDagNode dagNode(node);
        for (unsigned i = 0; i < dagNode.parentCount(); ++i)
            visitAbove(dagNode.parent(i));
    }

    ObjectMap<Visits> m_Visits;
    std::unordered_set<MObjectHandle, ObjectHash> m_SearchedForInstancers, m_SearchedMaterials;
    std::vector<MObjectHandle> m_Nodes;
};

void idleEventCallback()
{
    // Built ahead of the test below, so the list is emptied and the nodes are marked even when
    // nothing renders.
    const Consequences consequences;
    // A dirty scene is about to be loaded anyway.
    if (!RenderManager::isRendering() || TranslatorBase::m_bSceneIsDirty)
        return;
    // Holds back the pushes of the updates below, so that they restart the render once at the end.
    const EngineTree::Batch batch;
    for (const MObjectHandle& node : consequences.nodes())
        PassObjects::update(node.object());
}

void note(const MObject& node, Change change)
{
    // The world is the parent of each top-level node, and a walk from there would concern the
    // whole scene.
    if (TranslatorBase::m_bSceneIsDirty || node.hasFn(MFn::kWorld))
        return;
    g_Changes.emplace_back(node, change);
    // Ten changes in a row give ten entries but a single callback, which handles them together.
    g_IdleEvents.postOnce(idleEventCallback);
}

// Registered for added and for removed parents, as both outdate the same nodes. Each end is noted
// for its own side of the change.
void parentChangedCallback(MDagPath& child, MDagPath& parent, void*)
{
    if (child.isValid())
        note(child.node(), Change::Parents);
    if (parent.isValid())
        note(parent.node(), Change::Children);
}

void connectionCallback(MPlug& source, MPlug& destination, bool /*made*/, void*)
{
    const MObject node = destination.node();
    // Connections made and broken are treated alike. A new surface shader concerns all members of
    // the group, whereas a mesh that joins or leaves concerns only the instancers using it.
    if (node.hasFn(MFn::kShadingEngine)) {
        if (destination == MFnDependencyNode(node).findPlug("surfaceShader"))
            note(node, Change::Material);
        else if (source.node().hasFn(MFn::kMesh))
            note(source.node(), Change::Assignment);
    } else if (destination.attribute() == TranslatorTransform::m_MaterialColorAttr) {
        note(node, Change::HairLinks);
    } else if (source.attribute() == TranslatorTransform::m_HairColorConnectAttr) {
        // Here the attribute is at the source end, so that node is the one to search below.
        note(source.node(), Change::HairLinks);
    }
}

} // namespace

bool HierarchyChanges::init()
{
    MStatus status;
    g_ParentAddedCallbackID = MDagMessage::addParentAddedCallback(parentChangedCallback, nullptr, &status);
    // Skipped if the first registration failed, so the status still holds that error for the
    // report. Whatever was registered before a failure stays in its global for uninit() to remove.
    if (status)
        g_ParentRemovedCallbackID = MDagMessage::addParentRemovedCallback(parentChangedCallback, nullptr, &status);
    if (!status)
        return reportError("Vantor: Error registering translator's \"parent changed\" callback: ", status);
    g_ConnectionCallbackID = MDGMessage::addConnectionCallback(connectionCallback, nullptr, &status);
    return checked(status, "Vantor: Error registering translator's \"connection\" callback: ");
}

void HierarchyChanges::uninit()
{
    // The callbacks go first, since one that still ran could add to the list and post the idle
    // event again.
    g_ParentAddedCallbackID.remove();
    g_ParentRemovedCallbackID.remove();
    g_ConnectionCallbackID.remove();
    g_IdleEvents.cancel();
    g_Changes.clear();
}

void HierarchyChanges::nodeAdded(const MObject& node)
{
    note(node, Change::Created);
}

void HierarchyChanges::nodeRemoved(const MObject& node)
{
    // The node itself is about to go, so its parents are noted instead. This needs a node that is
    // still linked to them.
    const MFnDagNode dagNode(node);
    for (unsigned i = 0; i < dagNode.parentCount(); ++i)
        note(dagNode.parent(i), Change::Children);
}

void HierarchyChanges::ancestorChanged(const MObject& transform)
{
    note(transform, Change::Ancestor);
}

void HierarchyChanges::virtualSetChanged(const MObject& material)
{
    note(material, Change::VirtualSet);
}

void HierarchyChanges::engineNodeReplaced(const MObject& shape)
{
    note(shape, Change::Replaced);
}

// Brings the dirty flags up to date at once. The walk over the whole scene lets children take on
// the marks of the transforms above them.
void HierarchyChanges::markPending()
{
    // First, since the marks of the changes themselves concern only the nodes that get them.
    if (!TranslatorBase::m_bSceneIsDirty)
        passMarksDown(MItDag().currentItem(), false);
    // The constructor does the marking, and the list of nodes is dropped with the temporary. It
    // also empties the changes, so an idle event that is already posted finds none of them.
    Consequences();
}
