/*
 * Turns a camera node into a Camera, whatever its type. The lens is chosen first from the node's
 * type and mode, and the other pins are then copied into one struct that serves all lenses. The
 * field of view comes last, because the lens decides which pins hold it. Position, target and up
 * are read over the shutter, the rest only at the node's own time.
 */
#include "render/read/RenderTarget.h"

namespace engine::render {
namespace {

using Lens = Camera::Lens;

/// The values of `Pin::PanoramaMode`; those that follow are the single faces of the cube.
enum PanoramaMode { Spherical, Cylindrical, CubeMap, FirstCubeFace };

/// The aperture pin gives a radius in centimetres, and the scene is in metres.
constexpr float metresPerApertureUnit = 0.01f;

Lens lensOf(const NodeView& in)
{
    if (in.type() == Type::ThinLensCamera)
        return in.flag(Pin::Orthographic) ? Lens::Orthographic : Lens::Perspective;
    if (in.type() == Type::PanoramicCamera) {
        constexpr Lens lenses[] = {Lens::Spherical, Lens::Cylindrical, Lens::CubeMap, Lens::CubeFace};
        // The clamp lets all single faces share the last entry, so a mode of 5 gives
        // Lens::CubeFace, and a negative mode gives Lens::Spherical.
        return lenses[std::clamp<int>(in.integer(Pin::PanoramaMode), Spherical, FirstCubeFace)];
    }
    switch (in.type() == Type::UniversalCamera ? in.integer(Pin::Mode) : 0) {
    case Vantor::CameraMode::ThinLens: return Lens::Perspective;
    case Vantor::CameraMode::Orthographic: return Lens::Orthographic;
    case Vantor::CameraMode::Equirectangular: return Lens::Spherical;
    case Vantor::CameraMode::CubeMap: return Lens::CubeMap;
    case Vantor::CameraMode::Fisheye: in.noteFallbackIfUsed({Pin::Mode}); return Lens::Perspective;
    default: in.noteFallback(); return Lens::Perspective;
    }
}

} // namespace

Camera readCamera(const NodeView& in)
{
    in.noteFallbackIfUsed({Pin::Distortion, Pin::PerspectiveCorrection, Pin::StereoOutput, Pin::UseDistortionTexture,
                           Pin::SphericalDistortion, Pin::BarrelDistortion, Pin::SplitFocusDiopter});
    const auto moving = [&](Vantor::PinId pin) {
        return in.overShutter([=](const NodeView& then) { return then.vector(pin); });
    };
    // A panorama mode of 5 gives cube face 5 - 3 = 2, and modes below FirstCubeFace give face 0. A
    // node without a pixel aspect pin gets square pixels.
    Camera camera{.position = moving(Pin::Position),
                  .target = moving(Pin::Target),
                  .up = moving(Pin::Up),
                  .upright = in.flag(Pin::KeepUpright),
                  .lens = lensOf(in),
                  .orthographicWidth = in.number(Pin::OrthographicWidth),
                  .cubeFace = std::max<int>(in.integer(Pin::PanoramaMode), FirstCubeFace) - FirstCubeFace,
                  .shift = {in.vector(Pin::LensShift).x, in.vector(Pin::LensShift).y},
                  .pixelAspect = in.has(Pin::PixelAspect) ? in.number(Pin::PixelAspect) : 1,
                  .nearClip = in.number(Pin::NearClip),
                  .farClip = in.number(Pin::FarClip),
                  .apertureRadius = in.number(Pin::Aperture) * metresPerApertureUnit,
                  .focalDepth = in.number(Pin::FocalDepth),
                  .autofocus = in.flag(Pin::Autofocus)};
    // Perspective sets only the horizontal angle, and without a Pin::Fov it keeps the default of
    // Camera. The limit stays below 180 degrees, where the tangent of half the angle has no finite
    // value.
    if (camera.lens != Lens::Perspective)
        camera.fieldOfView = {radians(in.number(Pin::FovX)), radians(in.number(Pin::FovY))};
    else if (in.has(Pin::Fov))
        camera.fieldOfView.x = radians(std::min(in.number(Pin::Fov), 179.9f));
    return camera;
}

} // namespace engine::render
