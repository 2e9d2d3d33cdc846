// The base of the material nodes: their common attributes, the choice among virtual materials, the refresh of a running
// render after an edit, and the pictures of itself that a material shows in Maya. Main thread only.
#pragma once

#include "core/IdleEvent.h"
#include "nodes/base/DescribedNode.h"
#include "nodes/materials/MaterialPreview.h"
#include "nodes/materials/WeightedMaterials.h"

#include <maya/MPxHardwareShader.h>
#include <maya/MSpinLock.h>

class MGLFunctionTable;

class NodeMaterial : public DescribedNode<MPxHardwareShader> {
public:
    /// How each object gets one of the materials that are chained through "virtualMaterial".
    enum VirtualType : short { None, Random, RoundRobin };

    /// What a pick depends on. Reading it costs far more than a pick does.
    struct VirtualChoice {
        VirtualType type = None;
        bool isPermanent = true;
        /// The material itself comes first.
        WeightedMaterials candidates;
    };

    /// Gives the class that Maya is initialising the common attributes, which all material classes share.
    static MStatus initialize();
    static void completeDescription(NodeDescription& description);

    void postConstructor() override;
    MStatus compute(const MPlug& plug, MDataBlock& data) override;
    MStatus legalConnection(const MPlug& plug, const MPlug& otherPlug, bool asSource, bool& isLegal) const override;
    void beforePluginUnloadCallback() override;

    const MRenderProfile& profile() override;
    MStatus populateRequirements(const ShaderContext& context, MGeometryRequirements& requirements) override;
    MStatus render(MGeometryList& geometry) override;
    MStatus getAvailableImages(const ShaderContext& context, const MString& uvSetName,
                               MStringArray& imageNames) override;
    MStatus renderImage(const ShaderContext& context, const MString& imageName, floatRegion region,
                        RenderParameters& parameters, int& width, int& height) override;
    MStatus renderImage(const ShaderContext& context, MHWRender::MUIDrawManager& drawManager, const MString& imageName,
                        floatRegion region, RenderParameters& parameters, int& width, int& height) override;
    MStatus renderSwatchImage(MImage& image) override;

    /// The material's own wishes for its square preview texture, and the settings node's where it has none. Empty
    /// while previews are off.
    std::optional<PreviewSettings> previewSettings() const;

    /// The engine material for an object, or null. Seed 0 gives this material's own, whatever it is chained to.
    Vantor::ApiNode* getVantorMaterial(std::uint32_t seed);

    VirtualChoice virtualChoice() const;
    /// The run of the candidates that getVantorMaterial(seed) takes.
    std::size_t pick(const VirtualChoice& choice, std::uint32_t seed);

    VirtualType getVirtualType() const;
    /// `material` and, while their types are not None, the materials down the chain. Weights don't count.
    unsigned getVirtualMaterialsCount(const MObject& material) const;
    /// Appends `material` (by its weight, unless `once`) and every material down the chain by its own weight, and
    /// tells by how much the list grew.
    std::uint64_t getVirtualMaterials(const MObject& material, WeightedMaterials& list, bool once) const;

    /// The Random pick's generator. Hair picks a material for each strand with it too.
    static void seedRandom(std::uint32_t seed);
    static std::uint32_t nextRandom();

    static inline MObject m_OutMat, m_VirtMat, m_VirtMatType, m_VirtMatWeight, m_VirtMatNonPermanent;
    static inline MObject m_PreviewTexShininess, m_PreviewTexResolution, m_PreviewTexSize, m_PreviewTexSpp;
    static inline MObject m_DummyAttr;

    /// Held, on any thread, around every call of the engine's previewMaterial and nothing else.
    static inline MSpinLock m_PreviewRenderingMutex;

protected:
    /// The frames "Virtual material" and "Maya viewport", which end a material's editor page.
    static EditorRows commonFrames(const char* virtualTypeIcon);
    /// Gives the description a page of its inputs in their order, and those frames.
    static NodeDescription withStandardPage(NodeDescription description, const char* virtualTypeIcon);

    void published() override { m_bPreviewOutdated = true; }

private:
    static void matNodeDirtyCallback(MObject& node, void* self);
    void idleEventCallback();

    MStatus computeOutColor(MDataBlock& data);
    MString previewImageName() const;
    /// The one preview texture, rendered again only after an edit or for another size. Null on failure.
    MHWRender::MTexture* getUVTexture(const MString& imageName, const PreviewSettings& settings);
    void releaseUVTexture() { m_pPreviewTexture.reset(); }
    static MColor colorOf(MHWRender::MTexture* texture, const MColor& fallback);
    /// Uploads the preview texture first if GL has an older one.
    void bindGlTexture(MGLFunctionTable& gl, const PreviewSettings& settings, unsigned environmentMode);

    static inline std::uint32_t m_uiRandZ = 13, m_uiRandW = 18433;
    std::uint64_t m_ullRoundRobinIndex = 0;

    TexturePtr m_pPreviewTexture;
    bool m_bPreviewOutdated = true;
    unsigned m_uiGlTexture = 0; // never deleted: a destructor can't count on a current GL context
    bool m_bGlTextureOutdated = true;

    Callback m_MatNodeDirtyCallbackID, m_VirtualSetCallbackID;
    IdleEvents m_Refresh;
};

/// What a material class derives from.
template <class Node, class Base = NodeMaterial>
class MaterialNode : public Described<Node, Base> {
public:
    static MStatus initialize()
    {
        return NodeMaterial::initialize() ? Described<Node, Base>::initialize() : MStatus(MS::kFailure);
    }
};
