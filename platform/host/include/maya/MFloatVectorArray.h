/*
 * Gives a list of single-precision vectors its own class name over the shared array template.
 */
#pragma once

#include <maya/MArrayOf.h>
#include <maya/MFloatVector.h>

class MFloatVectorArray : public MArrayOf<MFloatVector> {
public:
    using MArrayOf::MArrayOf;
};
