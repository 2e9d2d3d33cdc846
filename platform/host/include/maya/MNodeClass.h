// A node type, and the extension attributes that all its nodes and those of derived types share.
#pragma once

#include <maya/MObject.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

class MNodeClass {
public:
    MNodeClass(const MString& typeName) : m_typeName(typeName) {}
    MNodeClass(const MTypeId& id);

    /// Empty if there is no such type.
    MString typeName() const;
    MTypeId typeId() const;
    MString classification() const;

    unsigned attributeCount(MStatus* status = nullptr) const;
    MObject attribute(const MString& name, MStatus* status = nullptr) const;
    bool hasAttribute(const MString& name, MStatus* status = nullptr) const;
    MStatus addExtensionAttribute(const MObject& attribute) const;
    /// The values and connections that nodes have on it are lost.
    MStatus removeExtensionAttribute(const MObject& attribute) const;

private:
    MString m_typeName;
};
