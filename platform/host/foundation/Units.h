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
std::string unitName(MDistance::Unit unit, bool longName = false);
std::string unitName(MAngle::Unit unit, bool longName = false);

} // namespace host
