// One material for nearly every surface: a dielectric or metallic base under a coating, a thin film and a sheen.
#pragma once

#include "nodes/materials/NodeMaterial.h"

// Passes itself to its base as a template argument, so that the base can reach the static name, id
// and describe() without an instance.
class NodeUniversalMaterial : public MaterialNode<NodeUniversalMaterial> {
public:
    static constexpr const char* m_szTypeName = "vantorUniversalMaterial";
    // Binary Maya scenes identify a node's type by this number, so it has to stay as it is and
    // differ from the id of every other node type.
    static inline const MTypeId id{0x11A228};
    // Attribute handles belong to the type and not to one node. A value is read through a plug
    // made of a node and a handle.
    static inline MObject m_Transmission, m_TransmissionType, m_Albedo, m_Metallic, m_BsdfModel, m_Specular,
        m_Roughness, m_Anisotropy, m_Rotation, m_DielectricIOR, m_DielectricIorMap;
    static inline MObject m_MetallicMode, m_MetallicIOR, m_MetallicIorGreen, m_MetallicIorBlue;
    static inline MObject m_Coating, m_CoatingRoughness, m_CoatingIOR, m_CoatingBump, m_CoatingNormal;
    static inline MObject m_FilmWidth, m_FilmIOR, m_Sheen, m_SheenRoughness, m_SheenBump, m_SheenNormal;
    static inline MObject m_DispersionCoefficient, m_Medium, m_Opacity, m_FakeShadows, m_AffectAlpha, m_Bump, m_Normal,
        m_Displacement, m_Smooth, m_EdgesRounding, m_RoundEdges, m_Emission, m_ShadowCatcher, m_MaterialLayer;
    static NodeDescription describe();
};
