/*
 * Converts between the point and vector types, multiplies them by matrices and keeps bounding
 * boxes. Points and vectors are rows to the left of the matrix; the float versions compute in
 * double and are rounded at the end. A box grows through expand, which its constructor and
 * transformUsing build on.
 */
#include <maya/MBoundingBox.h>
#include <maya/MFloatMatrix.h>
#include <maya/MFloatPoint.h>
#include <maya/MMatrix.h>

#include <algorithm>

const MVector MVector::zero(0, 0, 0), MVector::one(1, 1, 1);
const MVector MVector::xAxis(1, 0, 0), MVector::yAxis(0, 1, 0), MVector::zAxis(0, 0, 1);
const MVector MVector::xNegAxis(-1, 0, 0), MVector::yNegAxis(0, -1, 0), MVector::zNegAxis(0, 0, -1);
const MPoint MPoint::origin{};

MVector::MVector(const MFloatVector& other) : MVectorOf(other.x, other.y, other.z) {}
// w is dropped, not divided out.
MVector::MVector(const MPoint& point) : MVectorOf(point.x, point.y, point.z) {}
MVector::MVector(const MFloatPoint& point) : MVectorOf(point.x, point.y, point.z) {}
MFloatVector::MFloatVector(const MVector& other) : MVectorOf(float(other.x), float(other.y), float(other.z)) {}
MFloatVector::MFloatVector(const MPoint& point) : MFloatVector(MVector(point)) {}
MFloatVector::MFloatVector(const MFloatPoint& point) : MVectorOf(point.x, point.y, point.z) {}
MPoint::MPoint(const MFloatVector& vector) : MPointOf(vector.x, vector.y, vector.z) {}
MPoint::MPoint(const MFloatPoint& other) : MPointOf(other.x, other.y, other.z, other.w) {}
MFloatPoint::MFloatPoint(const MPoint& other) : MPointOf(float(other.x), float(other.y), float(other.z), float(other.w))
{
}

MPoint MPoint::operator*(const MMatrix& matrix) const
{
    const auto& rows = matrix.matrix;
    const auto along = [&](int axis) {
        // Row 3 is the translation and counts w times: (1, 0, 0, 1) moved by a row 3 of (5, 0, 0,
        // 1) gives (6, 0, 0, 1).
        return x * rows[0][axis] + y * rows[1][axis] + z * rows[2][axis] + w * rows[3][axis];
    };
    return {along(0), along(1), along(2), along(3)};
}

MVector MVector::operator*(const MMatrix& matrix) const
{
    // A w of 0 leaves the translation out.
    return MPoint(x, y, z, 0) * matrix;
}

MVector MVector::transformAsNormal(const MMatrix& matrix) const
{
    // The inverse transpose keeps a normal at right angles to its surface under uneven scale: with
    // x doubled, (1, 1, 0) takes the direction of (0.5, 1, 0).
    return (*this * matrix.inverse().transpose()).normal();
}

MFloatVector MFloatVector::operator*(const MFloatMatrix& matrix) const
{
    return MVector(*this) * MMatrix(matrix.matrix);
}

MFloatPoint MFloatPoint::operator*(const MFloatMatrix& matrix) const
{
    return MPoint(*this) * MMatrix(matrix.matrix);
}

MBoundingBox::MBoundingBox(const MPoint& corner, const MPoint& opposite)
{
    expand(corner);
    expand(opposite);
}

void MBoundingBox::expand(const MPoint& point)
{
    for (unsigned axis = 0; axis < 3; ++axis) {
        // The first point replaces both corners, whose stored values do not count while the box is
        // empty.
        m_min[axis] = m_empty ? point[axis] : std::min(m_min[axis], point[axis]);
        m_max[axis] = m_empty ? point[axis] : std::max(m_max[axis], point[axis]);
    }
    m_empty = false;
}

void MBoundingBox::expand(const MBoundingBox& box)
{
    if (box.m_empty)
        return;
    expand(box.m_min);
    expand(box.m_max);
}

void MBoundingBox::transformUsing(const MMatrix& matrix)
{
    if (m_empty)
        return;
    MBoundingBox result;
    // A turn can make any corner the extreme one, so all eight are taken. The new box is aligned
    // to the axes again and may be larger: a unit square turned by 45 degrees becomes 1.41 wide.
    for (const double x : {m_min.x, m_max.x})
        for (const double y : {m_min.y, m_max.y})
            for (const double z : {m_min.z, m_max.z})
                result.expand(MPoint(x, y, z) * matrix);
    *this = result;
}

bool MBoundingBox::contains(const MPoint& point) const
{
    // Points on the faces count as inside.
    const auto within = [&](unsigned axis) { return point[axis] >= m_min[axis] && point[axis] <= m_max[axis]; };
    return !m_empty && within(0) && within(1) && within(2);
}
