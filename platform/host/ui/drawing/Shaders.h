// What the viewport's drawing needs to know of its shaders.
#pragma once

#include <control/Viewport.h>
#include <maya/MShaderManager.h>

namespace host {

/// Reads the parameters and one technique out of an effect. Nothing if it has no such technique or is ill-formed.
std::optional<MHWRender::MShaderInstance::Declarations>
readEffect(const std::string& text, const std::string& technique, MHWRender::DrawAPI api);

/// Nothing for null.
std::optional<control::ShaderState> stateOf(const MHWRender::MShaderInstance* shader);
/// Null while none is bound.
const MHWRender::MShaderInstance* boundShader();

} // namespace host
