/*
 * Names the shared array template for unsigned 64-bit integers.
 */
#pragma once

#include <maya/MArrayOf.h>
#include <maya/MTypes.h>

class MUint64Array : public MArrayOf<MUint64> {
public:
    using MArrayOf::MArrayOf;
};
