// The textures that the engine computes from a pattern.
#pragma once

#include "nodes/textures/TextureNode.h"

class NodeChecksTexture : public TextureNode<NodeChecksTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorChecksTexture";
    static inline const MTypeId id{0x11A243};
    // Placement is all that can be set on this node.
    static inline MObject m_Transform, m_Projection;
    static NodeDescription describe();
};

class NodeNoiseTexture : public TextureNode<NodeNoiseTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorNoiseTexture";
    static inline const MTypeId id{0x11A259};
    // Unlike in the fractal textures, omega is a plain number here, not a texture.
    static inline MObject m_NoiseType, m_Octaves, m_Omega, m_Transform, m_Projection, m_Invert, m_Gamma, m_Contrast;
    static NodeDescription describe();
};

/// The attributes that the three fractal textures share.
template <class Node>
class FractalTexture : public TextureNode<Node> {
public:
    // describeFractal() sets up the first four; each node adds m_Scale and m_Projection in its own
    // describe(), so a new fractal node has to do so too.
    static inline MObject m_Power, m_Offset, m_Octaves, m_Omega, m_Scale, m_Projection;

protected:
    // The offset is only the starting value of m_Offset, which the user can change.
    static NodeDescription describeFractal(Vantor::NodeType engineType, double offset);
};

// Passes itself to FractalTexture and so gets a set of static attributes that no other fractal
// node shares.
class NodeMarbleTexture : public FractalTexture<NodeMarbleTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorMarbleTexture";
    static inline const MTypeId id{0x11A244};
    static inline MObject m_Variance;
    static NodeDescription describe();
};

class NodeRidgedFractalTexture : public FractalTexture<NodeRidgedFractalTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorRidgedFractalTexture";
    static inline const MTypeId id{0x11A245};
    // Takes the position that variance has in the marble node.
    static inline MObject m_Lacunarity;
    static NodeDescription describe();
};

class NodeTurbulenceTexture : public FractalTexture<NodeTurbulenceTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorTurbulenceTexture";
    static inline const MTypeId id{0x11A249};
    // The switch m_Turbulence starts on and m_Invert off.
    static inline MObject m_Turbulence, m_Invert, m_Gamma;
    static NodeDescription describe();
};

/// The three waves differ only in their engine type.
template <class Node>
class WaveTexture : public TextureNode<Node> {
public:
    // describeWave() fills in all three, so the wave nodes declare no attributes themselves.
    static inline MObject m_Offset, m_Scale, m_Projection;

protected:
    // The default label stands on this declaration because C++ does not let the definition repeat
    // it.
    static NodeDescription describeWave(Vantor::NodeType engineType, const char* scaleLabel = "Scale");
};

// The one wave that passes its own label for m_Scale.
class NodeSawWaveTexture : public WaveTexture<NodeSawWaveTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorSawWaveTexture";
    static inline const MTypeId id{0x11A246};
    static NodeDescription describe();
};

class NodeSineWaveTexture : public WaveTexture<NodeSineWaveTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorSineWaveTexture";
    static inline const MTypeId id{0x11A247};
    static NodeDescription describe();
};

// A further wave would need the same few things: a type name, an unused id and a describe() that
// passes its engine type.
class NodeTriangleWaveTexture : public WaveTexture<NodeTriangleWaveTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorTriangleWaveTexture";
    static inline const MTypeId id{0x11A248};
    static NodeDescription describe();
};
