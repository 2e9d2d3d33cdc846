// A locator that brings an OpenVDB file into the render, as fog or as a signed-distance surface. The engine reads the
// file; this node tells it which one, and which of its grids mean what.
#pragma once

#include "nodes/lights/LocatorBox.h"

class NodeVolume : public DescribedLocator<NodeVolume, BoxLocator<NodeVolume>> {
public:
    static constexpr const char* m_szTypeName = "vantorVolume";
    static inline const MTypeId id{0x11A2CB};
    static inline MObject m_ForceDummySize, m_File, m_VdbType, m_Medium, m_Material, m_ISO, m_ScaleUnit;
    static inline MObject m_AbsorptionScale, m_EmissionScale, m_ScatterScale, m_VelocityScale;
    static inline MObject m_AbsorptionId, m_EmissionId, m_ScatterId, m_VelocityId, m_VelocityIdX, m_VelocityIdY,
        m_VelocityIdZ;
    static inline MObject m_AbsorptionDefault, m_EmissionDefault, m_ScatterDefault, m_VelocityDefault;
    static inline MObject m_UseFrameExt, m_FrameExt, m_FrameOffset;
    static inline MObject m_GenVisibilityAttr, m_CamVisibilityAttr, m_ShadowVisibilityAttr, m_LayerId, m_BakingGroupId,
        m_RandomSeed, m_RenderPassColor, m_BakingGroupTransform;
    static NodeDescription describe();

    MStringArray getFilesToArchive(bool shortName, bool unresolvedName, bool markSequence) const override;

    /// The extent of the file's grids, or the dummy cube. In NodeVolumeBounds.cpp.
    static void measure(const MObject& node, LocatorBoxData& box);
    static inline const BoxColors m_Colors{.selected{0.7f, 0.7f, 0.7f}, .unselected{0.0f, 0.016f, 0.376f}};

protected:
    Vantor::NodeType engineType(MDataBlock& data) override;
    MStatus sendInputs(MDataBlock& data) override;

private:
    void sendGridNames(MDataBlock& data);
    MStatus sendShading(MDataBlock& data);
    MStatus sendObjectLayer(MDataBlock& data);
};
