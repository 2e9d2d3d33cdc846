// A string as a data object.
#pragma once

#include <maya/MFnData.h>
#include <maya/MString.h>

// Wraps one string in a data object, with create to make it, string to read it and set to replace
// it; create without arguments uses an empty string.
class MFnStringData : public MFnData {
public:
    MFnStringData() = default;
    MFnStringData(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kStringData; }

    MObject create(const MString& text = {}, MStatus* status = nullptr);
    MString string(MStatus* status = nullptr) const;
    MStatus set(const MString& text);
};
