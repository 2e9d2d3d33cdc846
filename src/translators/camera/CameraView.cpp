/*
 * Computes a camera's field of view and lens shift at one moment from its film back, zoom, pan and
 * scale plugs. readCameraView() first settles whether pan and zoom count, then combines zoom,
 * pre-scale and post-scale into one factor and reads the film back. Shifts are collected as shares
 * of the film, and FilmBack converts them to shares of the image as the last step. Plugs are read
 * in the caller's context, and a plug that can't be read gets a neutral value such as 1 for a
 * scale or 0 for an offset.
 */
#include "translators/camera/CameraView.h"

#include "core/Mel.h"
#include "nodes/base/Plugs.h"
#include "render/RenderManager.h"
#include "translators/camera/CameraPlugs.h"

#include <maya/M3dView.h>
#include <maya/MFnCamera.h>

#include <cmath>
#include <numbers>

using Plugs::valueOr;

namespace {

constexpr double kMillimetresPerInch = 25.4;

/// The film's size in inches, and how the image is fitted to it.
struct FilmBack {
    double width, height;
    double renderAspect;
    short fit;

    double aspect() const { return width / height; }
    bool hasValidFit() const { return fit >= MFnCamera::kFillFilmFit && fit <= MFnCamera::kOverscanFilmFit; }

    /// Whether the image spans the film's width, and not its height.
    bool fitsWidth() const
    {
        // With a film aspect of 1.5 and an image aspect of 1.78, Fill spans the film's width and
        // Overscan its height. For a narrower image the two swap.
        const bool imageIsWider = renderAspect > aspect();
        return fit == MFnCamera::kHorizontalFilmFit ||
               fit == (imageIsWider ? MFnCamera::kFillFilmFit : MFnCamera::kOverscanFilmFit);
    }

    // On a film of 36 by 24 with an image aspect of 2, a horizontal fit gives 36 and a vertical
    // one 24 * 2 = 48.
    double imageWidth() const { return fitsWidth() ? width : height * renderAspect; }

    /// From widths and heights of the film to those of the image.
    Vantor::Vec2<float> toImageUnits(Vantor::Vec2<float> shift) const
    {
        // Only an orthographic camera gets here with an unknown fit, since readCameraView() has
        // already given up on a perspective one.
        if (!hasValidFit())
            return {};
        // The fitted side is as long on the image as on the film, so only the other one is
        // converted. With a film aspect of 1.5 and an image aspect of 3, the image is half as high
        // as the film, and a vertical shift of 0.1 becomes 0.2.
        if (fitsWidth())
            shift.y *= static_cast<float>(renderAspect / aspect());
        else
            shift.x *= static_cast<float>(aspect() / renderAspect);
        return shift;
    }
};

FilmBack readFilmBack(const CameraPlugs& plugs, const ViewSetup& setup, const MDGContext& context)
{
    const double width = valueOr(plugs.m_HorizontalFilmAperturePlug, 1.0, context);
    const double height = valueOr(plugs.m_VerticalFilmAperturePlug, 1.0, context);
    const bool hasSize = setup.renderWidth > 0 && setup.renderHeight > 0;
    return {width, height, hasSize ? static_cast<double>(setup.renderWidth) / setup.renderHeight : width / height,
            valueOr<short>(plugs.m_FilmFitPlug, MFnCamera::kHorizontalFilmFit, context)};
}

bool ignoresPanZoom(const M3dView& view)
{
    int x = 0, y = 0, ignores = 0;
    // A view that another renderer draws, or that has no screen position, has no say.
    if (view.renderOverrideName() != "VantorRender" || !view.getScreenPosition(x, y))
        return false;
    const MString script = MString("string $panel = `getPanel -atPosition ") + x + " " + y + "`;" +
                           "string $currentEditor;"
                           "if(size($panel)) $currentEditor = `modelPanel -q -modelEditor $panel`;"
                           "modelEditor -q -ignorePanZoom $currentEditor;";
    // A failed query counts as not ignoring, so pan and zoom stay on.
    return runMel(script, ignores) && ignores != 0;
}

bool viewportIgnoresPanZoom()
{
    if (!RenderManager::isViewportActive())
        return false;
    // One view that ignores pan and zoom is enough to switch them off for the translation.
    for (unsigned i = 0; i < M3dView::numberOf3dViews(); ++i) {
        M3dView view;
        if (M3dView::get3dView(i, view) && ignoresPanZoom(view))
            return true;
    }
    return false;
}

bool rendersPanZoom(const CameraPlugs& plugs, const MDGContext& context)
{
    // The viewport is asked last, so its MEL queries run only when both plugs are on.
    return valueOr(plugs.m_PanZoomEnabledPlug, false, context) && valueOr(plugs.m_RenderPanZoomPlug, false, context) &&
           !viewportIgnoresPanZoom();
}

/// Above 1, more of the scene is seen.
float getCameraZoom(const CameraPlugs& plugs, bool panZoom, const MDGContext& context)
{
    const float zoom = panZoom ? valueOr(plugs.m_ZoomPlug, 1.0f, context) : 1.0f;
    // The scales divide because they magnify: a zoom of 1 with a pre-scale of 2 gives 0.5, which
    // shows half as much.
    return zoom / valueOr(plugs.m_PreScalePlug, 1.0f, context) / valueOr(plugs.m_PostScalePlug, 1.0f, context);
}

/// The plug's value as a share of `length`.
float shareOf(const MPlug& plug, double length, const MDGContext& context)
{
    const auto divisor = static_cast<float>(length);
    return divisor > 0 ? valueOr(plug, 0.0f, context) / divisor : 0;
}

} // namespace

