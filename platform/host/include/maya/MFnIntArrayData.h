#pragma once

#include <maya/MFnArrayDataOf.h>
#include <maya/MIntArray.h>

using MFnIntArrayData = MFnArrayDataOf<MIntArray, MFn::kIntArrayData>;
