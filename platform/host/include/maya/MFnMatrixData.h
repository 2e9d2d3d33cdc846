// A matrix as a data object.
#pragma once

#include <maya/MFnData.h>
#include <maya/MMatrix.h>

// Gives typed access to a data object holding one matrix, which can be read as an MMatrix or as an
// MTransformationMatrix. The latter is only forward-declared here, so callers of transformation()
// need its header.
class MTransformationMatrix;

class MFnMatrixData : public MFnData {
public:
    MFnMatrixData() = default;
    MFnMatrixData(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kMatrixData; }

    MObject create(const MMatrix& matrix = {}, MStatus* status = nullptr);
    MMatrix matrix(MStatus* status = nullptr) const;
    MTransformationMatrix transformation(MStatus* status = nullptr) const;
    MStatus set(const MMatrix& matrix);
};
