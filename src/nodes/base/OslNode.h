// The base of the nodes that run an OSL shader, from the file in "File" or else from the text in "oslCode".
//
// A class names itself for messages in `m_szWord`, and puts shaderInputs() and shaderRows() into its description.
#pragma once

#include "core/IdleEvent.h"
#include "nodes/base/DescribedNode.h"
#include "nodes/base/FileNode.h"

/// The work of OslNode, and what the `vantor` command finds such a node by.
class OslNodeBase {
public:
    /// Copies the text that the engine's editor left in the engine node into "oslCode".
    bool storeOslCodeChanges() const;

protected:
    /// What the nodes of one class share.
    struct Class {
        const char* word;
        MObject& file;
        MObject& code;
        MObject& reloadFile;
        /// At most one is pending.
        IdleEvents& events;
    };

    OslNodeBase(MPxNode& proxy, NodeVantorBase& node, const Class& shared)
        : m_Self(proxy), m_Node(node), m_Class(shared)
    {
    }
    virtual ~OslNodeBase();

    static std::vector<Input> describeShader(MObject& file, MObject& code, MObject& reloadFile);
    /// The editor's rows for the source, then `between`, then those of the parameters.
    static EditorRows shaderRows(const EditorRows& between = {});

    /// From now on an edit of the source or of a parameter computes the node at idle time. Not in batch mode.
    void followEdits();
    virtual bool ignoresEditsNow() const { return false; }
    static bool isSceneBeingRead();
    /// Compiles the shader if it has changed, and sends its parameters.
    MStatus sendShader(MDataBlock& data);

    Callback m_AttrDirtyCallbackID;

private:
    static void attrDirtyCallback(MObject& node, MPlug& plug, void* self);
    void idleEventCallback(bool wasDynamic);

    MPxNode& m_Self;
    NodeVantorBase& m_Node;
    Class m_Class;
    /// The class's pending event is this node's.
    bool m_bAwaitsIdle = false;
};

template <class Node, class Base = DescribedNode<MPxNode>>
class OslNode : public Base, public OslNodeBase {
public:
    static inline MObject m_File, m_Code, m_ReloadFile;

    OslNode() : OslNodeBase(*this, *this, {Node::m_szWord, m_File, m_Code, m_ReloadFile, m_IdleEvents}) {}

    void postConstructor() override
    {
        Base::postConstructor();
        followEdits();
    }

    void beforePluginUnloadCallback() override
    {
        m_AttrDirtyCallbackID.remove();
        Base::beforePluginUnloadCallback();
    }

    MStatus compute(const MPlug& plug, MDataBlock& data) override
    {
        if (plug != this->getOutAttribute() && !plug.isDynamic())
            return MS::kUnknownParameter;
        if (isSceneBeingRead())
            return MS::kFailure;
        return Base::compute(MPlug(this->thisMObject(), this->getOutAttribute()), data);
    }

    /// A dynamic attribute can't be declared to affect the output.
    MStatus setDependentsDirty(const MPlug& plug, MPlugArray& affected) override
    {
        if (plug.isDynamic())
            affected.append(MPlug(this->thisMObject(), this->getOutAttribute()));
        return MS::kSuccess;
    }

    MStringArray getFilesToArchive(bool shortName, bool unresolvedName, bool /*markSequence*/) const override
    {
        return FileNode::filesToArchive(MPlug(this->thisMObject(), m_File), shortName, unresolvedName);
    }

protected:
    static std::vector<Input> shaderInputs() { return describeShader(m_File, m_Code, m_ReloadFile); }

    MStatus sendInputs(MDataBlock& data) override
    {
        const MStatus status = sendShader(data);
        return status ? Base::sendInputs(data) : status;
    }

private:
    static inline IdleEvents m_IdleEvents;
};
