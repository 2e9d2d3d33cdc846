// The base of a plug-in's node types.
#pragma once

#include <maya/MDataBlock.h>
#include <maya/MPlugArray.h>
#include <maya/MStringArray.h>

namespace host {
class Graph;
class Node;
} // namespace host

class MPxNode {
public:
    enum Type { kDependNode = 0, kLocatorNode = 1, kSurfaceShape = 4, kHardwareShader = 9 };

    MPxNode() = default;
    MPxNode(const MPxNode&) = delete;
    MPxNode& operator=(const MPxNode&) = delete;
    virtual ~MPxNode();

    /// The node has its name, and a locator its parent, by now.
    virtual void postConstructor() {}
    /// A plug that is not set clean is computed again at the next read.
    virtual MStatus compute(const MPlug& plug, MDataBlock& block);
    /// Appends the plugs of this node that go dirty with `plug`, beyond what attributeAffects declares.
    virtual MStatus setDependentsDirty(const MPlug& plug, MPlugArray& affected);
    /// Asked for attributes marked internal. False leaves the value to the data block.
    virtual bool getInternalValue(const MPlug& plug, MDataHandle& handle);
    virtual bool setInternalValue(const MPlug& plug, const MDataHandle& handle);
    /// Called on a duplicate, once it has the original's values.
    virtual void copyInternalData(MPxNode* original);
    // kUnknownParameter leaves the matter to Maya.
    virtual MStatus legalConnection(const MPlug& plug, const MPlug& otherPlug, bool asSource, bool& isLegal) const;
    virtual MStatus connectionMade(const MPlug& plug, const MPlug& otherPlug, bool asSource);
    virtual MStatus connectionBroken(const MPlug& plug, const MPlug& otherPlug, bool asSource);
    virtual MStringArray getFilesToArchive(bool shortName = false, bool unresolvedName = false,
                                           bool markCouldBeImageSequence = false) const;
    virtual Type type() const { return kDependNode; }

    // Not available in the constructor.
    virtual MTypeId typeId() const;
    virtual MString typeName() const;
    virtual MString name() const;
    MObject thisMObject() const;
    MDataBlock forceCache(const MDGContext& context = MDGContext::fsNormal);
    MStatus setDoNotWrite(bool state);

    // Only inside a type's initialize().
    static MStatus addAttribute(const MObject& attribute);
    static MStatus attributeAffects(const MObject& input, const MObject& output);

private:
    friend class host::Graph;
    host::Node* m_node = nullptr;
};
