// The textures that wrap other textures: moved, projected from six sides, or baked.
#pragma once

#include "nodes/textures/TextureNode.h"

// Has nothing to set beyond the wrapped texture and the transform applied to it.
class NodeUvwTransformTexture : public TextureNode<NodeUvwTransformTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorUvwTransformTexture";
    static inline const MTypeId id{0x11A25F};
    static inline MObject m_Texture, m_Transform;
    static NodeDescription describe();
};

class NodeTriplanarTexture : public TextureNode<NodeTriplanarTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorTriplanarTexture";
    static inline const MTypeId id{0x11A25E};
    // One texture for each side of the three axes, six in all, after the three settings they
    // share.
    static inline MObject m_BlendAngle, m_CoordSpace, m_Transform, m_TexPosX, m_TexNegX, m_TexPosY, m_TexNegY,
        m_TexPosZ, m_TexNegZ;
    static NodeDescription describe();
};

class NodeBakingTexture : public TextureNode<NodeBakingTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorBakingTexture";
    static inline const MTypeId id{0x11A260};
    // The order of these members has no effect: describe() sets both the order of the inputs and
    // that of the editor rows.
    static inline MObject m_Texture, m_Enabled, m_Resolution, m_Samples, m_TextureType, m_RgbBaking, m_Power, m_Gamma,
        m_Invert, m_LinearSpaceInvert, m_Transform, m_Projection, m_BorderMode;
    static NodeDescription describe();
};
