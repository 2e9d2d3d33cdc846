// Lets a viewport choose the engine as its renderer. Each frame of that viewport starts or updates the render session,
// and shows its latest image beneath Maya's own items. Main thread only.
#pragma once

#include "core/Callback.h"
#include "nodes/materials/MaterialPreview.h"
#include "render/ImagePlane.h"
#include "render/ViewportOperations.h"

#include <maya/M3dView.h>

#include <array>

class ViewportRenderOverride : public MHWRender::MRenderOverride {
public:
    static constexpr const char* m_szName = "VantorRender";

    /// Make and register the one instance, and take it away again.
    static bool init();
    static bool uninit();

    /// The views that have chosen this override, in Maya's order. Only the first shows the render.
    static std::vector<M3dView> views();
    /// Redraws the viewport, which makes it fetch the new image.
    static bool imageReadyNotifyCallback();

    ViewportRenderOverride() : MRenderOverride(m_szName) {}

    MString uiName() const override { return "Vantor"; }
    MHWRender::DrawAPI supportedDrawAPIs() const override { return MHWRender::kAllDevices; }

    /// Fails without a message, and Maya then draws the viewport by itself.
    MStatus setup(const MString& panelName) override;
    bool startOperationIterator() override;
    MHWRender::MRenderOperation* renderOperation() override;
    bool nextRenderOperation() override;
    MStatus cleanup() override;

private:
    /// Maya does not tell when a viewport chooses another renderer, so this looks, and then stops the render.
    static void timerFunction(float, float, void*);

    bool setupAsCurrentView(const MString& panelName);
    bool updateColorTexture();
    bool startRender(const MObject& camera);
    void upload(const PreviewPixels& pixels, unsigned width, unsigned height);
    int firstOperation() const { return m_bFilmGateMode ? 0 : 1; }

    static inline std::unique_ptr<ViewportRenderOverride> m_pOverrideInstance;
    static inline Callback m_TimerCallbackId;

    M3dView m_View;
    bool m_bFilmGateMode = false;
    TexturePtr m_pTexture;
    ImagePlane m_ImagePlane;

    MHWRender::MSceneRender m_Background{MHWRender::MRenderOperation::kStandardBackgroundName};
    ViewportSceneRender m_DepthPass{"vntDepthRenderOverride", ViewportSceneRender::Depth};
    ViewportQuadRender m_ImageBlit{"vntImageBlitOverride"};
    ViewportSceneRender m_NonShadedPass{"vntNonShadedRenderOverride", ViewportSceneRender::NonShaded};
    ViewportHudRender m_Hud{"vntHudRenderOverride"};
    MHWRender::MPresentTarget m_Present{MHWRender::MRenderOperation::kStandardPresentName};
    /// The background is drawn only around a film gate.
    const std::array<MHWRender::MRenderOperation*, 6> m_aOperations{&m_Background,    &m_DepthPass, &m_ImageBlit,
                                                                    &m_NonShadedPass, &m_Hud,       &m_Present};
    int m_iCurrentOperation = -1;
};
