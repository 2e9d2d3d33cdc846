#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MFnArrayDataOf.h>

using MFnDoubleArrayData = MFnArrayDataOf<MDoubleArray, MFn::kDoubleArrayData>;
