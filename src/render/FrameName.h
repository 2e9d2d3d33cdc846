// How a frame is written in the names of its files and in what is told of it, so that a time is told of as it is named;
// and how another number is written in what is told of it.
#pragma once

#include <maya/MString.h>

#include <cstdint>

/// A whole frame is a whole number. Any other has the ten significant digits that Maya writes a double with, but is
/// written out in full: an exponent, as in "5.999999964e-08", has no place in a file name.
MString frameName(double frame);

/// The decimal that writes a finite float in the fewest digits, as its digits and the power of ten of the last one:
/// 33333334 and -8 for 0.33333334, 25 and -2 for 0.25, -1 and 20 for -1e20. Zero for infinity and NaN.
struct ShortestDecimal {
    std::int64_t digits = 0;
    int power = 0;
};
ShortestDecimal shortestDecimal(float number);

/// The shortest decimal that gives the float, as the user would have typed it, written out in full as a frame is:
/// 1e-07 is "0.0000001" and -1e20 is "-100000000000000000000".
MString decimalName(float number);
/// The same for a double: 392150171634.982, and 1e23 as "100000000000000000000000", not as the
/// 99999999999999991611392 that the double holds.
MString decimalName(double number);
