#pragma once

#include <maya/MStatus.h>

/// A 4x4 matrix for row vectors: the translation is in row 3, and `a * b` applies `a` first. Starts as the identity.
class MMatrix {
public:
    double matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    constexpr MMatrix() = default;
    MMatrix(const double values[4][4]);
    MMatrix(const float values[4][4]);

    double& operator()(unsigned row, unsigned column) { return matrix[row][column]; }
    double operator()(unsigned row, unsigned column) const { return matrix[row][column]; }
    double* operator[](unsigned row) { return matrix[row]; }
    const double* operator[](unsigned row) const { return matrix[row]; }
    MStatus get(double destination[4][4]) const;
    MStatus get(float destination[4][4]) const;

    bool operator==(const MMatrix&) const = default;
    MMatrix operator*(const MMatrix& right) const;
    MMatrix& operator*=(const MMatrix& right) { return *this = *this * right; }

    MMatrix& setToIdentity() { return *this = MMatrix(); }
    MMatrix transpose() const;
    /// The identity when the matrix is singular.
    MMatrix inverse() const;
    double det3x3() const;
    double det4x4() const;
    bool isSingular() const { return det4x4() == 0; }
    bool isEquivalent(const MMatrix& other, double tolerance = 1e-10) const;

    static const MMatrix identity;
};
