// The texture and the projection that run an OSL shader.
#pragma once

#include "nodes/base/OslNode.h"
#include "nodes/textures/Projections.h"
#include "nodes/textures/TextureNode.h"

// OslNode is handed to TextureNode as the base, which adds the shader's inputs and rows to a
// texture.
class NodeOslTexture : public TextureNode<NodeOslTexture, OslNode<NodeOslTexture>> {
public:
    static constexpr const char* m_szTypeName = "vantorOslTexture";
    static constexpr const char* m_szWord = "texture";
    static inline const MTypeId id{0x11A263};
    static NodeDescription describe();
};

// OslNode replaces the default base of ProjectionNode, so the node has the projection output as
// well as the shader inputs.
class NodeOslProjection : public ProjectionNode<NodeOslProjection, OslNode<NodeOslProjection>> {
public:
    static constexpr const char* m_szTypeName = "vantorOslProjection";
    static constexpr const char* m_szWord = "projection";
    static inline const MTypeId id{0x11A2C0};
    static NodeDescription describe();
};
