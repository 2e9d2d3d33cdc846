#pragma once

#include <maya/MFnData.h>

/// The one implementation behind MFnIntArrayData, MFnDoubleArrayData and MFnVectorArrayData.
template <class Array, MFn::Type Kind>
class MFnArrayDataOf : public MFnData {
public:
    MFnArrayDataOf() = default;
    MFnArrayDataOf(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return Kind; }

    /// A copy, which is empty while the function set is unattached.
    Array array(MStatus* status = nullptr) const;
};
