// A terse way to write the flags of commands that have many.
#pragma once

#include "mel/Syntax.h"

namespace mel {

/// Entries are parted by blanks and read `longName/shortName:types`, as in "label/l:s rgbValue/rgb:fff close/cl".
/// The types may be followed by * (MultiUse), ! (ValueInQuery) and ? (OptionalValue).
///
/// An entry with # in its names stands for the flags numbered 1 to `count`: "label#/l#:s". With @ the number is also
/// how often the types repeat: "labelArray@/la@:s" has -la2 with two strings.
std::vector<Flag> flagTable(std::string_view table, int count = 4);

} // namespace mel
