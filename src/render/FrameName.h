// How a frame is written in the names of its files and in what is told of it, so that a time is told of as it is named;
// and how another number is written in what is told of it.
#pragma once

#include <maya/MString.h>

/// A whole frame is a whole number. Any other has the ten significant digits that Maya writes a double with, but is
/// written out in full: an exponent, as in "5.999999964e-08", has no place in a file name.
MString frameName(double frame);

/// The shortest decimal that gives the float, as the user would have typed it, written out in full as a frame is:
/// 1e-07 is "0.0000001" and -1e20 is "-100000000000000000000".
MString decimalName(float number);
