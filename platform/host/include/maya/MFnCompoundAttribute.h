// Attributes that group others.
#pragma once

#include <maya/MFnAttribute.h>

// Children are attributes in their own right: each is made first by the function set for its kind
// and then handed to addChild().
class MFnCompoundAttribute : public MFnAttribute {
public:
    MFnCompoundAttribute() = default;
    MFnCompoundAttribute(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kCompoundAttribute; }

    // Attaches this function set to the new compound, so that addChild() can follow directly.
    MObject create(const MString& name, const MString& shortName, MStatus* status = nullptr);
    MStatus addChild(const MObject& child);
    unsigned numChildren(MStatus* status = nullptr) const;
    // The index must be below numChildren().
    MObject child(unsigned index, MStatus* status = nullptr) const;
};
