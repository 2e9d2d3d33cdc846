// Viewport 2.0's renderer, and the operations that a render override puts a frame together from.
#pragma once

#include <maya/MStringArray.h>

class MFloatPoint;

namespace MHWRender {

class MFrameContext;
class MShaderInstance;
class MShaderManager;
class MTextureManager;
class MUIDrawManager;

// Each API has its own bit, so a set of them fits in one value: 1 + 2 + 4 gives kAllDevices, 7.
enum DrawAPI { kNone = 0, kOpenGL = 1, kDirectX11 = 2, kOpenGLCoreProfile = 4, kAllDevices = 7 };
enum MRasterFormat { kR8G8B8A8_UNORM = 49 };

class MClearOperation {
public:
    // The bits combine, so colour and depth together are 3. kClearAll sets every bit, not just the
    // three named ones.
    enum ClearMask : unsigned { kClearNone = 0, kClearColor = 1, kClearDepth = 2, kClearStencil = 4, kClearAll = ~0u };

    unsigned mask() const { return m_mask; }
    void setMask(unsigned mask) { m_mask = mask; }
    bool clearGradient() const { return m_gradient; }
    void setClearGradient(bool gradient) { m_gradient = gradient; }

private:
    // A new operation clears everything, with a gradient, until the setters change that.
    unsigned m_mask = kClearAll;
    bool m_gradient = true;
};

class MRenderOperation {
public:
    static const MString kColorTargetName, kStandardBackgroundName, kStandardPresentName;

    explicit MRenderOperation(const MString& name) : mName(name) {}
    virtual ~MRenderOperation() = default;

    virtual const MString& name() const { return mName; }
    /// x, y, width and height as shares of the viewport. Null stands for all of it.
    virtual const MFloatPoint* viewportRectangleOverride() { return nullptr; }

protected:
    MString mName;
    MStringArray mInputTargetNames;
};

class MSceneRender : public MRenderOperation {
public:
    // The filters are bits, and the combined ones are sums: shaded items are 2 + 4 = 6, and UI
    // items are 1 + 8 = 9, before and after the scene.
    enum MSceneFilterOption : unsigned {
        kNoSceneFilterOverride = 0,
        kRenderPreSceneUIItems = 1,
        kRenderOpaqueShadedItems = 2,
        kRenderTransparentShadedItems = 4,
        kRenderShadedItems = 6,
        kRenderPostSceneUIItems = 8,
        kRenderUIItems = 9,
    };
    enum MDisplayMode { kNoDisplayModeOverride = 0, kWireFrame = 1, kShaded = 2 };
    enum MLightingMode { kNoLightingModeOverride, kNoLight, kAmbientLight, kLightDefault };

    using MRenderOperation::MRenderOperation;

    virtual MSceneFilterOption renderFilterOverride() { return kNoSceneFilterOverride; }
    // The operation returns a bare pointer and hands over no ownership; null, the default, names
    // no shader.
    virtual const MShaderInstance* shaderOverride() { return nullptr; }
    virtual MDisplayMode displayModeOverride() { return kNoDisplayModeOverride; }
    virtual MLightingMode lightModeOverride() { return kNoLightingModeOverride; }
    // Returns the member by reference, so changes made through it last as long as the operation
    // does.
    virtual MClearOperation& clearOperation() { return mClearOperation; }

protected:
    MClearOperation mClearOperation;
};

class MQuadRender : public MRenderOperation {
public:
    using MRenderOperation::MRenderOperation;

    virtual const MShaderInstance* shader() { return nullptr; }
    virtual MClearOperation& clearOperation() { return mClearOperation; }

protected:
    MClearOperation mClearOperation;
};

class MHUDRender : public MRenderOperation {
public:
    // The name is fixed here, so HUD operations share it unless a subclass changes mName or
    // overrides name().
    MHUDRender() : MRenderOperation("HUD") {}

    // By default there is nothing to draw. A subclass with drawables overrides this together with
    // addUIDrawables(), whose default body is empty.
    virtual bool hasUIDrawables() const { return false; }
    virtual void addUIDrawables(MUIDrawManager&, const MFrameContext&) {}
};

class MPresentTarget : public MRenderOperation {
public:
    using MRenderOperation::MRenderOperation;
};

/// A frame is setup(), then the operations unless that failed, then cleanup().
class MRenderOverride {
public:
    explicit MRenderOverride(const MString& name) : mName(name) {}
    virtual ~MRenderOverride() = default;

    const MString& name() const { return mName; }
    virtual MString uiName() const { return mName; }
    // The default covers plain OpenGL alone. An override that also handles the core profile
    // returns both bits, 1 + 4 = 5.
    virtual DrawAPI supportedDrawAPIs() const { return kOpenGL; }

    virtual MStatus setup(const MString& panel) = 0;
    // The override itself keeps the position in its operations: this call starts the walk,
    // renderOperation() hands out a pointer to an operation, and nextRenderOperation() moves on.
    virtual bool startOperationIterator() = 0;
    virtual MRenderOperation* renderOperation() = 0;
    virtual bool nextRenderOperation() = 0;
    virtual MStatus cleanup() = 0;

protected:
    MString mName;
};

class MRenderer {
public:
    /// Null in batch mode.
    static MRenderer* theRenderer(bool initializeRenderer = true);

    // Not const, unlike the shader manager, because acquiring and finding textures are non-const
    // methods.
    MTextureManager* getTextureManager() const;
    // A const pointer is enough to get and release shaders, since those methods of the manager are
    // const.
    const MShaderManager* getShaderManager() const;
    DrawAPI drawAPI() const;
    /// Fails unless a panel is being drawn.
    MStatus outputTargetSize(unsigned& width, unsigned& height) const;

    /// The caller keeps the override. One that is still registered when the host stops is a fault.
    MStatus registerOverride(const MRenderOverride* override);
    // Call this before destroying the override, because registration passes a pointer to an object
    // that the caller owns.
    MStatus deregisterOverride(const MRenderOverride* override);
};

} // namespace MHWRender
