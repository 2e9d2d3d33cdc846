// The nodes that scale, turn and move a texture, a projection or a light's profile.
#pragma once

#include "core/PinData.h"
#include "nodes/base/DescribedNode.h"

// Gives each transform class its own output attribute and the parts of the description that they
// share. A derived class supplies only the engine type, its inputs and any special editor rows in
// describe().
template <class Node>
class TransformNode : public Described<Node> {
public:
    static inline MObject m_OutTransform;

    static void completeDescription(NodeDescription& description)
    {
        // One data type for all of these outputs lets any of them feed an input made for
        // DataTransform, such as that of transformInput.
        description.output = output<DataTransform>(m_OutTransform, {"outTransform", "t", "Transform output"});
        // Sets this one field and leaves the rest of the editor alone, so rows chosen by
        // describe(), as in NodeTransform2D, survive.
        description.editor.swatch = Swatch::Vantor;
    }
};

class NodeScaleTransform : public TransformNode<NodeScaleTransform> {
public:
    static constexpr const char* m_szTypeName = "vantorScaleTransform";
    // Saved in Maya's binary scenes, so it has to stay unique and unchanged, as do the ids below.
    static inline const MTypeId id{0x11A230};
    static inline MObject m_Scale;
    static NodeDescription describe();
};

class NodeRotationTransform : public TransformNode<NodeRotationTransform> {
public:
    static constexpr const char* m_szTypeName = "vantorRotationTransform";
    static inline const MTypeId id{0x11A231};
    static inline MObject m_RotationOrder, m_Rotation;
    static NodeDescription describe();
};

// Declares the same attributes as NodeTransform3D but is a separate node type, since it drives a
// different engine node.
class NodeFullTransform : public TransformNode<NodeFullTransform> {
public:
    static constexpr const char* m_szTypeName = "vantorFullTransform";
    static inline const MTypeId id{0x11A232};
    static inline MObject m_RotationOrder, m_Rotation, m_Scale, m_Translation;
    static NodeDescription describe();
};

// Has no rotation order, which means nothing for a turn in the plane.
class NodeTransform2D : public TransformNode<NodeTransform2D> {
public:
    static constexpr const char* m_szTypeName = "vantorTransform2D";
    static inline const MTypeId id{0x11A233};
    static inline MObject m_Rotation, m_Scale, m_Translation;
    static NodeDescription describe();
};

class NodeTransform3D : public TransformNode<NodeTransform3D> {
public:
    static constexpr const char* m_szTypeName = "vantorTransform3D";
    static inline const MTypeId id{0x11A234};
    static inline MObject m_RotationOrder, m_Rotation, m_Scale, m_Translation;
    static NodeDescription describe();
};
