// The three colour ramps, which the user edits with Maya's gradient widget (AEaddVntRampControl.mel).
#pragma once

#include "core/IdleEvent.h"
#include "nodes/textures/RampStops.h"
#include "nodes/textures/TextureNode.h"

#include <maya/MNodeMessage.h>

/// A class names itself for messages in `m_szWords`. `Base` describes `Node`.
template <class Node, class Base = Described<Node>>
class RampNode : public Base {
public:
    // Being static members of a template, these exist once for each ramp class, so the three node
    // types don't overwrite each other's attributes.
    static inline MObject m_PositionAttr, m_ColorAttr, m_DummyInterp, m_ColorEntryList, m_GradInterp;

    void postConstructor() override;
    void copyInternalData(MPxNode* source) override;
    void setDefaultValues(const MObject* attribute, const MObject* source) override;
    // Once the plugin is unloaded, a callback still registered would make Maya jump into code that
    // is gone.
    void beforePluginUnloadCallback() override { m_AttrChangedCallbackID.remove(); }

protected:
    /// The list and its children. `texture` is a further child, if there is one.
    static std::vector<Input> stopInputs(int interpolation, MObject* texture = nullptr);
    static Input interpolationInput(int initial);
    // The result holds references, which stay valid because the attributes are static. Its order
    // must follow the fields of StopList, as all of them have the same type and a swap would
    // compile.
    static StopList stopList() { return {m_ColorEntryList, m_PositionAttr, m_ColorAttr, m_DummyInterp}; }

private:
    MStatus sendInputs(MDataBlock& data) override;
    // Static because Maya takes a plain function pointer. The node is found through the plug, not
    // through the user data.
    static void attrChangedCallback(MNodeMessage::AttributeMessage message, MPlug& plug, MPlug& otherPlug, void*);

    Callback m_AttrChangedCallbackID;
    /// At most one is pending for each class.
    static inline IdleEvents m_IdleEvents;
};

// Its stops can each take a texture instead of a colour, which is why it extends copying and has
// its own stop list.
class NodeGradientTexture : public RampNode<NodeGradientTexture, TextureNode<NodeGradientTexture>> {
public:
    static constexpr const char* m_szTypeName = "vantorGradientTexture";
    static constexpr const char* m_szWords = "Gradieng";
    // Maya's binary scene files identify a node by this number, so changing it would cut off saved
    // scenes.
    static inline const MTypeId id{0x11A257};
    static inline MObject m_Texture, m_Input;
    static NodeDescription describe();
    // Hides the version in RampNode and adds the texture child. The shared code reaches it through
    // Node::stopList().
    static StopList stopList() { return {m_ColorEntryList, m_PositionAttr, m_ColorAttr, m_DummyInterp, &m_Texture}; }

    void copyInternalData(MPxNode* source) override;
    // Overridden for its side effect: a read of a stop's position is the sign that the widget's
    // selection may have changed.
    bool getInternalValue(const MPlug& plug, MDataHandle& handle) override;
};

// Uses the inherited stop list without textures and declares its own output, since its base isn't
// TextureNode.
class NodeToonRampTexture : public RampNode<NodeToonRampTexture> {
public:
    static constexpr const char* m_szTypeName = "vantorToonRampTexture";
    static constexpr const char* m_szWords = "Toon Ramp";
    static inline const MTypeId id{0x11A264};
    static inline MObject m_OutTex;
    static NodeDescription describe();
};

// Like the toon ramp it has no stop textures, but it publishes a medium and adds a maximum grid
// value.
class NodeVolumeGradient : public RampNode<NodeVolumeGradient> {
public:
    static constexpr const char* m_szTypeName = "vantorVolumeGradient";
    static constexpr const char* m_szWords = "Volume Gradient";
    static inline const MTypeId id{0x11A2AB};
    static inline MObject m_OutMedium, m_MaxValue;
    static NodeDescription describe();
};
