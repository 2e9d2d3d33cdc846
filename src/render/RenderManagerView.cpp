// The session's dealings with Maya's Render View: its camera, its start and end, and the marquee that the user draws.
#include "core/Mel.h"
#include "core/Report.h"
#include "render/RenderManager.h"
#include "translators/base/TranslatorBase.h"
#include "translators/camera/CameraAttributes.h"

#include <maya/MFnCamera.h>
#include <maya/MRenderView.h>
#include <vantor/ApiChangeManager.h>
#include <vantor/ApiNode.h>
#include <vantor/ApiRenderEngine.h>

#include <algorithm>
#include <optional>

using namespace Vantor;

namespace {

/// Pixels from the bottom left, both ends included.
struct Marquee {
    // Since both ends count, a side is right - left + 1 pixels long.
    unsigned left, right, bottom, top;
};

/// One that covers the whole image counts as none.
std::optional<Marquee> findMarquee(unsigned width, unsigned height)
{
    Marquee box{};
    if (!MRenderView::getRenderRegion(box.left, box.right, box.bottom, box.top))
        return {};
    // In an image 640 wide, edges of 0 and 639 give 640 pixels and so cover the width. Both
    // directions must be covered for the box to be dropped.
    if (box.right - box.left + 1 >= width && box.top - box.bottom + 1 >= height)
        return {};
    // A region alone is not enough: the marquee must also be switched on in the Render View, and a
    // query that fails counts as off.
    int isOn = 0;
    if (!runMel("renderWindowEditor -q -marquee renderView", isOn) || !isOn)
        return {};
    return box;
}

/// Starting and ending a render take the marquee away; this brings it back.
MString marqueeCommand(const Marquee& box, unsigned width, unsigned height)
{
    // Both directions are divided by the longer side, not each by its own. In an image of 640 by
    // 480, a top edge at 239 becomes 240 / 640 = 0.375.
    const auto longerSide = static_cast<float>(std::max(width, height));
    MString command = "renderWindowEditor -e -marquee";
    for (const unsigned edge : {box.top, box.left, box.bottom, box.right}) {
        command += " ";
        command += static_cast<float>(edge + 1) / longerSide;
    }
    return command + " renderView";
}

/// The engine's render region: pixels from the top left, both corners included.
struct Region {
    // Reads the engine's present state, so that callers can hand back the parts they don't mean to
    // change, such as the feather.
    Region() { ApiRenderEngine::getRenderRegion(active, min, max, feather); }

    bool active = false;
    Vec2<unsigned> min, max;
    unsigned feather = 0;
};

void switchRegionOff()
{
    if (const Region region; region.active)
        ApiRenderEngine::setRenderRegion(false, region.min, region.max, region.feather);
}

void resetCrop(const ApiNode& target)
{
    constexpr Vec2<int> noOffset{0, 0}, wholeFilm{65535, 65535};
    ApiNode* film = target.inputNode(Pin::FilmSettings);
    // A film that is already uncropped is left alone, which spares the engine a needless update.
    if (!film || (film->getPinInt2(Pin::CropOffset) == noOffset && film->getPinInt2(Pin::CropSize) == wholeFilm))
        return;
    film->setPinValue(Pin::CropOffset, noOffset, false);
    film->setPinValue(Pin::CropSize, wholeFilm, true);
    ApiChangeManager::update();
}

void renderRegion(const ApiNode& target, const Marquee& box, unsigned height)
{
    const Region region;
    // The rows are counted from the other end, so top and bottom change places. At a height of
    // 480, a box from row 240 up to row 479 becomes rows 0 to 239.
    const Vec2<unsigned> min{box.left, height - 1 - box.top}, max{box.right, height - 1 - box.bottom};
    // Setting the same region again would gain nothing, so an unchanged marquee leaves the engine
    // as it is.
    if (region.active && region.min == min && region.max == max)
        return;
    resetCrop(target);
    ApiRenderEngine::setRenderRegion(true, min, max, region.feather);
}

// The camera's callbacks take the new values to the engine.
void pickFocus(const MObject& camera, const Marquee& box, unsigned height)
{
    const int kind = MPlug(camera, CameraAttributes::m_CamTypeAttr).asShort();
    if (kind == CameraKind::Baking || kind == CameraKind::OslBaking || !RenderManager::isRenderTargetSet())
        return;

    // The middle of the marquee is picked, with its row counted from the top. For rows 100 to 200
    // at a height of 480, that is 479 - 150 = 329.
    const unsigned x = box.left + (box.right - box.left) / 2;
    const unsigned y = height - 1 - (box.bottom + (box.top - box.bottom) / 2);
    ApiRenderEngine::PickIntersection hit;
    // A pick that hits nothing keeps the camera's present focus.
    if (ApiRenderEngine::pick(x, y, true, &hit, 1) == 0)
        return;

    // The engine works in scaled units, so the depth is divided by the scene's scale to give
    // Maya's.
    const float depth = hit.depth / static_cast<float>(NodeVantorSettings::m_Settings.scaleFactor);
    MPlug focalDepth(camera, CameraAttributes::m_FocalDepthAttr);
    // Written as a negation so that a depth that is not a number is refused too. An unchanged
    // depth is not written, which keeps the camera's callbacks quiet.
    if (!(depth > 0) || depth == focalDepth.asFloat())
        return;
    // Autofocus goes off before the depth is written, so that the picked value is the one that
    // counts.
    if (MPlug autofocus(camera, CameraAttributes::m_AutofocusAttr); autofocus.asBool())
        autofocus.setBool(false);
    focalDepth.setFloat(depth);
}

} // namespace

