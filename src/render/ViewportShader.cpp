/*
 * Fetches shaders from Maya's shader manager and hands them back to it when their ShaderPtr dies,
 * looking the manager up anew each time because there may be no renderer.
 */
#include "render/ViewportShader.h"

#include "core/Resources.h"

#include <maya/MViewport2Renderer.h>

using namespace MHWRender;

namespace {

const MShaderManager* shaderManager()
{
    const MRenderer* renderer = MRenderer::theRenderer(true);
    return renderer ? renderer->getShaderManager() : nullptr;
}

} // namespace

void ReleaseShader::operator()(MShaderInstance* shader) const
{
    if (const MShaderManager* manager = shaderManager())
        manager->releaseShader(shader);
}

ShaderPtr stockShader(MShaderManager::MStockShader shader)
{
    const MShaderManager* manager = shaderManager();
    return ShaderPtr(manager ? manager->getStockShader(shader) : nullptr);
}

ShaderPtr effectShader(const char* fileName)
{
    const MShaderManager* manager = shaderManager();
    if (!manager)
        return nullptr;
    const std::string_view text = resourceText(fileName);
    // The text is passed with its length, so it needs no terminating null.
    return ShaderPtr(manager->getEffectsBufferShader(text.data(), text.size(), "Main", nullptr, 0, true));
}
