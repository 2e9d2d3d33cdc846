#pragma once

// The mathematics of an animation curve: unweighted Hermite segments between keys.

#include <vector>

namespace host {

/// Numbered as in scene files.
enum class Tangent {
    Fixed = 1,
    Linear = 2,
    Flat = 3,
    Step = 5,
    Spline = 9,
    Clamped = 10,
    Plateau = 16,
    StepNext = 17,
    Auto = 18
};
enum class Infinity { Constant = 0, Linear = 1, Cycle = 3, CycleWithOffset = 4, Oscillate = 5 };

struct Key {
    /// Seconds, or a plain number on a driven curve.
    double input = 0;
    /// In internal units: centimetres or radians.
    double value = 0;
    Tangent in = Tangent::Auto, out = Tangent::Auto;
    /// Used by fixed tangents only.
    double inSlope = 0, outSlope = 0;

    bool operator==(const Key&) const = default;
};

struct Curve {
    /// In strictly rising order of input.
    std::vector<Key> keys;
    Infinity before = Infinity::Constant, after = Infinity::Constant;

    double evaluate(double input) const;
    /// Adds the key, or replaces the one at the same input.
    void setKey(const Key& key);
};

} // namespace host
