// Attributes that hold an angle, a distance or a time.
#pragma once

#include <maya/MFnAttribute.h>

class MFnUnitAttribute : public MFnAttribute {
public:
    enum Type { kInvalid, kAngle, kDistance, kTime, kLast };

    MFnUnitAttribute() = default;
    MFnUnitAttribute(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kUnitAttribute; }

    MObject create(const MString& name, const MString& shortName, Type unitType, double initial = 0,
                   MStatus* status = nullptr);
    Type unitType(MStatus* status = nullptr) const;
};
