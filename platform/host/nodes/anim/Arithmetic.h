#pragma once

// The language of expression nodes: assignments, with C's arithmetic, comparisons and "?:", and a few functions.

#include <map>
#include <string>
#include <string_view>

namespace host {

/// By name: "frame", "$speed", ".I[0]", ".O[0]".
using Variables = std::map<std::string, double, std::less<>>;

/// Whether the character can be part of a name or a number.
bool isWordCharacter(unsigned char character);

/// Runs the statements on `variables`. Throws Error on what it does not understand.
void runAssignments(std::string_view text, Variables& variables);

} // namespace host
