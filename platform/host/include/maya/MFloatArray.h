/*
 * Gives a list of floats its own class name over the shared array template.
 */
#pragma once

#include <maya/MArrayOf.h>

class MFloatArray : public MArrayOf<float> {
public:
    using MArrayOf::MArrayOf;
};
