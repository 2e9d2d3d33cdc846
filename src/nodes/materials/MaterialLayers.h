// The coats that are stacked over a base material, and the group that bundles any number of them into one.
#pragma once

#include "core/PinData.h"
#include "nodes/base/DescribedNode.h"

// Gives a layer type its output attribute. Taking the node class as a parameter is what separates
// the types: each instantiation has its own static members.
template <class Node>
class MaterialLayerNode : public Described<Node> {
public:
    // One per node type. In a plain base class the types would share this handle, and the type
    // initialized last would overwrite it for the others.
    static inline MObject m_OutMatLayer;

    // Sets nothing but the output, so the inputs and editor settings of the description stay as
    // they are.
    static void completeDescription(NodeDescription& description)
    {
        description.output = output<DataMaterialLayer>(m_OutMatLayer, {"outMatLayer", "l", "Mat. layer output"});
    }
};

/// The attributes that all coats share.
template <class Node>
class Coat : public MaterialLayerNode<Node> {
public:
    // Only the handles are shared. A coat's describe() still has to declare all four, because
    // initial values and pins can differ: the sheen coat sends m_Roughness to another pin.
    static inline MObject m_Roughness, m_Bump, m_Normal, m_Opacity;
};

class NodeMaterialLayerDiffuse : public Coat<NodeMaterialLayerDiffuse> {
public:
    static constexpr const char* m_szTypeName = "vantorMaterialLayerDiffuse";
    // Maya identifies node types in saved scenes by this id and by the type name, so neither can
    // change without breaking existing scenes.
    static inline const MTypeId id{0x11A26A};
    static inline MObject m_Diffuse, m_Transmission, m_BrdfModel;
    static NodeDescription describe();
};

class NodeMaterialLayerMetallic : public Coat<NodeMaterialLayerMetallic> {
public:
    static constexpr const char* m_szTypeName = "vantorMaterialLayerMetallic";
    static inline const MTypeId id{0x11A26B};
    // m_Index serves all colours or just red, and the two numbered ones serve green and blue.
    static inline MObject m_Specular, m_BrdfModel, m_Anisotropy, m_Rotation, m_MetReflectionMode, m_Index, m_Index2,
        m_Index3, m_FilmWidth, m_FilmIOR;
    static NodeDescription describe();
};

class NodeMaterialLayerSpecular : public Coat<NodeMaterialLayerSpecular> {
public:
    static constexpr const char* m_szTypeName = "vantorMaterialLayerSpecular";
    static inline const MTypeId id{0x11A26C};
    static inline MObject m_Specular, m_Transmission, m_BrdfModel, m_AffectRoughness, m_Anisotropy, m_Rotation, m_IOR,
        m_IorMap, m_FilmWidth, m_FilmIOR, m_ThinLayer, m_DispersionCoefficient;
    static NodeDescription describe();
};

class NodeMaterialLayerSheen : public Coat<NodeMaterialLayerSheen> {
public:
    static constexpr const char* m_szTypeName = "vantorMaterialLayerSheen";
    static inline const MTypeId id{0x11A26D};
    static inline MObject m_Sheen, m_AffectRoughness;
    static NodeDescription describe();
};

// Derives from MaterialLayerNode and not from Coat, because a group has no roughness, relief or
// opacity of its own.
class NodeMaterialLayerGroup : public MaterialLayerNode<NodeMaterialLayerGroup> {
public:
    static constexpr const char* m_szTypeName = "vantorMaterialLayerGroup";
    static inline const MTypeId id{0x11A26E};
    static inline MObject m_MaterialLayer, m_MatLayersList;
    static NodeDescription describe();
};
