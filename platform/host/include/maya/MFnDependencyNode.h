// Any node: its name, type, attributes and connections.
#pragma once

#include <maya/MFnBase.h>
#include <maya/MPlug.h>
#include <maya/MTypeId.h>
#include <maya/MUuid.h>

class MObjectArray;
class MPxNode;

namespace host {
class Node;
}

class MFnDependencyNode : public MFnBase {
public:
    MFnDependencyNode() = default;
    MFnDependencyNode(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kDependencyNode; }

    MObject create(const MString& typeName, MStatus* status = nullptr) { return create(typeName, {}, status); }
    MObject create(const MString& typeName, const MString& name, MStatus* status = nullptr);
    MObject create(const MTypeId& id, MStatus* status = nullptr) { return create(id, {}, status); }
    MObject create(const MTypeId& id, const MString& name, MStatus* status = nullptr);

    MString name(MStatus* status = nullptr) const;
    /// Answers the name that the node got.
    MString setName(const MString& name, bool createNamespace = false, MStatus* status = nullptr);
    MString typeName(MStatus* status = nullptr) const;
    MTypeId typeId(MStatus* status = nullptr) const;
    MUuid uuid(MStatus* status = nullptr) const;
    /// Null for a built-in node.
    MPxNode* userNode(MStatus* status = nullptr) const;
    static MString classification(const MString& typeName);

    bool isDefaultNode(MStatus* status = nullptr) const;
    bool isShared(MStatus* status = nullptr) const;
    bool isFromReferencedFile(MStatus* status = nullptr) const;
    /// Empty for a node in the root namespace.
    MString parentNamespace(MStatus* status = nullptr) const;
    bool isLocked(MStatus* status = nullptr) const;
    MStatus setLocked(bool locked);
    MStatus setDoNotWrite(bool state);

    /// Children count too.
    unsigned attributeCount(MStatus* status = nullptr) const;
    MObject attribute(unsigned index, MStatus* status = nullptr) const;
    MObject attribute(const MString& name, MStatus* status = nullptr) const;
    bool hasAttribute(const MString& name, MStatus* status = nullptr) const;
    MStatus addAttribute(const MObject& attribute);
    MStatus removeAttribute(const MObject& attribute);
    /// Appends the attributes that `attribute` affects.
    MStatus getAffectedAttributes(const MObject& attribute, MObjectArray& outputs) const;
    /// Appends the attributes that affect `attribute`.
    MStatus getAffectedByAttributes(const MObject& attribute, MObjectArray& inputs) const;

    MPlug findPlug(const MString& name, MStatus* status = nullptr) const;
    MPlug findPlug(const MObject& attribute, MStatus* status = nullptr) const;
    MPlug findPlug(const MString& name, bool, MStatus* status = nullptr) const { return findPlug(name, status); }
    MPlug findPlug(const MObject& attribute, bool, MStatus* status = nullptr) const
    {
        return findPlug(attribute, status);
    }
    /// Replaces the array's content by this node's connected plugs.
    MStatus getConnections(MPlugArray& plugs) const;

protected:
    /// Null, and a failure, while the function set is unattached or its node is deleted.
    host::Node* hostNode(MStatus* status = nullptr) const;
};
