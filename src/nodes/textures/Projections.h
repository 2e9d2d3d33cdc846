// The nodes that choose how a texture finds its coordinates.
#pragma once

#include "core/PinData.h"
#include "nodes/base/DescribedNode.h"

// Base lets a node bring further abilities along, as NodeOslProjection does with OslNode; without
// it the node rests on DescribedNode over a plain MPxNode.
template <class Node, class Base = DescribedNode<MPxNode>>
class ProjectionNode : public Described<Node, Base> {
public:
    // Exists once for each node class, since every instantiation of the template has its own
    // static members.
    static inline MObject m_OutProj;

    // Overwrites the output and the swatch in the description it gets, so the describe() of a
    // projection leaves both out. The other editor settings stay as describe() made them.
    static void completeDescription(NodeDescription& description)
    {
        description.output = output<DataProjection>(m_OutProj, {"outProj", "p", "Projection output"});
        description.editor.swatch = Swatch::Vantor;
    }
};

class NodeBoxProjection : public ProjectionNode<NodeBoxProjection> {
public:
    static constexpr const char* m_szTypeName = "vantorBoxProjection";
    static inline const MTypeId id{0x11A2B8};
    // Both go to describePlaced() in this order; they have the same type, so the compiler would
    // not notice a swap.
    static inline MObject m_Transform, m_PositionType;
    static NodeDescription describe();
};

class NodeCylindricalProjection : public ProjectionNode<NodeCylindricalProjection> {
public:
    static constexpr const char* m_szTypeName = "vantorCylindricalProjection";
    static inline const MTypeId id{0x11A2B9};
    static inline MObject m_Transform, m_PositionType;
    static NodeDescription describe();
};

// Placed like the box and the cylinder, with only the engine type set apart in describe().
class NodePerspProjection : public ProjectionNode<NodePerspProjection> {
public:
    static constexpr const char* m_szTypeName = "vantorPerspProjection";
    static inline const MTypeId id{0x11A2BA};
    static inline MObject m_Transform, m_PositionType;
    static NodeDescription describe();
};

class NodeSphericalProjection : public ProjectionNode<NodeSphericalProjection> {
public:
    static constexpr const char* m_szTypeName = "vantorSphericalProjection";
    static inline const MTypeId id{0x11A2BB};
    static inline MObject m_Transform, m_PositionType;
    static NodeDescription describe();
};

// One of the five that describePlaced() builds; an input added there would appear on all five and
// need a member in each.
class NodeLinearProjection : public ProjectionNode<NodeLinearProjection> {
public:
    static constexpr const char* m_szTypeName = "vantorLinearProjection";
    static inline const MTypeId id{0x11A2BC};
    static inline MObject m_Transform, m_PositionType;
    static NodeDescription describe();
};

class NodeUVProjection : public ProjectionNode<NodeUVProjection> {
public:
    static constexpr const char* m_szTypeName = "vantorUVProjection";
    static inline const MTypeId id{0x11A2BD};
    // The only setting, as this projection has neither a transform nor a coordinate space.
    static inline MObject m_UVset;
    static NodeDescription describe();
};

// Declares no attributes and has only the inherited output.
class NodeTriplanarProjection : public ProjectionNode<NodeTriplanarProjection> {
public:
    static constexpr const char* m_szTypeName = "vantorTriplanarProjection";
    static inline const MTypeId id{0x11A2BE};
    static NodeDescription describe();
};

class NodeOslUvProjection : public ProjectionNode<NodeOslUvProjection> {
public:
    static constexpr const char* m_szTypeName = "vantorOslUvProjection";
    static inline const MTypeId id{0x11A2BF};
    static NodeDescription describe();

    // Overridden to hold off the work while a scene is being read.
    MStatus compute(const MPlug& plug, MDataBlock& data) override;
};
