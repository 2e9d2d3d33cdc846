/*
 * Adds conversions from other vector and point classes, and the product with a matrix, to the
 * shared vector template.
 */
#pragma once

#include <maya/MVectorOf.h>

class MFloatMatrix;
class MFloatPoint;
class MPoint;
class MVector;

/// A direction in single precision.
class MFloatVector : public MVectorOf<MFloatVector, float> {
public:
    using MVectorOf::MVectorOf;
    MFloatVector(const MVector& other);
    MFloatVector(const MPoint& point);
    MFloatVector(const MFloatPoint& point);

    using MVectorOf::operator*;
    // Would hide the products of the base class without the using declaration above.
    MFloatVector operator*(const MFloatMatrix& matrix) const;
};
