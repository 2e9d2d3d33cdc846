// How a frame is written in the names of its files and in what is told of it, so that a time is told of as it is named.
#pragma once

#include <maya/MString.h>

/// A whole frame is a whole number. Any other has the ten significant digits that Maya writes a double with, but is
/// written out in full: an exponent, as in "5.999999964e-08", has no place in a file name.
MString frameName(double frame);
