// Simple drawing in Viewport 2.0. The host has no screen, so it records the calls (control/Drawing.h).
#pragma once

#include <maya/MColorArray.h>
#include <maya/MPointArray.h>
#include <maya/MStateManager.h>
#include <maya/MStatus.h>
#include <maya/MUintArray.h>
#include <maya/MVectorArray.h>

namespace MHWRender {

class MTexture;

class MUIDrawManager {
public:
    enum Primitive { kPoints, kLines, kLineStrip, kClosedLine, kTriangles, kTriStrip };

    void setColor(const MColor& color);
    /// Null ends texturing.
    void setTexture(MTexture* texture);
    MStatus setTextureSampler(MSamplerState::TextureFilter filter, MSamplerState::TextureAddress address);
    MStatus setTextureMask(MBlendState::ChannelMask mask);

    /// Normals, colours and texture coordinates come one for each position.
    void mesh(Primitive mode, const MPointArray& positions, const MVectorArray* normals = nullptr,
              const MColorArray* colors = nullptr, const MUintArray* indices = nullptr,
              const MPointArray* textureCoordinates = nullptr);
};

} // namespace MHWRender
