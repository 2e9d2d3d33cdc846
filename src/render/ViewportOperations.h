// The operations from which ViewportRenderOverride puts a frame together.
#pragma once

#include "render/ViewportShader.h"

#include <maya/MFloatPoint.h>
#include <maya/MViewport2Renderer.h>

#include <vector>

/// Has Maya draw some of the scene.
class ViewportSceneRender : public MHWRender::MSceneRender {
public:
    /// The shaded items, whose depth hides Maya's own items behind them; and those items, such as grid and locators.
    enum RenderMode { Depth, NonShaded };

    ViewportSceneRender(const MString& name, RenderMode mode);

    /// Around a film gate the shaded items stay in sight, so the depth pass then draws them as they are.
    void setFilmGateMode(bool isOn) { m_bFilmGateMode = isOn; }

    MSceneFilterOption renderFilterOverride() override;
    const MHWRender::MShaderInstance* shaderOverride() override;
    MDisplayMode displayModeOverride() override { return kShaded; }
    MLightingMode lightModeOverride() override;
    MHWRender::MClearOperation& clearOperation() override;

private:
    bool drawsDepthOnly() const { return m_RenderMode == Depth && !m_bFilmGateMode; }

    RenderMode m_RenderMode;
    bool m_bFilmGateMode = false;
    ShaderPtr m_pShader;
};

/// Draws the engine's image.
class ViewportQuadRender : public MHWRender::MQuadRender {
public:
    explicit ViewportQuadRender(const MString& name);

    void setTexture(MHWRender::MTexture* texture);
    /// x, y, width and height, as shares of the viewport.
    void setFitRectangle(const MFloatPoint& rectangle) { m_FitRectangle = rectangle; }

    const MFloatPoint* viewportRectangleOverride() override;
    const MHWRender::MShaderInstance* shader() override;
    MHWRender::MClearOperation& clearOperation() override;

private:
    ShaderPtr m_pShader;
    MHWRender::MTextureAssignment m_Texture;
    bool m_bTextureChanged = false;
    MFloatPoint m_FitRectangle{0, 0, 1, 1};
};

/// Adds the render statistics to Maya's heads-up display.
class ViewportHudRender : public MHWRender::MHUDRender {
public:
    explicit ViewportHudRender(const MString& name) { mName = name; }

    void setLines(std::vector<MString> lines) { m_aLines = std::move(lines); }

    bool hasUIDrawables() const override { return !m_aLines.empty(); }
    void addUIDrawables(MHWRender::MUIDrawManager& drawManager, const MHWRender::MFrameContext& frame) override;

private:
    std::vector<MString> m_aLines;
};
