/*
 * Keeps a transformation as separate parts, builds matrices from them, and takes a matrix apart
 * into them again. Vectors are rows, so in a product the leftmost matrix acts first: scale and
 * shear, then orientation and rotation, then translation, with the first two steps each about
 * their own pivot. Most setters just replace one part. The space argument has an effect in
 * rotateBy alone.
 */
#include "foundation/Convert.h"

#include <maya/MTransformationMatrix.h>

namespace {

MMatrix shift(const MVector& offset)
{
    MMatrix matrix;
    // The offset goes into the last row, where a row vector picks up its translation.
    offset.get(matrix[3]);
    return matrix;
}

template <class T>
MStatus assign(T& member, const T& value)
{
    member = value;
    return MS::kSuccess;
}

bool isValid(MTransformationMatrix::RotationOrder order)
{
    return order > MTransformationMatrix::kInvalid && order < MTransformationMatrix::kLast;
}

/// Replaces the axes that a zero scale has wiped out, so that the three form a rotation.
void completeAxes(MVector (&axes)[3])
{
    for (unsigned index = 0; index < 3; ++index) {
        if (axes[index].length() > 0)
            continue;
        const MVector &next = axes[(index + 1) % 3], &last = axes[(index + 2) % 3];
        // Taken in cyclic order, the cross product of the other two gives a right-handed set: a
        // lost x is y ^ z.
        MVector axis = next ^ last;
        // The product is zero if a neighbour is missing too. Then the coordinate directions are
        // tried in turn, less what they share with the neighbours, until one keeps enough length.
        // A matrix of zeros ends up with x, y and z this way.
        for (unsigned attempt = 0; axis.length() < 0.5 && attempt < 3; ++attempt) {
            MVector unit;
            unit[(index + attempt) % 3] = 1;
            axis = unit - next * (unit * next) - last * (unit * last);
        }
        axes[index] = axis.normal();
    }
}

} // namespace

MTransformationMatrix::MTransformationMatrix(const MMatrix& matrix) : m_translation(matrix[3])
{
    // Gram-Schmidt on the rows: what each row shares with the earlier ones is shear.
    const MVector rows[3] = {matrix[0], matrix[1], matrix[2]};
    MVector axes[3];
    for (unsigned index = 0; index < 3; ++index) {
        // Axes not found yet are still zero and take nothing away, so one formula serves all three
        // rows.
        const MVector own = rows[index] - axes[0] * (rows[index] * axes[0]) - axes[1] * (rows[index] * axes[1]);
        // The limit is relative to the row, so a rounding remainder of a dependent row is not
        // taken for a direction. Such an axis stays zero for completeAxes.
        if (own.length() > 1e-12 * rows[index].length())
            axes[index] = own.normal();
    }
    completeAxes(axes);
    // A mirrored matrix gives left-handed axes, which no rotation can express. Turning the last
    // one round moves the mirroring into a negative z scale: a mirror in x becomes a half turn
    // about y with the scale 1, 1, -1.
    if ((axes[0] ^ axes[1]) * axes[2] < 0)
        axes[2] = -axes[2];

    MMatrix rotation;
    for (unsigned index = 0; index < 3; ++index) {
        m_scale[index] = rows[index] * axes[index];
        axes[index].get(rotation[index]);
    }
    // Shear is stored relative to the row's scale, because asScaleMatrix multiplies by it again: a
    // second row of 2, 4, 0 gives scale 4 and shear 0.5. A zero scale gives zero shear instead of
    // a division by zero.
    const auto shear = [&](unsigned row, unsigned axis) {
        return m_scale[row] == 0 ? 0 : rows[row] * axes[axis] / m_scale[row];
    };
    m_shear = {shear(1, 0), shear(2, 0), shear(2, 1)};
    m_rotation = MEulerRotation::decompose(rotation, MEulerRotation::kXYZ);
}

MMatrix MTransformationMatrix::asScaleMatrix() const
{
    const double scaleAndShear[4][4] = {{m_scale.x, 0, 0, 0},
                                        {m_scale.y * m_shear.x, m_scale.y, 0, 0},
                                        {m_scale.z * m_shear.y, m_scale.z * m_shear.z, m_scale.z, 0},
                                        {0, 0, 0, 1}};
    // Moves the pivot to the origin, scales, and moves it back. With the pivot at x = 1 and a
    // scale of 2, the point at 1 stays and the origin goes to -1.
    return shift(-m_scalePivot) * scaleAndShear * shift(m_scalePivot + m_scalePivotTranslation);
}

MMatrix MTransformationMatrix::asRotateMatrix() const
{
    // The orientation acts before the rotation, and both turn about the rotate pivot.
    return shift(-m_rotatePivot) * m_orientation.asMatrix() * m_rotation.asMatrix() *
           shift(m_rotatePivot + m_rotatePivotTranslation);
}

MMatrix MTransformationMatrix::asMatrix() const
{
    return asScaleMatrix() * asRotateMatrix() * shift(m_translation);
}

