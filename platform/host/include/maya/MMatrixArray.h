#pragma once

#include <maya/MArrayOf.h>
#include <maya/MMatrix.h>

class MMatrixArray : public MArrayOf<MMatrix> {
public:
    using MArrayOf::MArrayOf;
};
