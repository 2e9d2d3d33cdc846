// The rendering fixture's scene in a viewport: modelPanel4 is 32 x 24, looks through "shot" and has chosen the engine.
#pragma once

#include "support/RenderingFixture.h"

#include <control/RenderControl.h>
#include <control/Ui.h>
#include <control/Viewport.h>
#include <vantor/ApiRenderEngine.h>

/// From RGBA bytes whose top row comes first.
inline Picture pictureOf(const unsigned char* bytes, unsigned width, unsigned height)
{
    Picture picture{width, height, {}};
    for (unsigned y = height; y-- > 0;) {
        for (const unsigned char* pixel = bytes + 4 * y * width; pixel < bytes + 4 * (y + 1) * width; pixel += 4)
            picture.pixels.push_back({pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f});
    }
    return picture;
}

/// The texture in a shader's parameter "map".
inline Picture mapOf(const std::optional<host::control::ShaderState>& shader)
{
    const host::control::TextureState& texture = shader.value().textures.at("map");
    return pictureOf(texture.pixels.data(), texture.width, texture.height);
}

class ViewportFixture : public RenderingFixture {
protected:
    using PanelFrame = host::control::PanelFrame;

    void SetUp() override
    {
        RenderingFixture::SetUp();
        mel("setAttr vantorSettings.SceneSpecificSettings 1; control -edit -width 32 -height 24 modelPanel4;"
            "modelEditor -edit -camera shot -rendererOverrideName VantorRender modelPanel4");
    }

    static PanelFrame draw() { return host::control::drawPanel("modelPanel4"); }

    /// Draws the frame that takes in the latest edits, and another when the render has finished.
    static PanelFrame finishedFrame()
    {
        host::control::pumpIdle();
        draw();
        host::control::pumpIdle();
        EXPECT_TRUE(engine::control::waitForRender());
        host::control::pumpIdle();
        return draw();
    }

    static const host::control::RenderOperation& blitOf(const PanelFrame& frame)
    {
        return frame.operations.at(frame.operations.size() - 4);
    }
    static Picture viewportPicture() { return mapOf(blitOf(finishedFrame()).shader); }

    /// The name of what the engine renders.
    static std::string target()
    {
        const Vantor::ApiNode* node = Vantor::ApiRenderEngine::getRenderTargetNode();
        return node ? node->name() : "none";
    }
};
