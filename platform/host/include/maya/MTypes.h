#pragma once

// The plain types and the coordinate spaces that the whole API shares.

#include <cstddef>
#include <cstdint>

using short2 = short[2];
using short3 = short[3];
using int2 = int[2];
using int3 = int[3];
using float2 = float[2];
using float3 = float[3];
using double2 = double[2];
using double3 = double[3];
using double4 = double[4];
using MInt64 = std::int64_t;
using MUint64 = std::uint64_t;

class MSpace {
public:
    enum Space { kInvalid, kTransform, kPreTransform, kPostTransform, kWorld, kLast, kObject = kPreTransform };
};
