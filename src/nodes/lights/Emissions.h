// What makes a material or a medium give off light: in the colour of a temperature, or in that of a texture.
#pragma once

#include "nodes/base/DescribedNode.h"

template <class Node>
class EmissionNode : public Described<Node> {
public:
    static inline MObject m_OutEmission, m_Power, m_Distribution, m_TexOrEfficiency, m_SamplingRate,
        m_SurfaceBrightness, m_KeepInstancePower, m_CastIllumination, m_LightPassId, m_TransparentEmission,
        m_DoubleSided, m_VisibleOnSpecular, m_CastShadows;

    /// Adds the output, and the inputs that follow those of the class.
    static void completeDescription(NodeDescription& description);

protected:
    static Input powerInput();
    static Input distributionInput();
};

class NodeBlackBodyEmission : public EmissionNode<NodeBlackBodyEmission> {
public:
    static constexpr const char* m_szTypeName = "vantorBlackBodyEmission";
    static inline const MTypeId id{0x11A2A1};
    static inline MObject m_Temperature, m_Normalize;
    static NodeDescription describe();
};

class NodeTextureEmission : public EmissionNode<NodeTextureEmission> {
public:
    static constexpr const char* m_szTypeName = "vantorTextureEmission";
    static inline const MTypeId id{0x11A2A2};
    static NodeDescription describe();
};

/// Every emitter has this one.
Input lightPassInput(MObject& attribute, Destination to);