bool RenderManager::startRenderView(const MObject& camera, unsigned width, unsigned height)
{
    MStatus status;
    const MFnCamera cameraFunctions(camera, &status);
    if (!status)
        return reportError("Vantor: Error in camera function set.");
    MDagPath path;
    if (!cameraFunctions.getPath(path))
        return reportError("Vantor: Error getting camera path.");

    // Has to be read before startRender(), which takes the marquee away.
    const std::optional<Marquee> marquee = findMarquee(width, height);
    if (!MRenderView::setCurrentCamera(path))
        return reportError("Vantor: Error occured in setCurrentCamera().");
    if (!MRenderView::startRender(width, height, true, true))
        return reportError("Vantor: Error occured in startRender().");
    if (marquee)
        runMel(marqueeCommand(*marquee, width, height));

    // endRenderView() needs this size to read and rescale the marquee, even if the next session
    // has another one. The flag is set only after all steps have succeeded, so a failed start
    // leaves nothing to end.
    m_uiRenderViewWidth = width;
    m_uiRenderViewHeight = height;
    m_bRenderViewStarted = true;
    return true;
}

void RenderManager::endRenderView()
{
    // The flag is cleared at once, so a second call, or one without a started view, does nothing.
    if (!std::exchange(m_bRenderViewStarted, false))
        return;
    const unsigned width = std::exchange(m_uiRenderViewWidth, 0);
    const unsigned height = std::exchange(m_uiRenderViewHeight, 0);
    const std::optional<Marquee> marquee = findMarquee(width, height);
    MRenderView::endRender();
    // The command waits for idle time here, whereas startRenderView() runs it directly.
    if (marquee)
        runMelOnIdle(marqueeCommand(*marquee, width, height));
}

bool RenderManager::setCamera(MDagPath& camera)
{
    if (!MRenderView::setCurrentCamera(camera))
        return reportError("Vantor: Error occurred when setting current camera.");
    // Follows the Render View's own change, so that a camera which the view refuses does not reach
    // the session.
    useCamera(camera.node());
    if (isIprActive())
        reloadSceneIfRendering();
    return true;
}

bool RenderManager::setCamera(MObject camera)
{
    MDagPath path;
    if (const MStatus status = MFnDagNode(camera).getPath(path); !status)
        return reportWarning("Vantor: Could not get camera path: ", status);
    return setCamera(path);
}

// Brings the engine's region, crop or focus in line with the marquee. It can be called repeatedly,
// since each branch leaves alone what already fits.
void RenderManager::setupRegionRender(unsigned width, unsigned height)
{
    enum { MarqueeIgnored, MarqueePicksFocus };

    if (m_bMayaBatchMode || m_RenderMode == RenderMode::None)
        return;
    const ApiNode* target = NodeVantorBase::getOutNode(NodeVantorSettings::mainInstance());
    if (!target || TranslatorBase::m_Camera.isNull())
        return;

    const int use = NodeVantorSettings::m_Settings.pickFocusMode;
    // Modes that don't use the Render View are treated as if there were no marquee, so a region
    // left over from before is removed for them.
    const bool isWanted = use != MarqueeIgnored && RenderMode::usesRenderView(m_RenderMode);
    const std::optional<Marquee> marquee = isWanted ? findMarquee(width, height) : std::nullopt;
    if (!marquee) {
        switchRegionOff();
        resetCrop(*target);
    } else if (use == MarqueePicksFocus) {
        // The marquee only marks the spot to focus on here, so no region may stay active and limit
        // the image to a part.
        switchRegionOff();
        pickFocus(TranslatorBase::m_Camera, *marquee, height);
    } else {
        renderRegion(*target, *marquee, height);
    }
}
