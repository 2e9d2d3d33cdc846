#pragma once

#include <maya/MIntArray.h>
#include <maya/MFnArrayDataOf.h>

using MFnIntArrayData = MFnArrayDataOf<MIntArray, MFn::kIntArrayData>;
