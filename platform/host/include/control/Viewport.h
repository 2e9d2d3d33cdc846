// Drives render overrides and shader overrides as Viewport 2.0 would, and shows what they handed to it.
#pragma once

#include <control/Drawing.h>
#include <maya/MViewport2Renderer.h>

#include <map>
#include <optional>

namespace host::control {

/// OpenGL's core profile until it is set.
void setDrawApi(MHWRender::DrawAPI api);

/// RGBA bytes.
struct TextureState {
    std::string name;
    unsigned width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

/// A shader with the parameters that it declares.
struct ShaderState {
    std::string source; // "solid", "blinn", "solidTexture", or the text of an effect
    std::map<std::string, std::vector<float>> numbers;
    std::map<std::string, TextureState> textures;
};

struct RenderOperation {
    std::string name;
    std::array<float, 4> rectangle{0, 0, 1, 1};
    std::optional<ShaderState> shader;
    unsigned clearMask = 0;
    unsigned sceneFilter = 0;
    int displayMode = 0, lightMode = 0;
};

struct PanelFrame {
    /// False if the panel has no render override, or its setup failed.
    bool ok = false;
    std::vector<RenderOperation> operations;
    Drawing hud;
};

/// Draws one frame of a model panel, at the size of its control. The host never does so by itself: see
/// takeViewRefreshes().
PanelFrame drawPanel(const std::string& panel);

struct MaterialPass {
    std::vector<std::string> semantics{"colorPass"}; // or "depthPass", "normalDepthPass"
    bool hasShaderOverride = false;
    bool multiDraw = false; // where the shader override supports it
};

struct MaterialFrame {
    std::string key;
    /// The shader that drew the object; none if the override left the pass to Maya.
    std::optional<ShaderState> textured;
    std::optional<ShaderState> untextured;
    Drawing drawing;
};

/// Draws an object with the shader override of a material, which is first made or brought up to date.
MaterialFrame drawMaterial(const std::string& material, const MaterialPass& pass = {});

} // namespace host::control
