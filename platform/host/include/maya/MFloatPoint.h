/*
 * Adds conversions from a vector and from a double-precision point, and the product with a matrix,
 * to the shared point template.
 */
#pragma once

#include <maya/MFloatVector.h>
#include <maya/MPointOf.h>

/// A position in single precision.
class MFloatPoint : public MPointOf<MFloatPoint, MFloatVector, float> {
public:
    using MPointOf::MPointOf;
    MFloatPoint(const MFloatVector& vector) : MPointOf(vector.x, vector.y, vector.z) {}
    MFloatPoint(const MPoint& other);

    using MPointOf::operator*;
    // Would hide the products of the base class without the using declaration above.
    MFloatPoint operator*(const MFloatMatrix& matrix) const;
};