std::optional<CameraView> readCameraView(const CameraPlugs& plugs, const ViewSetup& setup, const MDGContext& context)
{
    const bool panZoom = rendersPanZoom(plugs, context);
    const float zoom = getCameraZoom(plugs, panZoom, context);
    const double cameraScale = valueOr(plugs.m_CameraScalePlug, 1.0, context);
    const FilmBack film = readFilmBack(plugs, setup, context);

    float fov = 1;
    Vantor::Vec2<float> shift;
    if (setup.orthographic) {
        // An orthographic width of 30 at a scene scale of 0.01 gives 0.3 metres. If the plug can't
        // be read, the width stays 1.
        if (float width = 0; plugs.m_OrthographicWidthPlug.getValue(width, context))
            fov = static_cast<float>(cameraScale) * (setup.sceneScale * width) * zoom;
    } else {
        if (!film.hasValidFit())
            return std::nullopt;
        const double focalLength = valueOr(plugs.m_FocalLengthPlug, 35.0, context);
        // The aperture is in inches and the focal length in millimetres. A width of 1.417 inches
        // is 36 mm, so at 35 mm and zoom 1 the half angle is atan(36 / 70), or 27.2 degrees, and
        // the full angle 54.4. Zoom acts as a shorter focal length.
        const double halfAngle = std::atan(film.imageWidth() * kMillimetresPerInch / (2 * focalLength / zoom));
        // Unlike in Maya's viewport, the camera scale multiplies the angle itself.
        fov = static_cast<float>(cameraScale * (2 * halfAngle * 180 / std::numbers::pi));
        shift = {shareOf(plugs.m_HorizontalFilmOffsetPlug, film.width, context),
                 shareOf(plugs.m_VerticalFilmOffsetPlug, film.height, context)};
    }

    if (panZoom) {
        // An orthographic image has its own width to measure the horizontal pan by, and that width
        // already contains the zoom.
        shift.x += shareOf(plugs.m_HorizontalPanPlug, setup.orthographic && fov > 0 ? fov : film.width, context);
        shift.y += shareOf(plugs.m_VerticalPanPlug, film.height, context);
        // The zoomed image covers `zoom` times as much film, so the same shift is a smaller share
        // of it: 0.1 at zoom 2 becomes 0.05. This applies to the film offsets as well as the pan.
        if (!setup.orthographic)
            shift = {shift.x / zoom, shift.y / zoom};
    }
    return CameraView{fov, film.toImageUnits(shift)};
}
