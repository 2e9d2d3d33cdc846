/*
 * Stores a four-by-four matrix as plain rows of floats, with element access, comparison, product
 * and inverse on top.
 */
#pragma once

#include <maya/MStatus.h>

/// MMatrix in single precision.
class MFloatMatrix {
public:
    // Starts as the identity, so multiplying by a default matrix changes nothing.
    float matrix[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    constexpr MFloatMatrix() = default;
    MFloatMatrix(const double values[4][4]);
    MFloatMatrix(const float values[4][4]);

    float& operator()(unsigned row, unsigned column) { return matrix[row][column]; }
    float operator()(unsigned row, unsigned column) const { return matrix[row][column]; }
    // Returns a pointer to the row, which makes m[row][column] work; neither index is checked
    // against 4.
    float* operator[](unsigned row) { return matrix[row]; }
    const float* operator[](unsigned row) const { return matrix[row]; }
    MStatus get(float destination[4][4]) const;

    // Compares all sixteen elements exactly, so a mere rounding difference makes two matrices
    // unequal.
    bool operator==(const MFloatMatrix&) const = default;
    MFloatMatrix operator*(const MFloatMatrix& right) const;
    MFloatMatrix inverse() const;
};
