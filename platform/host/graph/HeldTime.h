// Times that the user types, refused where a time could not hold them.
#pragma once

#include <string>

namespace host {

/// Throws Error where `number`, counted in the user's unit of time, lies beyond the times that can be held, or is not a
/// number: it would be clamped into the ticks of a time, or taken as 0, without a word, and render, key or show another
/// time. The message begins with `refusal`, as in "Cannot set the current time to ", and goes on with the number
/// written out in full and why it is refused: the limit, or that it is not a number.
void refuseUnheldTime(const std::string& refusal, double number);

} // namespace host
