/*
 * Copies 4x4 matrices between float and double and does their arithmetic through Imath's double
 * matrices. Float matrices compute by way of MMatrix and are narrowed on return. Vectors are rows,
 * so in a product the left matrix applies first.
 */
#include <maya/MFloatMatrix.h>
#include <maya/MMatrix.h>

#include <Imath/ImathMatrix.h>

namespace {

template <class From, class To>
MStatus copyValues(const From from[4][4], To to[4][4])
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            to[row][column] = static_cast<To>(from[row][column]);
    return MS::kSuccess;
}

} // namespace

// A default-constructed matrix holds the identity.
const MMatrix MMatrix::identity;

MMatrix::MMatrix(const double values[4][4])
{
    copyValues(values, matrix);
}

MMatrix::MMatrix(const float values[4][4])
{
    copyValues(values, matrix);
}

MStatus MMatrix::get(double destination[4][4]) const
{
    return copyValues(matrix, destination);
}

MStatus MMatrix::get(float destination[4][4]) const
{
    return copyValues(matrix, destination);
}

MMatrix MMatrix::operator*(const MMatrix& right) const
{
    return (Imath::M44d(matrix) * Imath::M44d(right.matrix)).x;
}

MMatrix MMatrix::transpose() const
{
    return Imath::M44d(matrix).transposed().x;
}

MMatrix MMatrix::inverse() const
{
    // Imath gives the identity for a singular matrix instead of reporting an error.
    return Imath::M44d(matrix).inverse().x;
}

double MMatrix::det3x3() const
{
    // Leaves out row 3 and column 3, so translation has no effect: a uniform scale by 2 gives 8.
    return Imath::M44d(matrix).minorOf(3, 3);
}

double MMatrix::det4x4() const
{
    return Imath::M44d(matrix).determinant();
}

bool MMatrix::isEquivalent(const MMatrix& other, double tolerance) const
{
    // Compares element by element; a difference equal to the tolerance still passes.
    return Imath::M44d(matrix).equalWithAbsError(Imath::M44d(other.matrix), tolerance);
}

MFloatMatrix::MFloatMatrix(const double values[4][4])
{
    copyValues(values, matrix);
}

MFloatMatrix::MFloatMatrix(const float values[4][4])
{
    copyValues(values, matrix);
}

MStatus MFloatMatrix::get(float destination[4][4]) const
{
    return copyValues(matrix, destination);
}

MFloatMatrix MFloatMatrix::operator*(const MFloatMatrix& right) const
{
    return (MMatrix(matrix) * MMatrix(right.matrix)).matrix;
}

MFloatMatrix MFloatMatrix::inverse() const
{
    return MMatrix(matrix).inverse().matrix;
}
