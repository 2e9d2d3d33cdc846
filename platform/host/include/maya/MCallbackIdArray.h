/*
 * Defines the 64-bit callback id and the array that holds such ids.
 */
#pragma once

#include <maya/MArrayOf.h>

using MCallbackId = std::uint64_t;

class MCallbackIdArray : public MArrayOf<MCallbackId> {
public:
    using MArrayOf::MArrayOf;
};
