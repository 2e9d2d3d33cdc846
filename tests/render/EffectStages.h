// Splits the viewport's effect files into the stages that a driver compiles: for the OpenGL core profile, the GLSL of
// each stage put together from the effect's uniforms, attributes and stage body; for DirectX and legacy OpenGL, the
// HLSL or Cg with the effect's own layer taken off, with the entry points that its techniques name. A piece of an
// effect that it does not know fails the test that reads it.
//
// What the split drops, the texture that each sampler names, is checked apart, as the effect loader checks it.
#pragma once

#include <string>
#include <vector>

namespace EffectStages {

struct Stage {
    /// glslang's name of the stage.
    std::string kind;
    std::string source;
    /// For HLSL and Cg.
    std::string entryPoint;
};
using Pass = std::vector<Stage>;

/// Each pass of each technique as GLSL, as the core profile's effect loader hands it on.
std::vector<Pass> glslPasses(const std::string& effect);

/// The HLSL or Cg of an effect without its techniques, texture objects and sampler states, at each entry point that
/// its techniques name.
Pass hlslStages(const std::string& effect);

/// What is wrong with each sampler whose sampler state names no texture, or a name that the effect has not declared
/// as a texture above it. A DirectX 11 sampler holds states alone: its texture is named where it samples, and the
/// compiler checks that.
std::vector<std::string> samplersWithoutTexture(const std::string& effect);

} // namespace EffectStages
