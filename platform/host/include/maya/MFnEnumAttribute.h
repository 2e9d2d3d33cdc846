// Attributes that hold a short with names for its values. A value need not have a field.
#pragma once

#include <maya/MFnAttribute.h>

class MFnEnumAttribute : public MFnAttribute {
public:
    MFnEnumAttribute() = default;
    MFnEnumAttribute(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kEnumAttribute; }

    MObject create(const MString& name, const MString& shortName, short initial = 0, MStatus* status = nullptr);
    MStatus addField(const MString& fieldName, short value);
    MString fieldName(short value, MStatus* status = nullptr) const;
    short fieldIndex(const MString& fieldName, MStatus* status = nullptr) const;
    MStatus setDefault(short value);
    MStatus getDefault(short& value) const;
};
