// The textures that combine or change other textures.
#pragma once

#include "nodes/textures/TextureNode.h"

// The limits are texture inputs like the value itself, so they can vary over the surface.
class NodeClampTexture : public TextureNode<NodeClampTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorClampTexture";
    static inline const MTypeId id{0x11A24A};
    static inline MObject m_Input, m_Min, m_Max;
    static NodeDescription describe();
};

// Texture and brightness are texture inputs, while gamma, hue, saturation and contrast are plain
// numbers.
class NodeColorCorrectTexture : public TextureNode<NodeColorCorrectTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorColorCorrectTexture";
    static inline const MTypeId id{0x11A253};
    static inline MObject m_Texture, m_Invert, m_Brightness, m_Gamma, m_Hue, m_Saturation, m_Contrast;
    static NodeDescription describe();
};

// Takes one texture and has no settings.
class NodeInvertTexture : public TextureNode<NodeInvertTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorInvertTexture";
    static inline const MTypeId id{0x11A24C};
    static inline MObject m_Texture;
    static NodeDescription describe();
};

// Shares its inputs with NodeMixTexture through describeMix(); the two differ in engine type, name
// and id.
class NodeCosineMixTexture : public TextureNode<NodeCosineMixTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorCosineMixTexture";
    static inline const MTypeId id{0x11A24B};
    // These have to stay public under these names, because describeMix() reaches them from outside
    // the class as Node::m_Amount and so on.
    static inline MObject m_Amount, m_Texture1, m_Texture2;
    static NodeDescription describe();
};

class NodeMixTexture : public TextureNode<NodeMixTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorMixTexture";
    static inline const MTypeId id{0x11A24D};
    // Separate objects from those of NodeCosineMixTexture, despite the same names, so each node
    // type holds its own attributes.
    static inline MObject m_Amount, m_Texture1, m_Texture2;
    static NodeDescription describe();
};

// One of three nodes built by describeArithmetic(); a change to the inputs there reaches all
// three, and the two mix nodes as well.
class NodeMultiplyTexture : public TextureNode<NodeMultiplyTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorMultiplyTexture";
    static inline const MTypeId id{0x11A24E};
    static inline MObject m_Texture1, m_Texture2;
    static NodeDescription describe();
};

class NodeAddTexture : public TextureNode<NodeAddTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorAddTexture";
    static inline const MTypeId id{0x11A25B};
    static inline MObject m_Texture1, m_Texture2;
    static NodeDescription describe();
};

// Unlike a sum or a product, a difference depends on which texture goes into which input.
class NodeSubtractTexture : public TextureNode<NodeSubtractTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorSubtractTexture";
    static inline const MTypeId id{0x11A25C};
    static inline MObject m_Texture1, m_Texture2;
    static NodeDescription describe();
};

class NodeCompareTexture : public TextureNode<NodeCompareTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorCompareTexture";
    static inline const MTypeId id{0x11A25D};
    // The first two are compared, the other two are the possible results.
    static inline MObject m_Texture1, m_Texture2, m_Texture3, m_Texture4;
    static NodeDescription describe();
};
