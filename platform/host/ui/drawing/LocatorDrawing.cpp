// Both viewports' side of drawing a plug-in's locator.
#include "commands/Lookup.h"
#include "graph/Api.h"
#include "nodes/Selection.h"
#include "ui/DrawRegistry.h"
#include "ui/drawing/DrawLog.h"

#include <maya/MPxDrawOverride.h>
#include <maya/MPxLocatorNode.h>

using namespace MHWRender;

namespace host {
namespace {

/// Attached to the locator.
struct OverrideState {
    // Created at the first draw that finds one registered, then kept for all instances of the
    // node.
    std::unique_ptr<MPxDrawOverride> override;
    // Declared after the override, so the data is destroyed before it.
    std::map<int, std::unique_ptr<MUserData>> dataByInstance;
};

// A selected ancestor counts as much as the locator itself, and selection outranks the template
// state. The last item selected is the lead; as it is also visited last, its status wins if
// several items match.
M3dView::DisplayStatus displayStatus(const DagPath& path)
{
    M3dView::DisplayStatus status = path.isTemplated() ? M3dView::kTemplate : M3dView::kDormant;
    const std::vector<SelectionItem> selection = activeSelection();
    for (const SelectionItem& item : selection) {
        for (DagPath above = path; !above.isWorld(); above = above.parent()) {
            if (item.path == above)
                status = &item == &selection.back() ? M3dView::kLead : M3dView::kActive;
        }
    }
    return status;
}

control::Drawing drawLegacy(MPxLocatorNode& locator, const DagPath& path, M3dView::DisplayStyle style)
{
    M3dView view = M3dView::active3dView();
    // Must be set before the draw, because the plug-in may ask the view for it through
    // M3dView::displayStyle.
    service<DrawLog>().displayStyle = style;
    locator.draw(view, toMDagPath(path), style, displayStatus(path));
    control::Drawing drawing = service<DrawLog>().finish(true);
    drawing.bounds = locator.boundingBox();
    return drawing;
}

// Goes through the colon-separated classifications in order and takes the first with a registered
// override. A null result isn't remembered as final: drawOverride tries again next time.
std::unique_ptr<MPxDrawOverride> createOverride(const Node& node)
{
    const auto& overrides = service<DrawRegistry>().drawOverrides;
    for (const std::string& classification : split(node.type().classification, ':')) {
        if (const auto found = overrides.find(classification); found != overrides.end())
            return std::unique_ptr<MPxDrawOverride>(found->second.creator(toMObject(node)));
    }
    return nullptr;
}

unsigned styleMask(M3dView::DisplayStyle style)
{
    switch (style) {
    case M3dView::kBoundingBox: return MFrameContext::kBoundingBox;
    case M3dView::kFlatShaded: return MFrameContext::kFlatShaded;
    case M3dView::kGouraudShaded: return MFrameContext::kGouraudShaded;
    default: return MFrameContext::kWireFrame;
    }
}

control::Drawing drawOverride(const DagPath& instance, M3dView::DisplayStyle style)
{
    OverrideState& state = instance.node().attachments.get<OverrideState>();
    if (!state.override)
        state.override = createOverride(instance.node());
    // Without an override for the OpenGL core profile, the result is an empty Drawing and none of
    // the plug-in's drawing methods run.
    if (!state.override || !(state.override->supportedDrawAPIs() & kOpenGLCoreProfile))
        return {};

    const MDagPath path = toMDagPath(instance);
    MDagPath camera;
    M3dView::active3dView().getCamera(camera);
    const MFrameContext frame(styleMask(style));
    const MBoundingBox bounds = state.override->boundingBox(path, camera);

    std::unique_ptr<MUserData>& data = state.dataByInstance[instance.instanceNumber()];
    // The plug-in gets the data of this instance's last draw, or null. If it returns the same
    // pointer, reset must not run, as it would delete the object still in use. Another pointer is
    // taken over and the old data deleted.
    if (MUserData* prepared = state.override->prepareForDraw(path, camera, frame, data.get()); prepared != data.get())
        data.reset(prepared);
    if (MUIDrawManager manager; state.override->hasUIDrawables())
        state.override->addUIDrawables(path, manager, frame, data.get());
    // Only after addUIDrawables has read it may the data go. The next prepareForDraw then starts
    // with null.
    if (data && data->deleteAfterUse())
        data.reset();

    control::Drawing drawing = service<DrawLog>().finish(true);
    drawing.bounds = bounds;
    return drawing;
}

} // namespace

control::Drawing control::drawLocator(const std::string& name, Viewport viewport, M3dView::DisplayStyle style)
{
    const DagPath path = extendToShape(requireTarget(name)).path;
    // The world has no locator, so it is ruled out before the node is asked for. The cast gives
    // null for nodes of other kinds, which end in the same error.
    auto* locator = path.isWorld() ? nullptr : dynamic_cast<MPxLocatorNode*>(path.node().userNode());
    if (!locator)
        throw Error("'" + name + "' is no locator of a plug-in.");
    return viewport == Viewport::Legacy ? drawLegacy(*locator, path, style) : drawOverride(path, style);
}

} // namespace host

MPxDrawOverride::MPxDrawOverride(const MObject&, GeometryDrawOverrideCb callback, bool)
{
    if (callback)
        host::violation("A draw override has a draw callback, which the host cannot run.");
}

MColor MPxLocatorNode::colorRGB(M3dView::DisplayStatus status)
{
    switch (status) {
    case M3dView::kLead: return {0.263f, 1, 0.639f};
    case M3dView::kActive: return {1, 1, 1};
    case M3dView::kTemplate: return {0.47f, 0.47f, 0.47f};
    default: return {0, 0.275f, 0.098f};
    }
}

MStatus M3dView::beginGL()
{
    // A failure opens no context, so the plug-in must not call endGL after it: with no other
    // context open, that would pop an empty stack, which is a violation.
    if (host::injectedFailure("M3dView::beginGL"))
        return MS::kFailure;
    host::service<host::DrawLog>().push("GL contexts");
    return MS::kSuccess;
}

MStatus M3dView::endGL()
{
    // Needs the same name as the push in beginGL, or finish would find the stack unbalanced.
    host::service<host::DrawLog>().pop("GL contexts");
    return MS::kSuccess;
}

M3dView::DisplayStyle M3dView::displayStyle() const
{
    // Holds what drawLegacy stored last, since finish doesn't reset it.
    return host::service<host::DrawLog>().displayStyle;
}
