// The materials for one purpose each: toon shading, hair, catching shadows and guiding light through openings.
#pragma once

#include "nodes/materials/NodeMaterial.h"

class NodeToonMaterial : public MaterialNode<NodeToonMaterial> {
public:
    static constexpr const char* m_szTypeName = "vantorToonMaterial";
    static inline const MTypeId id{0x11A227};
    static inline MObject m_Diffuse, m_Specular, m_Roughness, m_LightingMode, m_DiffuseRamp, m_SpecularRamp, m_Bump,
        m_Normal, m_Displacement, m_OutlineColor, m_OutlineThickness, m_Opacity, m_Smooth, m_EdgesRounding,
        m_RoundEdges;
    static NodeDescription describe();
};

class NodeHairMaterial : public MaterialNode<NodeHairMaterial> {
public:
    static constexpr const char* m_szTypeName = "vantorHairMaterial";
    static inline const MTypeId id{0x11A22B};
    static inline MObject m_Albedo, m_Specular, m_Melanin, m_Pheomelanin, m_Mode, m_Ior, m_LongitudinalRoughness,
        m_AzimuthalRoughness, m_Offset, m_RandomnessFrequency, m_RandomnessOffset, m_RandomnessIntensity,
        m_RandomnAlbedo, m_Opacity, m_Emission, m_MaterialLayer;
    static NodeDescription describe();
};

/// A material that can be switched off, and has no colour of its own.
template <class Node>
class ColorlessMaterial : public MaterialNode<Node> {
public:
    static inline MObject m_Enabled;

protected:
    static NodeDescription describeColorless(Vantor::NodeType engineType);

    /// An edit leaves the preview as it is.
    void published() override {}
};

class NodeShadowCatcherMaterial : public ColorlessMaterial<NodeShadowCatcherMaterial> {
public:
    static constexpr const char* m_szTypeName = "vantorShadowCatcherMaterial";
    static inline const MTypeId id{0x11A22A};
    static inline MObject m_Opacity;
    static NodeDescription describe();
};

class NodePortalMaterial : public ColorlessMaterial<NodePortalMaterial> {
public:
    static constexpr const char* m_szTypeName = "vantorPortalMaterial";
    static inline const MTypeId id{0x11A224};
    static NodeDescription describe();
};
