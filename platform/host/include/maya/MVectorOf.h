/*
 * Does three-component arithmetic once for a derived class that passes itself as the template
 * argument, so results have the derived type. The compound operators and normalize() build a new
 * value with the plain operators and assign it through self(). A derived class must therefore be
 * constructible from three components.
 */
#pragma once

#include <maya/MTypes.h>

#include <cmath>
#include <type_traits>

/// The one implementation behind MVector and MFloatVector. As in Maya, `*` is the dot product and `^` the cross
/// product.
template <class Vector, class Real>
class MVectorOf {
public:
    static constexpr Real kTolerance = std::is_same_v<Real, float> ? Real(1e-5) : Real(1e-10);

    Real x = 0, y = 0, z = 0;

    constexpr MVectorOf() = default;
    constexpr MVectorOf(Real xValue, Real yValue, Real zValue = 0) : x(xValue), y(yValue), z(zValue) {}
    constexpr MVectorOf(const float values[3]) : x(Real(values[0])), y(Real(values[1])), z(Real(values[2])) {}
    constexpr MVectorOf(const double values[3]) : x(Real(values[0])), y(Real(values[1])), z(Real(values[2])) {}

    // There is no range check: an index of 2 or more gives z.
    Real& operator[](unsigned index) { return index == 0 ? x : index == 1 ? y : z; }
    Real operator[](unsigned index) const { return index == 0 ? x : index == 1 ? y : z; }

    // Compares exactly, without a tolerance; isEquivalent() is the one that allows for rounding.
    friend bool operator==(const Vector& a, const Vector& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend Vector operator+(const Vector& a, const Vector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector operator-(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector operator*(Real factor, const Vector& vector) { return vector * factor; }
    Vector operator-() const { return {-x, -y, -z}; }
    Vector operator*(Real factor) const { return {x * factor, y * factor, z * factor}; }
    Vector operator/(Real divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    Real operator*(const Vector& other) const { return x * other.x + y * other.y + z * other.z; }
    Vector operator^(const Vector& other) const
    {
        // The order of the operands sets the sign: (1,0,0) ^ (0,1,0) gives (0,0,1), and swapping
        // them gives (0,0,-1).
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    Vector& operator+=(const Vector& other) { return self() = self() + other; }
    Vector& operator-=(const Vector& other) { return self() = self() - other; }
    Vector& operator*=(Real factor) { return self() = *this * factor; }
    Vector& operator/=(Real divisor) { return self() = *this / divisor; }

    Real length() const { return std::sqrt(x * x + y * y + z * z); }
    /// The zero vector stays as it is.
    Vector normal() const
    {
        const Real size = length();
        // The test keeps a zero length from dividing 0 by 0, which would fill the vector with NaN.
        return size > 0 ? *this / size : self();
    }
    void normalize() { self() = normal(); }
    // Neither vector needs unit length, because both arguments scale alike. For (2,0,0) and
    // (0,3,0) they are 6 and 0, which gives pi/2. The result is in radians from 0 to pi.
    Real angle(const Vector& other) const { return std::atan2((*this ^ other).length(), *this * other); }
    bool isEquivalent(const Vector& other, Real tolerance = kTolerance) const
    {
        // The tolerance is an absolute distance and is itself included, so 0 accepts equal
        // vectors.
        return (self() - other).length() <= tolerance;
    }
    void get(Real destination[3]) const
    {
        destination[0] = x;
        destination[1] = y;
        destination[2] = z;
    }

private:
    // The cast is valid only because Vector is the class that derives from this base.
    Vector& self() { return static_cast<Vector&>(*this); }
    const Vector& self() const { return static_cast<const Vector&>(*this); }
};
