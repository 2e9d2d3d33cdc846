// The materials that combine others instead of describing a surface themselves.
#pragma once

#include "nodes/materials/NodeMaterial.h"

class NodeMixMaterial : public MaterialNode<NodeMixMaterial> {
public:
    static constexpr const char* m_szTypeName = "vantorMixMaterial";
    static inline const MTypeId id{0x11A223};
    static inline MObject m_Amount, m_Material1, m_Material2, m_Displacement;
    static NodeDescription describe();
};

/// A stack of materials, each with its own mask.
class NodeCompositeMaterial : public MaterialNode<NodeCompositeMaterial> {
public:
    static constexpr const char* m_szTypeName = "vantorCompositeMaterial";
    static inline const MTypeId id{0x11A229};
    static inline MObject m_Displacement, m_MaterialMask, m_Material, m_MatEntryList;
    static NodeDescription describe();

    /// The elements of the copy's list start empty, instead of pointing at the engine nodes of the original's.
    void copyInternalData(MPxNode* source) override;
};

/// Material layers over a base material.
class NodeLayeredMaterial : public MaterialNode<NodeLayeredMaterial> {
public:
    static constexpr const char* m_szTypeName = "vantorLayeredMaterial";
    static inline const MTypeId id{0x11A22C};
    static inline MObject m_Material1, m_MaterialLayer, m_MatLayersList;
    static NodeDescription describe();
};
