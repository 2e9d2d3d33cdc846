// Draws the objects of one shader node in Viewport 2.0. The host deletes it with its node.
#pragma once

#include <maya/MDrawContext.h>
#include <maya/MHWGeometry.h>
#include <maya/MObject.h>
#include <maya/MViewport2Renderer.h>

namespace MHWRender {

class MPxShaderOverride {
public:
    explicit MPxShaderOverride(const MObject&) {}
    virtual ~MPxShaderOverride() = default;

    /// Gives the key that the draws of this shader share.
    virtual MString initialize(MObject shader) = 0;

    // In this order, before the first draw and after the node has changed.
    virtual void updateDG(MObject) {}
    virtual void updateDevice() {}
    virtual void endUpdate() {}

    // In this order, for each pass; the rest only if the first agrees.
    virtual bool handlesDraw(MDrawContext& context) = 0;
    virtual void activateKey(MDrawContext&, const MString&) {}
    virtual bool draw(MDrawContext& context, const MRenderItemList& items) const = 0;
    virtual void terminateKey(MDrawContext&, const MString&) {}

    virtual DrawAPI supportedDrawAPIs() const { return kOpenGL; }
    virtual bool isTransparent() { return false; }
    virtual bool overridesDrawState() { return false; }
    virtual bool rebuildAlways() { return false; }
    virtual bool supportsMultiDraw() const { return false; }
    virtual MShaderInstance* shaderInstance(MDrawContext&) const { return nullptr; }
    /// What draws the objects while textures are not shown.
    virtual MShaderInstance* nonTexturedShaderInstance(bool&) const { return nullptr; }

protected:
    MStatus addGeometryRequirement(const MVertexBufferDescriptor& descriptor);
    MStatus addShaderSignature(const MShaderInstance& shader);
    /// Needs a bound shader.
    void drawGeometry(MDrawContext& context) const;
};

} // namespace MHWRender
