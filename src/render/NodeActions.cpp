/*
 * Carries out the single-node actions behind the editor buttons by finding out what kind a Maya
 * node is and passing the work to its class, its engine node or an editor window. Package nodes
 * are told apart by their class, and so are OSL nodes, but a camera counts as OSL only through its
 * camera type attribute. No state is kept between calls.
 */
#include "render/NodeActions.h"

#include "core/Report.h"
#include "nodes/base/OslNode.h"
#include "nodes/base/PackageNode.h"
#include "nodes/base/Plugs.h"
#include "render/EditorWindows.h"
#include "translators/camera/TranslatorCamera.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MSelectionList.h>
#include <vantor/ApiNode.h>

using namespace Vantor;

namespace NodeActions {
namespace {

ApiNode* oslNodeOf(const MObject& node)
{
    if (!node.hasFn(MFn::kCamera))
        return NodeVantorBase::of<OslNodeBase>(node) ? NodeVantorBase::of(node)->getOutNode() : nullptr;
    // The fallback matches neither OSL kind, so a camera without a readable type is turned down.
    const auto kind = Plugs::valueOr<short>(MPlug(node, TranslatorCamera::m_CamTypeAttr), CameraKind::Count);
    if (kind != CameraKind::Osl && kind != CameraKind::OslBaking)
        return nullptr;
    // Its kind may have changed since the last idle time, and a node without its shader would store an empty text.
    TranslatorCamera::nodeGotDirty(node, MPlug(), false, false);
    return TranslatorBase::getVntNode(node);
}

} // namespace

MObject findNode(const MString& name)
{
    MSelectionList found;
    MObject node;
    // If the name matches several nodes, the first one is taken.
    if (name.length() > 0 && found.add(name) && !found.isEmpty())
        checked(found.getDependNode(0, node), "Vantor: Error occurred when getting selected node: ");
    return node;
}

bool storeToDb(const MObject& node)
{
    const MFnDependencyNode source(node);
    // "outTex" is only assumed here, so the next line tests for it. A node with neither output
    // ends as a failure.
    const char* output = source.hasAttribute("outMaterial") ? "outMaterial" : "outTex";
    const ApiNode* engineNode = source.hasAttribute(output) ? Plugs::engineNode(source.findPlug(output)) : nullptr;
    return engineNode && engineNode->storeToDb();
}

bool importOrStore(const MObject& node, MString file)
{
    // Only packages can take a file; for other nodes a file name is a failure, even if the node is
    // an OSL one.
    if (auto* package = NodeVantorBase::of<PackageNodeBase>(node))
        return file.length() > 0 ? package->importVpakFile(file) : package->storeGraphChanges();
    if (file.length() > 0)
        return false;
    // Cameras are handled before the class lookup, as in oslNodeOf, since their OSL code is the
    // camera translator's business.
    if (node.hasFn(MFn::kCamera))
        return TranslatorCamera::storeOslCodeChanges(node);
    const auto* oslNode = NodeVantorBase::of<OslNodeBase>(node);
    return oslNode && oslNode->storeOslCodeChanges();
}

bool editGraph(const MObject& node)
{
    auto* package = NodeVantorBase::of<PackageNodeBase>(node);
    ApiNodeGraph* graph = package ? package->childGraph() : nullptr;
    return graph && EditorWindows::openNodegraphWindow(*graph, node);
}

bool editOslCode(const MObject& node)
{
    ApiNode* oslNode = oslNodeOf(node);
    return oslNode && EditorWindows::openOslWindow(*oslNode, node);
}

} // namespace NodeActions
