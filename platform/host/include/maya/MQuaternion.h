#pragma once

#include <maya/MEulerRotation.h>

/// A rotation as a unit quaternion. As with matrices, `a * b` applies `a` first.
class MQuaternion {
public:
    double x = 0, y = 0, z = 0, w = 1;

    MQuaternion() = default;
    MQuaternion(double xValue, double yValue, double zValue, double wValue) : x(xValue), y(yValue), z(zValue), w(wValue)
    {
    }
    MQuaternion(double angle, const MVector& axis);
    /// The shortest turn that takes the direction `from` to the direction `to`.
    MQuaternion(const MVector& from, const MVector& to);

    MQuaternion& operator=(const MMatrix& rotation);
    MQuaternion operator*(const MQuaternion& other) const;
    MMatrix asMatrix() const;
    MEulerRotation asEulerRotation() const { return MEulerRotation::decompose(asMatrix(), MEulerRotation::kXYZ); }
};
