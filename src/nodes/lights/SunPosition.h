// Where the sun stands at a place and time, by a low-precision almanac that is good to about a degree.
#pragma once

#include <maya/MVector.h>

/// A finite unit vector towards the sun, with +Y up, -Z north and +X east. `hour` is universal time and may lie outside
/// 0 to 24. Latitude and longitude are in degrees, north and east.
MVector sunDirection(int year, int month, int day, float hour, float latitude, float longitude);
