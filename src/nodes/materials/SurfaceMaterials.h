// The materials that each describe one kind of surface.
#pragma once

#include "nodes/materials/MaterialInputs.h"
#include "nodes/materials/NodeMaterial.h"

/// The attributes that these materials share.
template <class Node>
class SurfaceMaterial : public MaterialNode<Node> {
public:
    // As static members of a template these exist once per Node, so each material type keeps its
    // own attribute handles. In a plain base class the materials would share one set, and the
    // handles of one type would replace those of another.
    static inline MObject m_Roughness, m_Bump, m_Normal, m_Displacement, m_Opacity, m_Smooth, m_EdgesRound,
        m_RoundEdges, m_MaterialLayer;

protected:
    // Maya needs short names to be unique within a node, so the caller supplies them. A material
    // that uses "d" for another attribute has to pass its own short name for displacement.
    static InputRun shapeInputs(const char* bumpShortName, const char* normalShortName,
                                const char* displacementShortName = "d");
    static EditorRows shapeRows();
    static EditorLayout page(const EditorRows& rows);
};

class NodeDiffuseMaterial : public SurfaceMaterial<NodeDiffuseMaterial> {
public:
    static constexpr const char* m_szTypeName = "vantorDiffuseMaterial";
    // Binary Maya scenes identify a node by this id, so a changed value would leave saved nodes
    // unrecognised. It must differ from the ids of the other node types.
    static inline const MTypeId id{0x11A220};
    static inline MObject m_Diffuse, m_Transmission, m_Emission, m_Medium, m_Matte;
    static NodeDescription describe();
};

/// What the materials with a highlight share as well.
template <class Node>
class ReflectiveMaterial : public SurfaceMaterial<Node> {
public:
    // These too exist once per Node, so the glossy, specular and metallic materials each have
    // their own handles.
    static inline MObject m_Index, m_FilmWidth, m_FilmIndex, m_Anisotropy, m_Rotation, m_BrdfModel;
};

class NodeGlossyMaterial : public ReflectiveMaterial<NodeGlossyMaterial> {
public:
    static constexpr const char* m_szTypeName = "vantorGlossyMaterial";
    static inline const MTypeId id{0x11A221};
    static inline MObject m_Diffuse, m_Specular, m_Sheen, m_SheenRoughness;
    static NodeDescription describe();
};

class NodeSpecularMaterial : public ReflectiveMaterial<NodeSpecularMaterial> {
public:
    static constexpr const char* m_szTypeName = "vantorSpecularMaterial";
    static inline const MTypeId id{0x11A222};
    static inline MObject m_Reflection, m_Transmission, m_ThinWall, m_Dispersion, m_Medium, m_FakeShadows,
        m_RefratcionAlpha;
    static NodeDescription describe();
};

class NodeMetallicMaterial : public ReflectiveMaterial<NodeMetallicMaterial> {
public:
    static constexpr const char* m_szTypeName = "vantorMetallicMaterial";
    static inline const MTypeId id{0x11A226};
    static inline MObject m_Diffuse, m_Specular, m_MetallicMode, m_Index2, m_Index3, m_Sheen, m_SheenRoughness,
        m_SpecularMap;
    static NodeDescription describe();
};
