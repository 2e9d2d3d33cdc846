// The textures that are a constant, or a value stored on the geometry.
#pragma once

#include "nodes/textures/TextureNode.h"

// Declares five texture node types, each handing itself as a template argument to the base they
// share, TextureNode. The type name, the type id and the input attributes are static, so they
// exist once per node type and not once per node. A node's own values therefore have to be read
// through these attribute objects, and describe() supplies the description of its type.
class NodeFloatTexture : public TextureNode<NodeFloatTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorFloatTexture";
    // Maya's binary scenes refer to a node type by this id, and its text scenes by the type name.
    // Changing either leaves saved nodes without their type.
    static inline const MTypeId id{0x11A240};
    static inline MObject m_Value;
    static NodeDescription describe();
};

class NodeRGBSpectrumTexture : public TextureNode<NodeRGBSpectrumTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorRGBSpectrumTexture";
    static inline const MTypeId id{0x11A241};
    static inline MObject m_InColor;
    static NodeDescription describe();
};

class NodeGaussSpectrumTexture : public TextureNode<NodeGaussSpectrumTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorGaussSpectrumTexture";
    static inline const MTypeId id{0x11A242};
    static inline MObject m_WaveLength, m_Width, m_Power;
    static NodeDescription describe();
};

class NodeFloatVertexAttrTexture : public TextureNode<NodeFloatVertexAttrTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorFloatVertexAttrTexture";
    static inline const MTypeId id{0x11A266};
    static inline MObject m_Name;
    static NodeDescription describe();
};

class NodeColorVertexAttrTexture : public TextureNode<NodeColorVertexAttrTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorColorVertexAttrTexture";
    static inline const MTypeId id{0x11A267};
    static inline MObject m_Name;
    static NodeDescription describe();
};
