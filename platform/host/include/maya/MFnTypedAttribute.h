// Attributes that hold a data object: a string, a mesh, a plug-in's data.
#pragma once

#include <maya/MFnAttribute.h>

class MFnTypedAttribute : public MFnAttribute {
public:
    MFnTypedAttribute() = default;
    MFnTypedAttribute(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kTypedAttribute; }

    MObject create(const MString& name, const MString& shortName, MFnData::Type dataType,
                   const MObject& initial = MObject::kNullObj, MStatus* status = nullptr);
    /// Fails unless the data type is registered.
    MObject create(const MString& name, const MString& shortName, const MTypeId& id,
                   const MObject& initial = MObject::kNullObj, MStatus* status = nullptr);
    MFnData::Type attrType(MStatus* status = nullptr) const;
    MStatus setDefault(const MObject& data);
    MStatus getDefault(MObject& data) const;
};
