#pragma once

#include <maya/MFnArrayDataOf.h>
#include <maya/MVectorArray.h>

using MFnVectorArrayData = MFnArrayDataOf<MVectorArray, MFn::kVectorArrayData>;
