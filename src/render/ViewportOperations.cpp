/*
 * Supplies the passes that draw the engine's image together with Maya's own items. The depth pass
 * lays down the depth of the shaded items, the quad then clears colour alone and draws the image,
 * and the pass for UI items clears nothing, so image and depth survive beneath it. The heads-up
 * pass adds its text lines on top. The setters must run before Maya asks for a frame's operations,
 * since the overrides read what they stored.
 */
#include "render/ViewportOperations.h"

#include <maya/MFrameContext.h>
#include <maya/MUIDrawManager.h>

#include <algorithm>

using namespace MHWRender;

namespace {

MClearOperation& plainClear(MClearOperation& operation, unsigned mask)
{
    operation.setClearGradient(false);
    operation.setMask(mask);
    return operation;
}

} // namespace

ViewportSceneRender::ViewportSceneRender(const MString& name, RenderMode mode)
    : MSceneRender(name), m_RenderMode(mode),
      m_pShader(mode == Depth ? stockShader(MShaderManager::k3dSolidShader) : nullptr)
{
}

MSceneRender::MSceneFilterOption ViewportSceneRender::renderFilterOverride()
{
    return m_RenderMode == Depth ? kRenderShadedItems : kRenderUIItems;
}

// Without the stock shader this falls back to Maya's own shading. lightModeOverride() tests the
// same condition, so that shader and light agree.
const MShaderInstance* ViewportSceneRender::shaderOverride()
{
    return drawsDepthOnly() && m_pShader ? m_pShader.get() : MSceneRender::shaderOverride();
}

MSceneRender::MLightingMode ViewportSceneRender::lightModeOverride()
{
    return drawsDepthOnly() && m_pShader ? kAmbientLight : MSceneRender::lightModeOverride();
}

MClearOperation& ViewportSceneRender::clearOperation()
{
    return plainClear(mClearOperation, drawsDepthOnly() ? MClearOperation::kClearDepth : MClearOperation::kClearNone);
}

ViewportQuadRender::ViewportQuadRender(const MString& name)
    : MQuadRender(name), m_pShader(stockShader(MShaderManager::k3dSolidTextureShader))
{
    mInputTargetNames.append(kColorTargetName);
}

void ViewportQuadRender::setTexture(MTexture* texture)
{
    m_Texture.texture = texture;
    m_bTextureChanged = true;
}

const MFloatPoint* ViewportQuadRender::viewportRectangleOverride()
{
    const MFloatPoint& box = m_FitRectangle;
    return box.x == 0 && box.y == 0 && box.z == 1 && box.w == 1 ? nullptr : &box;
}

// The texture is bound here, not in setTexture(). If that fails the flag stays set, so the next
// call tries again.
const MShaderInstance* ViewportQuadRender::shader()
{
    if (!m_pShader || (m_bTextureChanged && !m_pShader->setParameter("map", m_Texture)))
        return nullptr;
    m_bTextureChanged = false;
    return m_pShader.get();
}

MClearOperation& ViewportQuadRender::clearOperation()
{
    return plainClear(mClearOperation, MClearOperation::kClearColor);
}

void ViewportHudRender::addUIDrawables(MUIDrawManager& drawManager, const MFrameContext& frame)
{
    constexpr int fontSize = 9, lineHeight = 16;
    int x = 0, y = 0, width = 0, height = 0;
    // The empty test must come first, as std::ranges::max needs at least one element.
    if (!m_aLines.empty() && frame.getViewportDimensions(x, y, width, height)) {
        const int longest = static_cast<int>(std::ranges::max(m_aLines, {}, &MString::length).length());
        // A longest line of 40 letters gives 9 * 40 / 2 + 18 = 198, capped at the viewport's width
        // plus 2.
        const int boxSize[] = {std::min(fontSize * longest / 2 + 2 * fontSize, width + 2), lineHeight};
        const MColor boxColor(0, 0, 0, 0.35f);

        drawManager.beginDrawable(MUIDrawManager::kNonSelectable);
        drawManager.setFontSize(fontSize);
        drawManager.setColor(MColor(1, 1, 1, 1));
        MPoint position(50, 20);
        for (const MString& line : m_aLines) {
            drawManager.text(position, line, MUIDrawManager::kLeft, boxSize, &boxColor);
            position.y += lineHeight;
        }
        drawManager.endDrawable();
    }
    MHUDRender::addUIDrawables(drawManager, frame);
}