MVector MTransformationMatrix::getTranslation(MSpace::Space, MStatus* status) const
{
    host::report(status, MS::kSuccess);
    return m_translation;
}

MStatus MTransformationMatrix::setTranslation(const MVector& translation, MSpace::Space)
{
    return assign(m_translation, translation);
}

MStatus MTransformationMatrix::addTranslation(const MVector& offset, MSpace::Space)
{
    return assign(m_translation, m_translation + offset);
}

MStatus MTransformationMatrix::getScale(double scale[3], MSpace::Space) const
{
    m_scale.get(scale);
    return MS::kSuccess;
}

MStatus MTransformationMatrix::setScale(const double scale[3], MSpace::Space)
{
    return assign(m_scale, MVector(scale));
}

MStatus MTransformationMatrix::getShear(double shear[3], MSpace::Space) const
{
    m_shear.get(shear);
    return MS::kSuccess;
}

MStatus MTransformationMatrix::setShear(const double shear[3], MSpace::Space)
{
    return assign(m_shear, MVector(shear));
}

MStatus MTransformationMatrix::getRotation(double angles[3], RotationOrder& order) const
{
    m_rotation.asVector().get(angles);
    return assign(order, rotationOrder());
}

MStatus MTransformationMatrix::setRotation(const double angles[3], RotationOrder order)
{
    if (!isValid(order))
        return MS::kInvalidParameter;
    // This enumeration begins with an invalid entry, so its orders lie one above those of
    // MEulerRotation.
    return assign(m_rotation, MEulerRotation(angles, MEulerRotation::RotationOrder(order - 1)));
}

MStatus MTransformationMatrix::reorderRotation(RotationOrder order)
{
    if (!isValid(order))
        return MS::kInvalidParameter;
    // Unlike setRotation, this keeps the rotation itself and finds new angles for it.
    return assign(m_rotation, m_rotation.reorder(MEulerRotation::RotationOrder(order - 1)));
}

MTransformationMatrix& MTransformationMatrix::rotateTo(const MEulerRotation& rotation)
{
    m_rotation = rotation;
    return *this;
}

MTransformationMatrix& MTransformationMatrix::rotateTo(const MQuaternion& rotation)
{
    // A quaternion has no rotation order, so the current one is kept; the overload above takes
    // over the order of its argument.
    return rotateTo(MEulerRotation::decompose(rotation.asMatrix(), m_rotation.order));
}

MTransformationMatrix& MTransformationMatrix::rotateBy(const MMatrix& turn, MSpace::Space space, MStatus* status)
{
    host::report(status, MS::kSuccess);
    const MMatrix current = m_rotation.asMatrix();
    // In object space the turn acts before the current rotation, and in any other space after it.
    return rotateTo(
        MEulerRotation::decompose(space == MSpace::kObject ? turn * current : current * turn, m_rotation.order));
}

MTransformationMatrix& MTransformationMatrix::rotateBy(const MEulerRotation& rotation, MSpace::Space space,
                                                       MStatus* status)
{
    return rotateBy(rotation.asMatrix(), space, status);
}

MTransformationMatrix& MTransformationMatrix::rotateBy(const MQuaternion& rotation, MSpace::Space space,
                                                       MStatus* status)
{
    return rotateBy(rotation.asMatrix(), space, status);
}

MTransformationMatrix& MTransformationMatrix::setRotationOrientation(const MQuaternion& orientation)
{
    m_orientation = orientation;
    return *this;
}

MStatus MTransformationMatrix::setScalePivot(const MPoint& pivot, MSpace::Space, bool balance)
{
    // The last row shows where the origin lands. Moving the pivot changes that alone, so balancing
    // adds the difference to the pivot translation and the matrix stays the same. With a scale of
    // 2, moving the pivot from 0 to 1 takes the origin to -1, and a translation of 1 makes up for
    // it.
    const MVector before(asScaleMatrix()[3]);
    m_scalePivot = pivot;
    if (balance)
        m_scalePivotTranslation += before - MVector(asScaleMatrix()[3]);
    return MS::kSuccess;
}

MStatus MTransformationMatrix::setRotatePivot(const MPoint& pivot, MSpace::Space, bool balance)
{
    // Balanced like the scale pivot: under a half turn about z, moving the pivot from 0 to x = 1
    // sends the origin to 2, so -2 is added.
    const MVector before(asRotateMatrix()[3]);
    m_rotatePivot = pivot;
    if (balance)
        m_rotatePivotTranslation += before - MVector(asRotateMatrix()[3]);
    return MS::kSuccess;
}

MStatus MTransformationMatrix::setScalePivotTranslation(const MVector& translation, MSpace::Space)
{
    return assign(m_scalePivotTranslation, translation);
}

MStatus MTransformationMatrix::setRotatePivotTranslation(const MVector& translation, MSpace::Space)
{
    return assign(m_rotatePivotTranslation, translation);
}
