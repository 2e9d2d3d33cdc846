// What the node panel asks of the scene's nodes: their kind, their plugs and whether they are in use.
#pragma once

#include <maya/MObjectHandle.h>
#include <maya/MPlug.h>

#include <optional>
#include <vector>

/// A plug that is held between two events, during which its node or its attribute may be deleted.
class KeptPlug {
public:
    KeptPlug() = default;
    KeptPlug(const MPlug& plug) : m_Plug(plug), m_Node(plug.node()), m_Attribute(plug.attribute()) {}

    /// Null once the plug is gone.
    MPlug get() const;

private:
    MPlug m_Plug;
    MObjectHandle m_Node, m_Attribute;
};

/// A camera, which has no plugs here, or a plug-in node other than the settings node.
struct PanelNode {
    /// What differs between the callers of read().
    struct Messages {
        const char* wrongType; ///< null passes over a foreign node in silence
        const char* noOutput = "Vantor: error getting node output attribute for Vantor workspace panel";
    };

    struct Usage {
        bool inUse = false;
        bool byCamera = false;
    };

    /// Nothing for the settings node, and after an error. No plug is evaluated: a node may be half built or half read.
    static std::optional<PanelNode> read(const MObject& node, const Messages& messages);

    bool isCamera() const { return output.isNull(); }
    /// The settings node's input for this kind. Null for a kind that is no part of the render target.
    const MObject* settingsInput() const;
    Usage usage() const;
    /// The inputs that take pin data of the type `dataId` and that `source` does not feed yet.
    std::vector<MPlug> compatibleInputs(const MPlug& source, unsigned dataId) const;

    MObject node;
    MPlug output;
    MPlug usagePlug;   ///< a material's outColor, any other node's output
    unsigned kind = 0; ///< the type id of the output's pin data
};

/// Connects the plugs in place of what fed `destination`. If Maya refuses, the old connection stays.
void replaceSource(const MPlug& source, const MPlug& destination);
