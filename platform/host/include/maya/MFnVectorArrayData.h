#pragma once

#include <maya/MVectorArray.h>
#include <maya/MFnArrayDataOf.h>

using MFnVectorArrayData = MFnArrayDataOf<MVectorArray, MFn::kVectorArrayData>;
