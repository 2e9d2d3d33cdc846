/*
 * Adds conversions from the float and point types, and products with a matrix, to the arithmetic
 * of the shared vector template.
 */
#pragma once

#include <maya/MVectorOf.h>

class MFloatPoint;
class MFloatVector;
class MMatrix;
class MPoint;

/// A direction in double precision.
class MVector : public MVectorOf<MVector, double> {
public:
    using MVectorOf::MVectorOf;
    MVector(const MFloatVector& other);
    MVector(const MPoint& point);
    MVector(const MFloatPoint& point);

    using MVectorOf::operator*;
    using MVectorOf::operator*=;
    MVector operator*(const MMatrix& matrix) const;
    // The product is built as a new vector first, so no component is overwritten while still
    // needed.
    MVector& operator*=(const MMatrix& matrix) { return *this = *this * matrix; }
    /// Transforms by the inverse transpose and normalises.
    MVector transformAsNormal(const MMatrix& matrix) const;

    static const MVector zero, one, xAxis, yAxis, zAxis, xNegAxis, yNegAxis, zNegAxis;
};
