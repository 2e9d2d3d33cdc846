// Simple drawing in Viewport 2.0. The host has no screen, so it records the calls and the shapes that they make
// (control/Drawing.h).
#pragma once

#include <maya/MColorArray.h>
#include <maya/MPointArray.h>
#include <maya/MStateManager.h>
#include <maya/MString.h>
#include <maya/MUintArray.h>
#include <maya/MVectorArray.h>

namespace MHWRender {

class MTexture;

class MUIDrawManager {
public:
    enum Primitive { kPoints, kLines, kLineStrip, kClosedLine, kTriangles, kTriStrip };
    enum Selectability { kNonSelectable, kSelectable, kAutomatic };
    enum LineStyle { kSolid, kShortDotted, kShortDashed, kDashed, kDotted };
    enum PaintStyle { kFlat, kStippled, kShaded };
    enum TextAlignment { kLeft, kCenter, kRight };

    /// Each drawable starts from the default styles.
    void beginDrawable(Selectability selectability = kAutomatic, unsigned selectionName = 0);
    void endDrawable();

    void setDepthPriority(unsigned priority);
    void setLineWidth(float width);
    void setLineStyle(LineStyle style);
    void setPaintStyle(PaintStyle style);
    void setFontSize(unsigned size);
    void setColor(const MColor& color);
    /// Null ends texturing.
    void setTexture(MTexture* texture);
    MStatus setTextureSampler(MSamplerState::TextureFilter filter, MSamplerState::TextureAddress address);
    MStatus setTextureMask(MBlendState::ChannelMask mask);

    void line(const MPoint& start, const MPoint& end);
    void cone(const MPoint& base, const MVector& direction, double radius, double height, bool filled = false);
    /// The size is a width and a height in pixels.
    void text(const MPoint& position, const MString& text, TextAlignment alignment = kLeft,
              const int* backgroundSize = nullptr, const MColor* backgroundColor = nullptr);
    /// Normals, colours and texture coordinates come one for each position.
    void mesh(Primitive mode, const MPointArray& positions, const MVectorArray* normals = nullptr,
              const MColorArray* colors = nullptr, const MUintArray* indices = nullptr,
              const MPointArray* textureCoordinates = nullptr);
};

} // namespace MHWRender
