// The conversion of older scenes' cameras.
#include "translators/versions/ConversionSteps.h"

#include "core/Report.h"
#include "core/SceneNodes.h"
#include "nodes/base/Plugs.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MFnCamera.h>

namespace {

using SceneNodes::plug;

SceneNodes::List cameras()
{
    return SceneNodes::inHierarchy(MFn::kCamera);
}

void reportCameraWrite(const MStatus& status, const char* attribute, const MObject& camera)
{
    Conversion::reportWrite(status, attribute, "camera " + inQuotes(Conversion::cameraName(camera)));
}

/// The old shift is a share of the rendered image. Along the axis that the film does not fit, that is not the film.
void shiftFilm(const MObject& camera, float renderAspect)
{
    const MPlug shiftX = plug(camera, "vntLensShiftX");
    const short fit = plug(camera, "filmFit").asShort();
    // A camera without the old attribute is left as it is, and so is one whose fit lies beyond the
    // four known modes.
    if (shiftX.isNull() || fit > MFnCamera::kOverscanFilmFit)
        return;

    const float width = plug(camera, "horizontalFilmAperture").asFloat();
    const float height = plug(camera, "verticalFilmAperture").asFloat();
    const float filmAspect = width / height;
    const bool imageIsWider = renderAspect > filmAspect;
    // Fill matches the widths when the image is wider than the film, overscan when it is not. With
    // a film aspect of 1.5 and a render aspect of 2, fill fits the width and overscan the height.
    const bool fitsWidth = fit == MFnCamera::kHorizontalFilmFit ||
                           fit == (imageIsWider ? MFnCamera::kFillFilmFit : MFnCamera::kOverscanFilmFit);

    // With a film of 1.5 by 1, a render aspect of 2 and the height fitted, the image is 2 wide. A
    // shift of 0.1 becomes 1.5 * 0.1 / 0.75 = 0.2.
    if (const float x = shiftX.asFloat(); x != 0)
        plug(camera, "horizontalFilmOffset").setFloat(width * x / (fitsWidth ? 1 : filmAspect / renderAspect));
    // With the same film and the width fitted, the image is 0.75 high, and a shift of 0.1 becomes
    // about 0.075.
    if (const float y = Plugs::valueOr(plug(camera, "vntLensShiftY"), 0.f); y != 0)
        plug(camera, "verticalFilmOffset").setFloat(height * y / (fitsWidth ? renderAspect / filmAspect : 1));
}

} // namespace

void Conversion::foldFStopAndIsoIntoExposure()
{
    for (const MObject& camera : cameras()) {
        MPlug exposure = plug(camera, "vntExposure");
        float fStop = 0, iso = 0, old = 0;
        // All three values must be readable, or the camera keeps its exposure. An ISO of 100, an
        // f-stop of 4 and an old exposure of 1 give about 0.289. The result replaces its own
        // input, so a second run would scale it again.
        if (plug(camera, "vntFStop").getValue(fStop) && plug(camera, "vntISO").getValue(iso) && exposure.getValue(old))
            reportCameraWrite(exposure.setFloat(iso * (old / (fStop * fStop)) * 0.1f * 118 / 255), "vntExposure",
                              camera);
    }
}

// The mode's first value used to mean "off", which the output says now.
void Conversion::renumberStereoModes()
{
    constexpr short oldOff = 0, offAxis = 1, disabled = 0;
    for (const MObject& camera : cameras()) {
        MPlug mode = plug(camera, "vntStereo"), output = plug(camera, "vntStereoOut");
        // A mode that can't be read counts as off-axis, so that camera is skipped. Converted
        // cameras are skipped as well, as their mode is no longer 0.
        if (output.isNull() || Plugs::valueOr(mode, offAxis) != oldOff)
            continue;
        reportCameraWrite(mode.setShort(offAxis), "vntStereo", camera);
        reportCameraWrite(output.setShort(disabled), "vntStereoOut", camera);
    }
}

void Conversion::moveClipDepthToNearClipPlane()
{
    for (const MObject& camera : cameras())
        copyValue(plug(camera, "vntNearClipDepth"), plug(camera, "nearClipPlane"));
}

void Conversion::turnLensShiftIntoFilmOffset()
{
    const MFnDependencyNode& resolution = TranslatorBase::m_RenderResolutionSettings;
    int width = 0, height = 0;
    // Without both numbers there is no render aspect, and no camera is touched.
    if (!resolution.findPlug("width").getValue(width) || !resolution.findPlug("height").getValue(height))
        return;
    // The casts keep the fraction: 1920 by 1080 gives about 1.78, where whole numbers would give
    // 1.
    for (const MObject& camera : cameras())
        shiftFilm(camera, float(width) / float(height));
}
