// The media: what happens to light inside an object, a volume or a fluid.
#pragma once

#include "core/PinData.h"
#include "nodes/base/DescribedNode.h"
#include "nodes/materials/MaterialInputs.h"

// The parameter does more than name the derived class: every medium gets its own instantiation and
// so its own copies of the static attributes. With an ordinary base class the four node types
// would overwrite each other's MObjects.
template <class Node>
class MediumNode : public Described<Node> {
public:
    static inline MObject m_OutMedium, m_VolStepLen, m_UseShadowRayStepLength, m_VolShadowRayStepLength;

    // Adds what is the same for all media, the output and the swatch, so a describe method needn't
    // mention them.
    static void completeDescription(NodeDescription& description)
    {
        description.output = output<DataMedium>(m_OutMedium, {"outMedium", "m", "Medium output"});
        description.editor.swatch = Swatch::Vantor;
    }

protected:
    static Input stepInput();
    static InputRun shadowStepInputs();
    static EditorRows stepRows();
};

// The smallest of the media: it has no scattering, phase or emission input.
class NodeAbsorptionMedium : public MediumNode<NodeAbsorptionMedium> {
public:
    static constexpr const char* m_szTypeName = "vantorAbsorptionMedium";
    // Maya binary scene files identify a node by this number, so changing it would keep saved
    // nodes from loading. It must also differ from the id of every other node type.
    static inline const MTypeId id{0x11A2A8};
    static inline MObject m_Absorption, m_InvertAbsorption, m_Scale;
    static NodeDescription describe();
};

class NodeScatteringMedium : public MediumNode<NodeScatteringMedium> {
public:
    static constexpr const char* m_szTypeName = "vantorScatteringMedium";
    static inline const MTypeId id{0x11A2A9};
    static inline MObject m_Absorption, m_InvertAbsorption, m_Scattering, m_Phase, m_Emission, m_Scale;
    static NodeDescription describe();
};

class NodeVolumeMedium : public MediumNode<NodeVolumeMedium> {
public:
    static constexpr const char* m_szTypeName = "vantorVolumeMedium";
    static inline const MTypeId id{0x11A2AA};
    // The three ramp attributes are the ones that legalConnection guards; a further ramp has to be
    // added to its test too.
    static inline MObject m_Scale, m_Absorption, m_AbsorptionRamp, m_InvertAbsorption, m_Scattering, m_ScatteringRamp,
        m_Phase, m_Emission, m_EmissionRamp;
    static NodeDescription describe();

    /// Volume gradients travel as medium data, so the data type can't keep other media off the ramp inputs.
    MStatus legalConnection(const MPlug& plug, const MPlug& otherPlug, bool asSource, bool& isLegal) const override;
};

// Takes an albedo and a radius where the others take absorption.
class NodeRandomWalkMedium : public MediumNode<NodeRandomWalkMedium> {
public:
    static constexpr const char* m_szTypeName = "vantorRandomWalkMedium";
    static inline const MTypeId id{0x11A2AC};
    static inline MObject m_Density, m_SamplePosDisplacement, m_Albedo, m_Radius, m_Bias;
    static NodeDescription describe();
};
