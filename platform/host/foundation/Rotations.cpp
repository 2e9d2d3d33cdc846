/*
 * Converts between Euler angles, quaternions and matrices, going through a matrix from Euler
 * angles to a quaternion. Angles are in radians, and vectors are rows, so turns multiply from left
 * to right in the order they apply. Imath does the quaternion arithmetic.
 */
#include <maya/MQuaternion.h>

#include <Imath/ImathMatrixAlgo.h>
#include <Imath/ImathQuat.h>

namespace {

/// The axes of each rotation order, in the order in which they apply.
constexpr unsigned axesOf[6][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {1, 0, 2}, {2, 1, 0}};

MMatrix turnAbout(unsigned axis, double angle)
{
    const unsigned first = (axis + 1) % 3, second = (axis + 2) % 3;
    MMatrix turn;
    // The row and column of `axis` keep the identity's values. About z by 90 degrees, row 0
    // becomes (0, 1, 0), so x turns to y.
    turn[first][first] = turn[second][second] = std::cos(angle);
    turn[first][second] = std::sin(angle);
    turn[second][first] = -turn[first][second];
    return turn;
}

Imath::Quatd toImath(const MQuaternion& rotation)
{
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

Imath::V3d toImath(const MVector& vector)
{
    return {vector.x, vector.y, vector.z};
}

MQuaternion fromImath(const Imath::Quatd& rotation)
{
    return {rotation.v.x, rotation.v.y, rotation.v.z, rotation.r};
}

} // namespace

MMatrix MEulerRotation::asMatrix() const
{
    MMatrix result;
    for (const unsigned axis : axesOf[order])
        if (const double angle = asVector()[axis]; angle != 0)
            result *= turnAbout(axis, angle);
    return result;
}

MQuaternion MEulerRotation::asQuaternion() const
{
    return MQuaternion() = asMatrix();
}

MEulerRotation MEulerRotation::decompose(const MMatrix& matrix, RotationOrder order)
{
    const auto [first, second, third] = axesOf[order];
    // The orders before kXZY are cyclic shifts of x, y, z; the others are not, which flips the
    // sign of the sines.
    const double parity = order < kXZY ? 1 : -1;
    MVector angles;
    // The middle turn is then 90 degrees either way and the outer two act about one line, so the
    // first is set to 0 and the third takes up both: XYZ angles (30, 90, 0) come back as (0, 90,
    // -30).
    const bool gimbalLock = std::hypot(matrix[second][third], matrix[third][third]) < 1e-12;
    angles[first] = gimbalLock ? 0 : std::atan2(parity * matrix[second][third], matrix[third][third]);
    // With the first turn taken out, the other two are well defined even near gimbal lock.
    const MMatrix rest = turnAbout(first, -angles[first]) * matrix;
    angles[second] = std::atan2(-parity * rest[first][third], rest[third][third]);
    angles[third] = std::atan2(-parity * rest[second][first], rest[second][second]);
    // Adding zero turns -0 into 0, which would otherwise show in MEL and in scene files.
    return {angles + MVector::zero, order};
}

MQuaternion::MQuaternion(double angle, const MVector& axis)
    : MQuaternion(fromImath(Imath::Quatd().setAxisAngle(toImath(axis), angle)))
{
}

MQuaternion::MQuaternion(const MVector& from, const MVector& to)
    : MQuaternion(fromImath(Imath::Quatd().setRotation(toImath(from), toImath(to))))
{
}

MQuaternion& MQuaternion::operator=(const MMatrix& rotation)
{
    return *this = fromImath(Imath::extractQuat(Imath::M44d(rotation.matrix)));
}

MQuaternion MQuaternion::operator*(const MQuaternion& other) const
{
    // Swapped, because Imath applies the right factor first, while here the left one does, as with
    // matrices.
    return fromImath(toImath(other) * toImath(*this));
}

MMatrix MQuaternion::asMatrix() const
{
    // Normalizing keeps scale out of the matrix; a zero quaternion becomes the identity.
    return toImath(*this).normalized().toMatrix44().x;
}
