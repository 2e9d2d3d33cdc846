// The base of the material nodes: their common attributes, the choice among virtual materials, the refresh of a running
// render after an edit, and the pictures of itself that a material shows in Maya. Main thread only.
#pragma once

#include "core/IdleEvent.h"
#include "nodes/base/DescribedNode.h"
#include "nodes/materials/WeightedMaterials.h"

#include <maya/MPxHardwareShader.h>
#include <maya/MSpinLock.h>

class NodeMaterial : public DescribedNode<MPxHardwareShader> {
public:
    /// How each object gets one of the materials that are chained through "virtualMaterial".
    enum VirtualType : short { None, Random, RoundRobin };

    /// Gives the class that Maya is initialising the common attributes, which all material classes share.
    static MStatus initialize();
    static void completeDescription(NodeDescription& description);

    void postConstructor() override;
    MStatus compute(const MPlug& plug, MDataBlock& data) override;
    MStatus legalConnection(const MPlug& plug, const MPlug& otherPlug, bool asSource, bool& isLegal) const override;
    void beforePluginUnloadCallback() override;

    /// The engine material for an object, or null. Seed 0 gives this material's own, whatever it is chained to.
    Vantor::ApiNode* getVantorMaterial(std::uint32_t seed);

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

    MObject chooseMaterial(std::uint32_t seed);
    MStatus computeOutColor(MDataBlock& data);

    static inline std::uint32_t m_uiRandZ = 13, m_uiRandW = 18433;
    std::uint64_t m_ullRoundRobinIndex = 0;

    bool m_bPreviewOutdated = true;

    Callback m_MatNodeDirtyCallbackID;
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
