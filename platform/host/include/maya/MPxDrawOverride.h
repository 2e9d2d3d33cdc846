// Draws a plug-in's locator in Viewport 2.0. One is made for a node when it is first drawn, and dies with the node.
#pragma once

#include <maya/MBoundingBox.h>
#include <maya/MDagPath.h>
#include <maya/MFrameContext.h>
#include <maya/MUIDrawManager.h>
#include <maya/MUserData.h>
#include <maya/MViewport2Renderer.h>

namespace MHWRender {

class MDrawContext;

class MPxDrawOverride {
public:
    using GeometryDrawOverrideCb = void (*)(const MDrawContext& context, const MUserData* data);

    /// The host has no graphics API for a callback to draw with, and prepares every draw.
    MPxDrawOverride(const MObject& node, GeometryDrawOverrideCb callback, bool isAlwaysDirty = true);
    virtual ~MPxDrawOverride() = default;

    virtual DrawAPI supportedDrawAPIs() const { return kOpenGL; }
    virtual bool hasUIDrawables() const { return false; }
    virtual MBoundingBox boundingBox(const MDagPath& /*path*/, const MDagPath& /*camera*/) const { return {}; }

    /// `previous` is what the last call for this path answered. If another is answered now, Maya deletes that one.
    virtual MUserData* prepareForDraw(const MDagPath& path, const MDagPath& camera, const MFrameContext& frame,
                                      MUserData* previous) = 0;
    virtual void addUIDrawables(const MDagPath& /*path*/, MUIDrawManager& /*manager*/, const MFrameContext& /*frame*/,
                                const MUserData* /*data*/)
    {
    }
};

} // namespace MHWRender
