// The constant that an unconnected texture input holds, as the Attribute Editor's sliders and the attribute presets
// read and write it. A pin is named "node.attribute". Failures are reported, unless the name is empty.
#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MString.h>

namespace PinConstants {

/// Always gives three numbers, with -1 for each that the pin does not hold. A colour counts only with `wantsColor`.
MStatus read(const MString& pin, bool wantsColor, MDoubleArray& numbers);

MStatus writeColor(const MString& pin, float red, float green, float blue);
MStatus writeFloat(const MString& pin, float value);

} // namespace PinConstants
