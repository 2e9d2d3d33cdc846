/*
 * Gives a list of doubles its own class name over the shared array template.
 */
#pragma once

#include <maya/MArrayOf.h>

class MDoubleArray : public MArrayOf<double> {
public:
    using MArrayOf::MArrayOf;
};
