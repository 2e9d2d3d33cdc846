// Attributes that hold nothing and exist only to be connected.
#pragma once

#include <maya/MFnAttribute.h>

class MFnMessageAttribute : public MFnAttribute {
public:
    MFnMessageAttribute() = default;
    MFnMessageAttribute(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kMessageAttribute; }

    MObject create(const MString& name, const MString& shortName, MStatus* status = nullptr);
};
