// How large a viewport's render is, and where in the viewport it goes.
#pragma once

#include "render/RenderManager.h"

#include <optional>

struct ViewportFit {
    /// Along one axis.
    struct Span {
        int pixels;
        float offset = 0, scale = 1; // shares of the viewport
    };

    /// Fills the viewport, or the camera's film gate if it shows that or its resolution gate. A camera without a gate
    /// loses its overscan, which the render would not show. Nothing if the camera can't be rendered in a viewport.
    static std::optional<ViewportFit> of(const MObject& camera, RenderManager::Size viewport);

    /// Renders fewer pixels into the same place. From 100 on, nothing changes.
    void reduceTo(int percent);

    Span x, y;
    bool isGate = false;
};
