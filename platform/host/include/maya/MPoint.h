#pragma once

#include <maya/MPointOf.h>
#include <maya/MVector.h>

/// A position in double precision.
class MPoint : public MPointOf<MPoint, MVector, double> {
public:
    using MPointOf::MPointOf;
    MPoint(const MVector& vector) : MPointOf(vector.x, vector.y, vector.z) {}
    MPoint(const MFloatVector& vector);
    MPoint(const MFloatPoint& other);

    using MPointOf::operator*;
    MPoint operator*(const MMatrix& matrix) const;
    MPoint& operator*=(const MMatrix& matrix) { return *this = *this * matrix; }

    static const MPoint origin;
};
