#pragma once

#include <maya/MMatrix.h>
#include <maya/MVector.h>

class MQuaternion;

/// Three angles in radians and the order in which they apply (kXYZ turns about X first).
class MEulerRotation {
public:
    enum RotationOrder { kXYZ, kYZX, kZXY, kXZY, kYXZ, kZYX };

    double x = 0, y = 0, z = 0;
    RotationOrder order = kXYZ;

    MEulerRotation() = default;
    MEulerRotation(double xAngle, double yAngle, double zAngle, RotationOrder rotationOrder = kXYZ)
        : x(xAngle), y(yAngle), z(zAngle), order(rotationOrder)
    {
    }
    MEulerRotation(const MVector& angles, RotationOrder rotationOrder = kXYZ)
        : MEulerRotation(angles.x, angles.y, angles.z, rotationOrder)
    {
    }

    MMatrix asMatrix() const;
    MQuaternion asQuaternion() const;
    MVector asVector() const { return {x, y, z}; }
    /// The same rotation in another order.
    MEulerRotation reorder(RotationOrder newOrder) const { return decompose(asMatrix(), newOrder); }
    /// The angles of a pure rotation matrix.
    static MEulerRotation decompose(const MMatrix& matrix, RotationOrder order);
};
