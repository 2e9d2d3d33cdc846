#pragma once

#include <array>
#include <vector>

using SgVec3d = std::array<double, 3>;

class SgCurve {
public:
    /// The Catmull-Rom curve that passes the points at even steps of `t`, which is clamped to 0..1. It needs two.
    static void eval(const std::vector<SgVec3d>& points, double t, SgVec3d& result);
};
