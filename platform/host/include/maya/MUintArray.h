/*
 * Names the shared array template for plain unsigned integers.
 */
#pragma once

#include <maya/MArrayOf.h>

class MUintArray : public MArrayOf<unsigned> {
public:
    using MArrayOf::MArrayOf;
};
