/*
 * Holds a colour as four floats, opaque black by default, with arithmetic by component.
 */
#pragma once

#include <maya/MTypes.h>

/// Red, green, blue and alpha. Arithmetic leaves alpha alone.
class MColor {
public:
    float r = 0, g = 0, b = 0, a = 1;

    constexpr MColor() = default;
    constexpr MColor(float red, float green, float blue = 0, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    // Reads three floats, so the pointer must reach that many; alpha stays 1.
    constexpr MColor(const float rgb[3]) : r(rgb[0]), g(rgb[1]), b(rgb[2]) {}

    // Every index above 2 gives alpha, so none is out of range.
    float& operator[](unsigned index) { return index == 0 ? r : index == 1 ? g : index == 2 ? b : a; }
    float operator[](unsigned index) const { return index == 0 ? r : index == 1 ? g : index == 2 ? b : a; }

    bool operator==(const MColor&) const = default;
    // Alpha comes from the left operand, so swapping the operands can change the result.
    MColor operator+(const MColor& other) const { return {r + other.r, g + other.g, b + other.b, a}; }
    MColor operator*(const MColor& other) const { return {r * other.r, g * other.g, b * other.b, a}; }
    MColor operator*(float factor) const { return {r * factor, g * factor, b * factor, a}; }
};
