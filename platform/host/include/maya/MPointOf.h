#pragma once

#include <maya/MTypes.h>

/// The one implementation behind MPoint and MFloatPoint: a position in homogeneous coordinates.
template <class Point, class Vector, class Real>
class MPointOf {
public:
    Real x = 0, y = 0, z = 0, w = 1;

    constexpr MPointOf() = default;
    constexpr MPointOf(Real xValue, Real yValue, Real zValue = 0, Real wValue = 1)
        : x(xValue), y(yValue), z(zValue), w(wValue)
    {
    }

    Real& operator[](unsigned index) { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }
    Real operator[](unsigned index) const { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }

    friend bool operator==(const Point& a, const Point& b)
    {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    Vector operator-(const Point& other) const { return {x - other.x, y - other.y, z - other.z}; }
    Point operator+(const Vector& offset) const { return {x + offset.x, y + offset.y, z + offset.z, w}; }
    Point operator-(const Vector& offset) const { return *this + -offset; }
    Point operator*(Real factor) const { return {x * factor, y * factor, z * factor, w}; }
    Point operator/(Real divisor) const { return {x / divisor, y / divisor, z / divisor, w}; }
    Point& operator+=(const Vector& offset) { return self() = *this + offset; }
    Point& operator-=(const Vector& offset) { return self() = *this - offset; }

    /// Divides by w.
    Point& cartesianize() { return self() = Point(x / w, y / w, z / w); }
    Real distanceTo(const Point& other) const { return (*this - other).length(); }
    bool isEquivalent(const Point& other, Real tolerance = Vector::kTolerance) const
    {
        return distanceTo(other) <= tolerance;
    }

private:
    Point& self() { return static_cast<Point&>(*this); }
};
