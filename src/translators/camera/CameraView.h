// Turns Maya's film back into the view angle and lens shift of the engine's thin-lens and universal cameras.
#pragma once

#include <vantor/Values.h>

#include <optional>

class MDGContext;
struct CameraPlugs;

struct CameraView {
    /// The horizontal angle in degrees, or an orthographic camera's width in metres.
    float fov = 0;
    /// In widths and heights of the image.
    Vantor::Vec2<float> lensShift;
};

/// What a view depends on besides the camera's plugs.
struct ViewSetup {
    bool orthographic = false;
    /// Without a size the image has the film's aspect.
    int renderWidth = 0, renderHeight = 0;
    float sceneScale = 1;
};

/// Empty for a perspective camera whose film fit is none of Maya's four.
std::optional<CameraView> readCameraView(const CameraPlugs& plugs, const ViewSetup& setup, const MDGContext& context);
