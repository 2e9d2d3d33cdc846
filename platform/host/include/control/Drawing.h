// Makes plug-ins draw as Maya's viewports would, and shows what they drew.
#pragma once

#include <maya/MPxHardwareShader.h>

#include <array>
#include <string>
#include <vector>

namespace host::control {

/// A call of MGLFunctionTable or MUIDrawManager.
struct DrawCall {
    std::string name;
    std::vector<double> numbers;       // its arguments, with colours and points spread out
    std::vector<unsigned char> pixels; // of a texture that it uploads or sets
};

struct Drawing {
    bool ok = false;
    std::vector<DrawCall> calls;
    int imageWidth = 0, imageHeight = 0; // as an image view was told

    std::vector<DrawCall> callsOf(const std::string& name) const;
};

/// Draws a mesh with a hardware shader in the legacy viewport.
Drawing drawShaded(const std::string& shader, const std::string& mesh);

enum class Viewport { Legacy, Two };
/// Shows the shader's first image in the UV editor. The region is left, bottom, right, top.
Drawing drawShaderImage(const std::string& shader, Viewport viewport, std::array<float, 4> region,
                        MPxHardwareShader::RenderParameters parameters = {});

/// The names of the texture manager's textures, oldest first.
std::vector<std::string> liveTextures();

} // namespace host::control
