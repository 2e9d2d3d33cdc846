// For tests that edit the camera "shot" during IPR and look at the engine's camera.
#pragma once

#include "support/RenderingFixture.h"

#include <vantor/ApiNode.h>

class CameraFixture : public RenderingFixture {
protected:
    static Vantor::ApiNode& target() { return engineNode("Scene target"); }

    /// The one that renders. Ends the test if there is none.
    static Vantor::ApiNode& camera()
    {
        Vantor::ApiNode* node = target().inputNode(Vantor::Pin::Camera);
        return node ? *node : throw std::runtime_error("The render target has no camera");
    }
};
