/*
 * Chooses the Maya nodes to translate and keeps the engine's scene tree in step with the render
 * layer. A load calls collect() for the paths of a pass and then admit() for each of them. After
 * an edit, update() finds the pass that fits the node, asks admitLive() and runs translate(). Both
 * ways of admitting use the same layer test, and both unlink a node that fails it.
 */
#include "translators/base/PassObjects.h"

#include "core/Report.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/EngineTree.h"
#include "translators/base/NodePluginData.h"
#include "translators/base/TranslatorBase.h"
#include "translators/base/TranslatorKinds.h"

#include <maya/MDagPathArray.h>
#include <maya/MFnRenderLayer.h>
#include <maya/MItDag.h>
#include <vantor/ApiNode.h>

namespace {

bool isPathInLayer(const MDagPath& path)
{
    return MFnRenderLayer(MFnRenderLayer::currentLayer()).inCurrentRenderLayer(path);
}

void leaveOut(const MObject& node)
{
    Vantor::ApiNode* treeNode = PassObjects::treeNodeOf(node);
    if (!treeNode || node.hasFn(MFn::kCamera))
        return;
    EngineTree::unlink(*treeNode);
    EngineTree::pushChange();
    // The node is now out because of its layer and not for lack of content, so the mark that says
    // otherwise must go.
    if (NodePluginData* data = NodePluginData::of(treeNode))
        data->m_bAwaitsContent = false;
    // While it is dirty its edits post nothing, and the first load that admits it links it again.
    bool dirty = true;
    if (TranslatorBase::getVntNode(node))
        TranslatorBase::setNodeDirty(node, dirty);
}

// hasFn() also holds for the base types of a node, so the transform pass would pick up instancers
// without the first test. A type id of 0 takes nodes of any id.
bool belongsTo(const TranslationPass& pass, const MObject& node)
{
    if (node.hasFn(MFn::kHairSystem) || (pass.type == MFn::kTransform && node.hasFn(MFn::kInstancer)))
        return false;
    return node.hasFn(pass.type) && (pass.typeId == 0 || MFnDependencyNode(node).typeId().id() == pass.typeId);
}

const TranslationPass* passOf(const MObject& node)
{
    for (const TranslatorKind& kind : translatorKinds()) {
        if (belongsTo(kind.pass, node))
            return &kind.pass;
    }
    for (const TranslationPass& pass : locatorPasses()) {
        if (belongsTo(pass, node))
            return &pass;
    }
    return nullptr;
}

} // namespace

bool PassObjects::collect(const TranslationPass& pass, std::vector<MDagPath>& paths)
{
    MStatus status;
    MItDag iterator(MItDag::kDepthFirst, pass.type, &status);
    if (!status)
        return reportError("Vantor: Error iterating maya's " + inQuotes(pass.typeName) + " objects: ", status);
    for (; !iterator.isDone(); iterator.next()) {
        MDagPath path;
        if (!(status = iterator.getPath(path)))
            return reportError("Vantor: Error iterating " + inQuotes(pass.typeName) + " objects: ", status);
        // The iterator filters by Maya type alone. The exclusions in belongsTo() are left to
        // admit().
        if (pass.typeId == 0 || MFnDependencyNode(path.node()).typeId().id() == pass.typeId)
            paths.push_back(path);
    }
    return true;
}

bool PassObjects::admit(const TranslationPass& pass, const MDagPath& path, bool testLayer)
{
    if (!path.isValid()) {
        note(path, " is not valid object, skipping...");
        return false;
    }
    const MObject node = path.node();
    if (!belongsTo(pass, node))
        return false;

    const bool isInstanced = path.isInstanced();
    const bool isFirst = !isInstanced || path.instanceNumber() == 0;
    // The first instance stands for all of them, even when only another one is in the layer.
    if (testLayer && !isPathInLayer(path) && !(isInstanced && isFirst && isInLayer(node))) {
        note(path, " is not in current layer, skipping...");
        // A first path gets this far only when no instance is in the layer, so the node can go. A
        // later path says nothing about the others and must not remove what the first one put in.
        if (isFirst)
            leaveOut(node);
        return false;
    }
    if (isInstanced && isFirst)
        note(path, " is instanced.");
    return isFirst;
}

bool PassObjects::admitLive(const MObject& node)
{
    // Cameras are admitted whatever the layer, and so are instancers while renderSetupEnabled is
    // off.
    const bool isExempt =
        node.hasFn(MFn::kCamera) || (node.hasFn(MFn::kInstancer) && !NodeVantorSettings::m_Settings.renderSetupEnabled);
    if (isExempt || isInLayer(node))
        return true;
    leaveOut(node);
    return false;
}

bool PassObjects::translate(TranslatorBase* prototype, const MObject& node)
{
    // The translator's translate() gives -1 for a node that was not dirty, which counts as
    // success; only 0 is a failure.
    if (prototype)
        return prototype->setNode(node) && prototype->translate() != 0;
    TranslatorBase::connectToParentTransforms(NodeVantorBase::getOutNode(NodeVantorBase::of(node)), node);
    EngineTree::pushChange();
    return true;
}

void PassObjects::update(const MObject& node)
{
    const TranslationPass* pass = passOf(node);
    // The temporary prototype lives until the end of the full expression, so the pointer from
    // get() stays valid throughout the call.
    if (pass && pass->type != MFn::kCamera && admitLive(node))
        translate(pass->createPrototype ? pass->createPrototype().get() : nullptr, node);
}

bool PassObjects::isInLayer(const MObject& node)
{
    MDagPathArray paths;
    MDagPath::getAllPathsTo(node, paths);
    for (unsigned i = 0; i < paths.length(); ++i) {
        if (isPathInLayer(paths[i]))
            return true;
    }
    return false;
}

Vantor::ApiNode* PassObjects::treeNodeOf(const MObject& node)
{
    if (const NodeVantorBase* locator = NodeVantorBase::of(node))
        return locator->m_pVntNode && locator->m_pVntNode->outType() == Vantor::PinType::Geometry
                   ? locator->getOutNode()
                   : nullptr;
    Vantor::ApiNode* wrapper = nullptr;
    Vantor::ApiNode* translated = TranslatorBase::getVntNode(node, &wrapper);
    // The wrapper is preferred, since it holds the geometry together with its object layer.
    return wrapper ? wrapper : translated;
}

void PassObjects::note(const MDagPath& path, const char* text)
{
    if (NodeVantorSettings::m_Settings.verbose)
        reportInfo("Vantor: Object " + inQuotes(path.partialPathName()) + text);
}
