// The textures that follow the shape, side or instance of what is shaded.
#pragma once

#include "nodes/textures/TextureNode.h"

// Passing the class itself to TextureNode gives each texture its own instantiation of the base,
// and with it separate static members.
class NodeFalloffTexture : public TextureNode<NodeFalloffTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorFalloffTexture";
    static inline const MTypeId id{0x11A252};
    // m_Index holds the skew factor of the falloff, not a refractive index.
    static inline MObject m_Mode, m_Direction, m_Normal, m_Grazing, m_Index;
    static NodeDescription describe();
};

class NodeDirtTexture : public TextureNode<NodeDirtTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorDirtTexture";
    static inline const MTypeId id{0x11A254};
    // m_RadiusMap is the attribute "Radius" and m_MaxRadius the attribute "MaxRadius", so a plug
    // looked up by the name "Radius" yields the map.
    static inline MObject m_Strength, m_Details, m_RadiusMap, m_MaxRadius, m_Tolerance, m_Spread, m_Distribution,
        m_Bias, m_BiasCoordSpace, m_IncludeObjectMode, m_InvertNormal;
    static NodeDescription describe();
};

class NodeInstanceRangeTexture : public TextureNode<NodeInstanceRangeTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorInstanceRangeTexture";
    // The ids in this header do not follow the order of the classes. What matters is that each is
    // unique and never changes, because binary scenes store it.
    static inline const MTypeId id{0x11A262};
    static inline MObject m_MaxId, m_Invert;
    static NodeDescription describe();
};

class NodeRandomColorTexture : public TextureNode<NodeRandomColorTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorRandomColorTexture";
    static inline const MTypeId id{0x11A255};
    static inline MObject m_Seed;
    static NodeDescription describe();
};

class NodePolySideTexture : public TextureNode<NodePolySideTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorPolygonSideTexture";
    static inline const MTypeId id{0x11A258};
    // Declared again rather than shared with NodeInstanceRangeTexture, since an attribute handle
    // belongs to the node type that created it.
    static inline MObject m_Invert;
    static NodeDescription describe();
};

class NodeWTexture : public TextureNode<NodeWTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorWTexture";
    static inline const MTypeId id{0x11A25A};
    // Its value has no meaning for the picture; it is there so that something can be marked as
    // changed.
    static inline MObject m_Dummy;
    static NodeDescription describe();
};
