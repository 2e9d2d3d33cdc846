// Viewport 2.0's side of drawing a model panel through a render override.
#include "graph/Api.h"
#include "ui/ControlTree.h"
#include "ui/drawing/DrawLog.h"
#include "ui/drawing/Shaders.h"

#include <maya/MFloatPoint.h>
#include <maya/MFrameContext.h>
#include <maya/MUIDrawManager.h>

using namespace host;
using namespace MHWRender;

namespace {

// The overrides belong to the plug-ins, which must deregister them before destroying them; each
// one left at the end is reported.
struct Viewports {
    ~Viewports()
    {
        for (const auto& [name, override] : overrides)
            violation("The render override '" + name + "' was never deregistered.");
    }

    std::map<std::string, MRenderOverride*> overrides;
    DrawAPI api = kOpenGLCoreProfile;
    std::optional<MFrameContext> frame; // while a panel is drawn
};

// Reads what an operation asks for, without rendering a scene or quad. Kinds other than scene,
// quad and HUD yield just a name and a rectangle.
control::RenderOperation run(MRenderOperation& operation, const MFrameContext& frame)
{
    control::RenderOperation seen{.name = toStd(operation.name())};
    // Null means that the operation keeps the full viewport, so the rectangle stays at its
    // default.
    if (const MFloatPoint* box = operation.viewportRectangleOverride())
        seen.rectangle = {box->x, box->y, box->z, box->w};

    if (auto* scene = dynamic_cast<MSceneRender*>(&operation)) {
        seen.clearMask = scene->clearOperation().mask();
        seen.sceneFilter = scene->renderFilterOverride();
        seen.displayMode = scene->displayModeOverride();
        seen.lightMode = scene->lightModeOverride();
        seen.shader = stateOf(scene->shaderOverride());
    } else if (auto* quad = dynamic_cast<MQuadRender*>(&operation)) {
        seen.clearMask = quad->clearOperation().mask();
        seen.shader = stateOf(quad->shader());
    } else if (auto* hud = dynamic_cast<MHUDRender*>(&operation); hud && hud->hasUIDrawables()) {
        // The HUD's shapes go to the shared DrawLog rather than into this result; drawPanel
        // collects them in frame.hud at the end.
        MUIDrawManager manager;
        hud->addUIDrawables(manager, frame);
    }
    return seen;
}

} // namespace

void control::setDrawApi(DrawAPI api)
{
    // Decides which render and shader overrides are accepted, and is passed to readEffect when
    // effects are loaded.
    service<Viewports>().api = api;
}

control::PanelFrame control::drawPanel(const std::string& panel)
{
    M3dView view;
    if (!M3dView::getM3dViewFromModelPanel(toMString(panel), view))
        throw Error("'" + panel + "' is no model panel.");
    Viewports& viewports = service<Viewports>();
    const auto found = viewports.overrides.find(toStd(view.renderOverrideName()));
    // A panel without a registered override for this API gives an empty frame, and the override's
    // setup isn't called.
    if (found == viewports.overrides.end() || !(found->second->supportedDrawAPIs() & viewports.api))
        return {};

    MRenderOverride& override = *found->second;
    // Set before setup, because plug-ins may ask outputTargetSize there already.
    viewports.frame.emplace(MFrameContext::kGouraudShaded, view.portWidth(), view.portHeight());
    PanelFrame frame{.ok = !override.setup(toMString(panel)).error()};
    // A failed setup skips the operations but not the cleanup below. A null operation is passed
    // over, and the iteration goes on with the next one.
    for (bool more = frame.ok && override.startOperationIterator(); more; more = override.nextRenderOperation()) {
        if (MRenderOperation* operation = override.renderOperation())
            frame.operations.push_back(run(*operation, *viewports.frame));
    }
    // Runs while the frame still exists, so outputTargetSize works here too; resetting it first
    // would make that call fail.
    override.cleanup();
    viewports.frame.reset();
    frame.hud = service<DrawLog>().finish(frame.ok);
    return frame;
}

const MString MRenderOperation::kColorTargetName = "color";
const MString MRenderOperation::kStandardBackgroundName = "standardBackground";
const MString MRenderOperation::kStandardPresentName = "standardPresent";

DrawAPI MRenderer::drawAPI() const
{
    return service<Viewports>().api;
}

MStatus MRenderer::outputTargetSize(unsigned& width, unsigned& height) const
{
    const std::optional<MFrameContext>& frame = service<Viewports>().frame;
    int x = 0, y = 0, columns = 0, rows = 0;
    // Fails outside drawPanel, when there is no frame, and then leaves width and height as they
    // were.
    if (!frame || !frame->getViewportDimensions(x, y, columns, rows))
        return MS::kFailure;
    width = columns;
    height = rows;
    return MS::kSuccess;
}

MStatus MRenderer::registerOverride(const MRenderOverride* override)
{
    if (!override || injectedFailure("MRenderer::registerOverride"))
        return MS::kFailure;
    auto& overrides = service<Viewports>().overrides;
    // emplace doesn't replace, so a second override with a taken name is refused and the first
    // stays. The const is cast away because drawPanel calls methods such as setup that change the
    // override.
    const bool added = overrides.emplace(toStd(override->name()), const_cast<MRenderOverride*>(override)).second;
    return added ? MS::kSuccess : MS::kFailure;
}

MStatus MRenderer::deregisterOverride(const MRenderOverride* override)
{
    // Matches the pointer rather than the name, so one override can't remove another that is named
    // alike.
    const auto isIt = [&](const auto& entry) { return entry.second == override; };
    return std::erase_if(service<Viewports>().overrides, isIt) > 0 ? MS::kSuccess : MS::kFailure;
}
