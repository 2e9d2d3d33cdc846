/*
 * Turns a camera and a viewport size into the pixels to render and the share of the viewport they
 * cover. ViewportFit::of() reads the camera's plugs and gives the whole viewport, or hands over to
 * fitGate(), which sizes the gate by the camera's film fit and has centred() place each axis. A
 * caller applies reduceTo() afterwards, as it changes the pixels but not the place.
 */
#include "render/ViewportFit.h"

#include "core/Numbers.h"
#include "translators/camera/CameraAttributes.h"

#include <maya/MFnCamera.h>
#include <maya/MPlug.h>

#include <cmath>

namespace {

template <class T>
bool read(const MFnDependencyNode& camera, const char* name, T& value)
{
    const MPlug plug = camera.findPlug(name);
    return !plug.isNull() && plug.getValue(value);
}

float rounded(float value)
{
    return std::floor(value + 0.5f);
}

/// Centres a gate of that length, and cuts off what lies outside the viewport.
ViewportFit::Span centred(float gate, float viewport)
{
    // A gate of 753 in a viewport of 1000 gives scale 0.753 and offset 0.1235; one of 1001 gives
    // the plain 1000 pixels.
    const float scale = gate / viewport;
    if (scale > 1)
        return {saturatingInt(viewport)};
    return {saturatingInt(gate), (1 - scale) / 2, scale};
}

std::optional<ViewportFit> fitGate(const MFnDependencyNode& camera, float width, float height, float overscan)
{
    short filmFit = 0;
    float filmWidth = 0, filmHeight = 0;
    const RenderManager::Size resolution = RenderManager::getRenderSizeFromSettings();
    if (!read(camera, "filmFit", filmFit) || !read(camera, "horizontalFilmAperture", filmWidth) ||
        !read(camera, "verticalFilmAperture", filmHeight) || resolution.width <= 0 || resolution.height <= 0)
        return {};

    const float renderAspect = static_cast<float>(resolution.width) / static_cast<float>(resolution.height);
    float aspect = filmWidth / filmHeight;
    bool followsWidth = false;
    switch (filmFit) {
    case MFnCamera::kFillFilmFit: followsWidth = width / height > aspect; break;
    case MFnCamera::kOverscanFilmFit: followsWidth = width / height <= aspect; break;
    case MFnCamera::kVerticalFilmFit: aspect = std::max(aspect, renderAspect); break;
    case MFnCamera::kHorizontalFilmFit:
        aspect = std::min(aspect, renderAspect);
        followsWidth = true;
        break;
    default: return {};
    }

    // The leading side takes the viewport's length over the overscan, and the other follows by
    // aspect. With overscan fit, film aspect 1.5, a viewport of 1000 x 500 and overscan 1, the
    // height leads with 501 and the width is rounded(751.5) + 1 = 753.
    const float leading = rounded((followsWidth ? width : height) / overscan) + 1;
    const float gateWidth = followsWidth ? leading : rounded(aspect * leading) + 1;
    const float gateHeight = followsWidth ? rounded(leading / aspect) + 1 : leading;
    return ViewportFit{centred(gateWidth, width), centred(gateHeight, height), true};
}

} // namespace

std::optional<ViewportFit> ViewportFit::of(const MObject& cameraShape, RenderManager::Size viewport)
{
    if (MPlug(cameraShape, CameraAttributes::m_CamTypeAttr).asShort() == CameraKind::Osl)
        return {};

    const MFnDependencyNode camera(cameraShape);
    bool showsFilmGate = false, showsResolution = false;
    float overscan = 1;
    if (!read(camera, "displayFilmGate", showsFilmGate) || !read(camera, "displayResolution", showsResolution) ||
        !read(camera, "overscan", overscan) || overscan < 1)
        return {};

    if (showsFilmGate || showsResolution)
        return fitGate(camera, static_cast<float>(viewport.width), static_cast<float>(viewport.height), overscan);
    // This writes to the camera in the user's scene, not to a copy.
    if (overscan != 1)
        camera.findPlug("overscan").setDouble(1);
    return ViewportFit{{viewport.width}, {viewport.height}};
}

void ViewportFit::reduceTo(int percent)
{
    if (percent >= 100)
        return;
    // Offset and scale stay, so 1000 pixels at 25 percent become 250, stretched over the same
    // share.
    for (Span* span : {&x, &y})
        span->pixels = saturatingInt(rounded(static_cast<float>(span->pixels) / 100 * static_cast<float>(percent)));
}
