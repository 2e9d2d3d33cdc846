// Owns a shader of Viewport 2.0's shader manager.
#pragma once

#include <maya/MShaderManager.h>

#include <memory>

struct ReleaseShader {
    void operator()(MHWRender::MShaderInstance* shader) const;
};
using ShaderPtr = std::unique_ptr<MHWRender::MShaderInstance, ReleaseShader>;

// Both give null when there is no Viewport 2.0.
ShaderPtr stockShader(MHWRender::MShaderManager::MStockShader shader);
/// The technique "Main" of an embedded effect file.
ShaderPtr effectShader(const char* fileName);
