/*
 * Makes the shared array template available for colours, with its constructors inherited.
 */
#pragma once

#include <maya/MArrayOf.h>
#include <maya/MColor.h>

class MColorArray : public MArrayOf<MColor> {
public:
    using MArrayOf::MArrayOf;
};
