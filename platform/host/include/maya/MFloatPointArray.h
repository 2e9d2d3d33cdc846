/*
 * Gives a list of single-precision points its own class name over the shared array template.
 */
#pragma once

#include <maya/MArrayOf.h>
#include <maya/MFloatPoint.h>

class MFloatPointArray : public MArrayOf<MFloatPoint> {
public:
    using MArrayOf::MArrayOf;
};
