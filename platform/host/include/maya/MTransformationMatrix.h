#pragma once

#include <maya/MPoint.h>
#include <maya/MQuaternion.h>

/// A transformation held as its components. They apply in this order: scale and shear about the scale pivot, scale
/// pivot translation, rotation orientation and rotation about the rotate pivot, rotate pivot translation, translation.
/// There is no parent here, so the space arguments change nothing, except where a method says so.
class MTransformationMatrix {
public:
    enum RotationOrder { kInvalid, kXYZ, kYZX, kZXY, kXZY, kYXZ, kZYX, kLast };

    MTransformationMatrix() = default;
    /// Splits into scale, shear, rotation and translation.
    MTransformationMatrix(const MMatrix& matrix);

    MMatrix asMatrix() const;
    MMatrix asMatrixInverse() const { return asMatrix().inverse(); }
    MMatrix asScaleMatrix() const;
    MMatrix asRotateMatrix() const;

    MVector getTranslation(MSpace::Space space, MStatus* status = nullptr) const;
    MStatus setTranslation(const MVector& translation, MSpace::Space space);
    MStatus addTranslation(const MVector& offset, MSpace::Space space);
    MStatus getScale(double scale[3], MSpace::Space space) const;
    MStatus setScale(const double scale[3], MSpace::Space space);
    MStatus getShear(double shear[3], MSpace::Space space) const;
    MStatus setShear(const double shear[3], MSpace::Space space);

    MQuaternion rotation() const { return m_rotation.asQuaternion(); }
    MEulerRotation eulerRotation() const { return m_rotation; }
    RotationOrder rotationOrder() const { return RotationOrder(m_rotation.order + 1); }
    MStatus getRotation(double angles[3], RotationOrder& order) const;
    MStatus setRotation(const double angles[3], RotationOrder order);
    MStatus reorderRotation(RotationOrder order);
    MTransformationMatrix& rotateTo(const MEulerRotation& rotation);
    MTransformationMatrix& rotateTo(const MQuaternion& rotation);
    /// Adds to the rotation alone: before it in object space, after it in the other spaces. The translation stays.
    MTransformationMatrix& rotateBy(const MEulerRotation& rotation, MSpace::Space space, MStatus* status = nullptr);
    MTransformationMatrix& rotateBy(const MQuaternion& rotation, MSpace::Space space, MStatus* status = nullptr);
    MQuaternion rotationOrientation() const { return m_orientation; }
    MTransformationMatrix& setRotationOrientation(const MQuaternion& orientation);

    /// With `balance`, the pivot's translation changes so that the matrix does not.
    MStatus setScalePivot(const MPoint& pivot, MSpace::Space space, bool balance);
    MStatus setRotatePivot(const MPoint& pivot, MSpace::Space space, bool balance);
    MStatus setScalePivotTranslation(const MVector& translation, MSpace::Space space);
    MStatus setRotatePivotTranslation(const MVector& translation, MSpace::Space space);
    MPoint scalePivot(MSpace::Space) const { return m_scalePivot; }
    MPoint rotatePivot(MSpace::Space) const { return m_rotatePivot; }
    MVector scalePivotTranslation(MSpace::Space) const { return m_scalePivotTranslation; }
    MVector rotatePivotTranslation(MSpace::Space) const { return m_rotatePivotTranslation; }

private:
    MTransformationMatrix& rotateBy(const MMatrix& turn, MSpace::Space space, MStatus* status);

    MVector m_translation, m_scale{1, 1, 1}, m_shear;
    MEulerRotation m_rotation;
    MQuaternion m_orientation;
    MVector m_scalePivot, m_scalePivotTranslation, m_rotatePivot, m_rotatePivotTranslation;
};
