#pragma once

// The names that MEL and scene files give to units: "film", "30fps", "cm", "centimeter", "deg"...

#include <maya/MAngle.h>
#include <maya/MDistance.h>
#include <maya/MTime.h>

#include <string>
#include <string_view>

namespace host {

/// Each gives kInvalid for an unknown name.
MTime::Unit timeUnitNamed(std::string_view name);
MDistance::Unit distanceUnitNamed(std::string_view name);
MAngle::Unit angleUnitNamed(std::string_view name);

std::string unitName(MTime::Unit unit);
/// The longest time from zero that MTime holds, in `unit`: one beyond it would be clamped, and become another time.
double heldTimeLimit(MTime::Unit unit);
/// The limit as the user is told of it, written out in full: "±392150171634.982 frames at film", "±4538775.134664143
/// hours".
std::string heldTimeLimitText(MTime::Unit unit);
std::string unitName(MDistance::Unit unit, bool longName = false);
std::string unitName(MAngle::Unit unit, bool longName = false);

} // namespace host
