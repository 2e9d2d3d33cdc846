// The nodes through which a material moves its surface.
#pragma once

#include "core/PinData.h"
#include "nodes/base/DescribedNode.h"

// Supplies the displacement output and the editor settings that its node types have in common. A
// derived class passes itself as Node and adds its own inputs through describe().
template <class Node>
class DisplacementNode : public Described<Node> {
public:
    // One handle per Node, so each displacement type registers an output of its own.
    static inline MObject m_OutDisp;

    // The assignments replace whatever the description holds in these three fields, while its
    // inputs, rows and store button stay untouched.
    static void completeDescription(NodeDescription& description)
    {
        // The short name "d" is thereby taken on each displacement node, and no input may use it.
        description.output = output<DataDisplacement>(m_OutDisp, {"outDisp", "d", "Displacement output"});
        description.editor.swatch = Swatch::Vantor;
        description.editor.extraControlsInFrame = true;
    }
};

class NodeDisplacement : public DisplacementNode<NodeDisplacement> {
public:
    static constexpr const char* m_szTypeName = "vantorDisplacementNode";
    // Binary scenes find the node type by this id, so it has to stay the same once scenes have
    // been saved with it.
    static inline const MTypeId id{0x11A256};
    static inline MObject m_Texture, m_DetailsLevel, m_Direction, m_Height, m_BlackLevel, m_FilterType, m_FilterRadius;
    static NodeDescription describe();
};

class NodeVertexDisplacement : public DisplacementNode<NodeVertexDisplacement> {
public:
    static constexpr const char* m_szTypeName = "vantorVertexDisplacementNode";
    static inline const MTypeId id{0x11A269};
    static inline MObject m_Texture, m_Height, m_BlackLevel, m_MapType, m_TextureSpace, m_Bump, m_SubdLevel;
    static NodeDescription describe();
};

class NodeDisplacementMixer : public DisplacementNode<NodeDisplacementMixer> {
public:
    static constexpr const char* m_szTypeName = "vantorDisplacementMixerNode";
    static inline const MTypeId id{0x11A26F};
    static inline MObject m_Displacement, m_BlendWeight, m_DisplacementsList;
    /// The four fixed inputs of older scenes, which are moved into the list when such a scene opens.
    static inline MObject m_Displacement1, m_Displacement2, m_Displacement3, m_Displacement4;
    // A weight belongs to the displacement with the same number, so the two sets have to be moved
    // in step.
    static inline MObject m_BlendWeight1, m_BlendWeight2, m_BlendWeight3, m_BlendWeight4;
    static NodeDescription describe();
};
