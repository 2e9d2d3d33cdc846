// A plug-in node that is run by its description. A class writes code only where it differs, by overriding a step.
//
//     class NodeChecksTexture : public Described<NodeChecksTexture> { ... static NodeDescription describe(); };
#pragma once

#include "nodes/base/InputSender.h"
#include "nodes/base/NodeVantor.h"

#include <maya/MPlug.h>
#include <maya/MTypeId.h>

/// The steps of computing a node's output, in the order in which computeOutput() takes them.
class ComputeSteps {
public:
    virtual const NodeDescription& description() const = 0;

protected:
    ~ComputeSteps() = default;

    /// The type of engine node that the inputs call for.
    virtual Vantor::NodeType engineType(MDataBlock& /*data*/) { return description().engineType; }
    /// Leaves the right engine node in m_pVntNode.
    virtual MStatus prepareEngineNode(MDataBlock& data) = 0;
    /// Fills the engine node, which is evaluated and published next.
    virtual MStatus sendInputs(MDataBlock& data) = 0;
    virtual void published() {}

    /// Engine nodes hold every sample of the frame window, so there is nothing to compute for another time.
    static bool isNormalContext(MDataBlock& data);
    MStatus computeOutput(NodeVantorBase& node, MDataBlock& data);
};

/// The node that feeds the attribute, if it is one that produces `kind`. Inputs are readable, so any node can feed it.
NodeVantorBase* producerOf(const MObject& node, const MObject& attribute, const PinDataKind& kind);

/// T is MPxNode, MPxHardwareShader or MPxLocatorNode.
template <class T>
class DescribedNode : public NodeVantor<T>, public ComputeSteps {
public:
    /// What a family adds to the description of each of its members. A family's base class hides this.
    static void completeDescription(NodeDescription& /*description*/) {}

    const MObject& getOutAttribute() const override { return *description().output.attribute; }

    void setDefaultValues(const MObject* attribute, const MObject* source) override
    {
        description().setDefaultValues(this->thisMObject(), attribute, source);
    }

    MStatus compute(const MPlug& plug, MDataBlock& data) override
    {
        if (plug != getOutAttribute())
            return MS::kUnknownParameter;
        return isNormalContext(data) ? computeOutput(*this, data) : MStatus(MS::kFailure);
    }

protected:
    InputSender inputs(MDataBlock& data) { return {*this, this->thisMObject(), description(), data}; }

    MStatus prepareEngineNode(MDataBlock& data) override
    {
        return this->requireEngineNode(engineType(data)) ? MS::kSuccess : MS::kFailure;
    }

    MStatus sendInputs(MDataBlock& data) override { return inputs(data).sendAll(); }
};

/// Gives `Node` what Maya's registration asks for, from its statics `id`, `m_szTypeName` and `describe()`.
template <class Node, class Base = DescribedNode<MPxNode>>
class Described : public Base {
public:
    static void* creator() { return static_cast<MPxNode*>(new Node); }
    static MStatus initialize() { return typeDescription().initialize(Node::m_szTypeName); }

    static const NodeDescription& typeDescription()
    {
        static const NodeDescription complete = [] {
            NodeDescription description = Node::describe();
            Node::completeDescription(description);
            return description;
        }();
        return complete;
    }

    MTypeId typeId() const override { return Node::id; }
    MString typeName() const override { return Node::m_szTypeName; }
    const NodeDescription& description() const override { return typeDescription(); }
};
