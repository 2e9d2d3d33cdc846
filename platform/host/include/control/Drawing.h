// Makes plug-ins draw as Maya's viewports would, and shows what they drew.
#pragma once

#include <maya/M3dView.h>
#include <maya/MBoundingBox.h>
#include <maya/MColor.h>
#include <maya/MPxHardwareShader.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace host::control {

/// A call of MGLFunctionTable or MUIDrawManager.
struct DrawCall {
    std::string name;
    std::vector<double> numbers;       // its arguments, with colours and points spread out
    std::vector<unsigned char> pixels; // of a texture that it uploads or sets
};

/// What one mesh, or one glBegin and glEnd, put on the screen, in the space of the object.
struct DrawnShape {
    enum Kind { Points, Lines, Triangles, Cone, Text };

    Kind kind = Points;
    /// Two for each line and three for each triangle, which keeps its winding. A cone's base and tip. A text's place.
    std::vector<MPoint> points;
    MColor color;
    float lineWidth = 1;
    bool isDotted = false;
    bool isShaded = false;
    double radius = 0; // of a cone
    std::string text;
    unsigned fontSize = 12;

    MBoundingBox bounds() const;
    /// Of the triangles.
    double area() const;
    /// What the triangles enclose; negative if they face inward.
    double volume() const;
};

struct Drawing {
    bool ok = false;
    std::vector<DrawCall> calls;
    std::vector<DrawnShape> shapes;
    MBoundingBox bounds;                 // as a locator or its override told
    int imageWidth = 0, imageHeight = 0; // as an image view was told

    std::vector<DrawCall> callsOf(const std::string& name) const;
    /// The points of all shapes of a kind, in the style of the first.
    DrawnShape all(DrawnShape::Kind kind) const;
};

/// Draws a mesh with a hardware shader in the legacy viewport.
Drawing drawShaded(const std::string& shader, const std::string& mesh);

enum class Viewport { Legacy, Two };
/// Shows the shader's first image in the UV editor. The region is left, bottom, right, top.
Drawing drawShaderImage(const std::string& shader, Viewport viewport, std::array<float, 4> region,
                        MPxHardwareShader::RenderParameters parameters = {});

/// Draws a plug-in's locator, named by itself or its transform: with its draw(), or with its draw override. Its
/// display status follows from the selection. Not `ok` if Viewport 2.0 has no override for it.
Drawing drawLocator(const std::string& locator, Viewport viewport,
                    M3dView::DisplayStyle style = M3dView::kGouraudShaded);

/// What a function draws.
Drawing recordDrawing(const std::function<void()>& draw);

/// The names of the texture manager's textures, oldest first.
std::vector<std::string> liveTextures();

} // namespace host::control
