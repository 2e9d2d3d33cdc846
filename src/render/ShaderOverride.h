// Shows a material in Viewport 2.0 by what the engine renders of it: a flat texture over the object's UVs, and one
// colour for while textures are not shown. Main thread only.
#pragma once

#include "render/PreviewWorker.h"
#include "render/ViewportShader.h"

#include <maya/MObjectHandle.h>
#include <maya/MPxShaderOverride.h>

class NodeMaterial;

class ShaderOverride : public MHWRender::MPxShaderOverride {
public:
    static MHWRender::MPxShaderOverride* creator(const MObject& shader) { return new ShaderOverride(shader); }

    static MStatus startPreviewTask();
    static void stopPreviewTask();
    /// Has the previews of every material rendered again.
    static void updateAll();

    explicit ShaderOverride(const MObject& shader);
    ~ShaderOverride() override;

    MString initialize(MObject shader) override;
    /// Queues the previews. The old ones stay on show until they arrive, or if there is nothing to render.
    void updateDevice() override;

    bool handlesDraw(MHWRender::MDrawContext& context) override;
    void activateKey(MHWRender::MDrawContext& context, const MString& key) override;
    bool draw(MHWRender::MDrawContext& context, const MHWRender::MRenderItemList& items) const override;
    void terminateKey(MHWRender::MDrawContext& context, const MString& key) override;

    MHWRender::DrawAPI supportedDrawAPIs() const override { return MHWRender::kAllDevices; }
    bool supportsMultiDraw() const override { return m_pMultiDrawShaderInstance != nullptr; }
    MHWRender::MShaderInstance* shaderInstance(MHWRender::MDrawContext& context) const override;
    MHWRender::MShaderInstance* nonTexturedShaderInstance(bool& monitor) const override;

private:
    static void applyResults(const PreviewWorker::Results& results);
    /// Whether an image that is projected from a camera feeds the node. A flat preview says nothing of such a one.
    static bool isCameraMapped(const MObject& node, int depth = 0);

    /// Null once the node is deleted, which the override may outlive.
    NodeMaterial* material() const;
    /// Those that exist.
    std::vector<MHWRender::MShaderInstance*> shaders() const;
    void loadEffects();
    void updateShaderInstance(const NodeMaterial& material) const;
    void buildAndUpdateColorDataFromMaterialNode(const PreviewResult& result);
    void buildAndUpdateTextureDataFromMaterialNode(const PreviewResult& result);

    static PreviewWorker m_Worker;
    static inline PreviewWorker::Client m_LastClient = 0;
    static inline std::map<PreviewWorker::Client, ShaderOverride*> m_aOverridesDb;

    const PreviewWorker::Client m_Client = ++m_LastClient;
    MObjectHandle m_ShaderNode;
    TexturePtr m_pTexture;
    ShaderPtr m_pShaderInstance, m_pMultiDrawShaderInstance, m_pStockShader;

    bool m_bColorPass = false;
    MHWRender::MShaderInstance* m_pBoundShader = nullptr;
};
