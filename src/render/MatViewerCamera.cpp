// The material viewer's camera: a pinhole that looks as Maya's preview camera does.
#include "render/MatViewerScene.h"

#include "core/Report.h"
#include "nodes/base/Plugs.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MFnCamera.h>
#include <vantor/ApiNode.h>

#include <cmath>
#include <numbers>

using namespace Vantor;

namespace {

// Maya gives film apertures in inches but the focal length in millimetres, so the apertures are
// converted before the two meet in fitFieldOfView.
constexpr double kMillimetresPerInch = 25.4;

Vec3<float> toFloats(const auto& value)
{
    return {static_cast<float>(value.x), static_cast<float>(value.y), static_cast<float>(value.z)};
}

MPoint toEngineSpace(MPoint point)
{
    point = point * NodeVantorSettings::m_Settings.scaleFactor;
    TranslatorBase::correctUpAxis(point);
    return point;
}

// Eye and target are scaled and turned to the engine's up axis before `matrix` is applied, so
// `matrix` has to be in engine units already. The up vector is a direction: it skips the scale,
// and is normalised because the matrix may stretch it.
bool aim(ApiNode* engineCamera, const MObject& object, const MMatrix& matrix)
{
    const MFnCamera camera(object);
    MStatus status;
    const MPoint eye = camera.eyePoint(MSpace::kObject, &status);
    if (!status)
        return reportError("Vantor: Failed to get camera eye point");
    MVector up = camera.upDirection(MSpace::kObject, &status);
    if (!status)
        return reportError("Vantor: Failed to get camera up direction");
    const MPoint target = camera.centerOfInterestPoint(MSpace::kObject, &status);
    if (!status)
        return reportError("Vantor: Failed to get camera center of interest point");

    // All three reads are done by now, so a failed one leaves the pins as they were.
    TranslatorBase::correctUpAxis(up);
    engineCamera->setPinValue(Pin::Target, toFloats(toEngineSpace(target) * matrix));
    engineCamera->setPinValue(Pin::Position, toFloats(toEngineSpace(eye) * matrix));
    engineCamera->setPinValue(Pin::Up, toFloats((up * matrix).normal()));
    return true;
}

} // namespace

ApiNode* MatViewerScene::camera() const
{
    return m_pRenderTarget && m_CameraObject.isValid() ? m_pRenderTarget->inputNode(Pin::Camera) : nullptr;
}

bool MatViewerScene::compileCamera(const MObject& object, unsigned width, unsigned height)
{
    // Stored first, because camera() answers null without a valid handle and fitFieldOfView below
    // depends on it.
    m_CameraObject = object;
    ApiNode* engineCamera = requireInput(Pin::Camera, Type::ThinLensCamera);
    if (!engineCamera || !aim(engineCamera, object, MMatrix()))
        return false;

    const MFnDependencyNode node(object);
    const auto read = [&](const char* name, auto fallback) { return Plugs::valueOr(node.findPlug(name), fallback); };
    m_dCameraScale = read("cameraScale", 1.0);
    m_iFilmFit = read("filmFit", int{MFnCamera::kHorizontalFilmFit});
    // A missing plug gives 1 / 25.4 * 25.4 = 1 mm.
    m_dHorizontalAperture = read("horizontalFilmAperture", 1 / kMillimetresPerInch) * kMillimetresPerInch;
    m_dVerticalAperture = read("verticalFilmAperture", 1 / kMillimetresPerInch) * kMillimetresPerInch;
    m_dFocalLength = read("focalLength", 35.0);
    // The height is a divisor there, so an empty size leaves the field of view alone.
    if (width > 0 && height > 0)
        fitFieldOfView(width, height);

    engineCamera->setPinValue(Pin::Aperture, 0.0f);
    engineCamera->setPinValue(Pin::Autofocus, false);
    engineCamera->evaluate();
    return requireInput(Pin::Imager, Type::Imager) != nullptr;
}

bool MatViewerScene::placeCamera(const MMatrix& matrix)
{
    // The points are read from the Maya camera again on each call, so matrices replace each other
    // and don't add up.
    return camera() && aim(camera(), m_CameraObject.object(), matrix);
}

bool MatViewerScene::fitFieldOfView(unsigned width, unsigned height)
{
    if (!camera())
        return false;

    // How wide the picture is on the film when it spans the film's height.
    const double byHeight = m_dVerticalAperture * width / height;
    double aperture = 0;
    // With apertures of 36 x 24 mm and a picture of 200 x 100, byHeight is 24 * 200 / 100 = 48.
    // Fill takes the smaller, 36, and overscan the larger, 48.
    switch (m_iFilmFit) {
    case MFnCamera::kFillFilmFit: aperture = std::min(m_dHorizontalAperture, byHeight); break;
    case MFnCamera::kHorizontalFilmFit: aperture = m_dHorizontalAperture; break;
    case MFnCamera::kVerticalFilmFit: aperture = byHeight; break;
    case MFnCamera::kOverscanFilmFit: aperture = std::max(m_dHorizontalAperture, byHeight); break;
    default: return false;
    }
    // Half the aperture over the focal length is the tangent of half the angle: 36 mm at 35 mm
    // gives 2 * atan(36 / 70), about 54.4 degrees.
    const double degrees = 2 * std::atan(aperture / (2 * m_dFocalLength)) * 180 / std::numbers::pi;
    camera()->setPinValue(Pin::Fov, static_cast<float>(degrees * m_dCameraScale));
    return true;
}
