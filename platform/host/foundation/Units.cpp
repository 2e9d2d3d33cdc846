/*
 * Holds times as whole ticks, and distances and angles as a number with its unit, and converts
 * them through tables that give each unit's size in ticks, centimeters or radians. A unit's enum
 * number indexes its table, so the rows must follow the order of the enums. Ticks are clamped on
 * the way in, which keeps sums from overflowing. The user's chosen units are process-wide atomics.
 */
#include "foundation/Units.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

/// A row of a unit table; a unit's number is its place in the table.
struct UnitRow {
    // Either name finds the unit; row 0 stands for kInvalid.
    std::string_view name, longName;
    double size;
};

/// Leaves room to add or subtract any two times.
constexpr MInt64 tickLimit = MInt64(1) << 61;

constexpr double ticksAt(double framesPerSecond)
{
    return MTime::ticksPerSecond() / framesPerSecond;
}

/// The television rates run slower than their whole number by 1000/1001.
constexpr double ticksBelow(double framesPerSecond)
{
    // At 24, a frame lasts 1001/24000 of a second, which gives 23.976 frames a second.
    return ticksAt(framesPerSecond) * 1001 / 1000;
}

// clang-format off
constexpr UnitRow timeUnits[] = {
    {"", "", ticksAt(1)}, {"hour", "hour", ticksAt(1) * 3600}, {"min", "min", ticksAt(1) * 60},
    {"sec", "sec", ticksAt(1)}, {"millisec", "millisec", ticksAt(1000)}, {"game", "15fps", ticksAt(15)},
    {"film", "24fps", ticksAt(24)}, {"pal", "25fps", ticksAt(25)}, {"ntsc", "30fps", ticksAt(30)},
    {"show", "48fps", ticksAt(48)}, {"palf", "50fps", ticksAt(50)}, {"ntscf", "60fps", ticksAt(60)},
    {"2fps", "", ticksAt(2)}, {"3fps", "", ticksAt(3)}, {"4fps", "", ticksAt(4)}, {"5fps", "", ticksAt(5)},
    {"6fps", "", ticksAt(6)}, {"8fps", "", ticksAt(8)}, {"10fps", "", ticksAt(10)}, {"12fps", "", ticksAt(12)},
    {"16fps", "", ticksAt(16)}, {"20fps", "", ticksAt(20)}, {"40fps", "", ticksAt(40)}, {"75fps", "", ticksAt(75)},
    {"80fps", "", ticksAt(80)}, {"100fps", "", ticksAt(100)}, {"120fps", "", ticksAt(120)},
    {"125fps", "", ticksAt(125)}, {"150fps", "", ticksAt(150)}, {"200fps", "", ticksAt(200)},
    {"240fps", "", ticksAt(240)}, {"250fps", "", ticksAt(250)}, {"300fps", "", ticksAt(300)},
    {"375fps", "", ticksAt(375)}, {"400fps", "", ticksAt(400)}, {"500fps", "", ticksAt(500)},
    {"600fps", "", ticksAt(600)}, {"750fps", "", ticksAt(750)}, {"1200fps", "", ticksAt(1200)},
    {"1500fps", "", ticksAt(1500)}, {"2000fps", "", ticksAt(2000)}, {"3000fps", "", ticksAt(3000)},
    {"6000fps", "", ticksAt(6000)}, {"23.976fps", "", ticksBelow(24)}, {"29.97fps", "", ticksBelow(30)},
    {"29.97df", "", ticksBelow(30)}, {"47.952fps", "", ticksBelow(48)}, {"59.94fps", "", ticksBelow(60)},
    {"44100fps", "", ticksAt(44100)}, {"48000fps", "", ticksAt(48000)}, {"90fps", "", ticksAt(90)},
};

// A mile is 5280 feet of 30.48 centimeters, so 160934.4.
constexpr UnitRow distanceUnits[] = {
    {"", "", 1}, {"in", "inch", 2.54}, {"ft", "foot", 30.48}, {"yd", "yard", 91.44}, {"mi", "mile", 160934.4},
    {"mm", "millimeter", 0.1}, {"cm", "centimeter", 1}, {"km", "kilometer", 1e5}, {"m", "meter", 100},
};

constexpr double degree = std::numbers::pi / 180;
constexpr UnitRow angleUnits[] = {
    {"", "", 1}, {"rad", "radian", 1}, {"deg", "degree", degree}, {"min", "minute", degree / 60},
    {"sec", "second", degree / 3600},
};
// clang-format on

static_assert(std::size(timeUnits) == MTime::kLast && std::size(distanceUnits) == MDistance::kLast &&
              std::size(angleUnits) == MAngle::kLast);

template <class Unit, std::size_t count>
Unit named(const UnitRow (&table)[count], std::string_view name)
{
    const auto row =
        std::ranges::find_if(table, [&](auto& unit) { return unit.name == name || unit.longName == name; });
    // A failed search ends at `count`, and count % count is 0, the number of kInvalid. In the time
    // table "ntsc" and "30fps" both give 8.
    return Unit((row - table) % count);
}

template <std::size_t count>
const UnitRow& rowOf(const UnitRow (&table)[count], std::size_t unit)
{
    // A unit outside the table gets row 0, so the caller scales by 1, or by a second's ticks for
    // time, and no read goes past the end.
    return table[unit < count ? unit : 0];
}

template <class Unit>
MStatus choose(std::atomic<Unit>& setting, Unit unit)
{
    // A refused unit leaves the setting as it was.
    if (unit == Unit::kInvalid || unit >= Unit::kLast)
        return MS::kInvalidParameter;
    setting = unit;
    return MS::kSuccess;
}

std::atomic<MTime::Unit> timeUnit = MTime::kFilm;
std::atomic<MDistance::Unit> distanceUnit = MDistance::kCentimeters;
std::atomic<MAngle::Unit> angleUnit = MAngle::kDegrees;

} // namespace

MTime::MTime(double value, Unit unit) : m_unit(unit)
{
    setValue(value);
}

MStatus MTime::setValue(double value)
{
    // Uses m_unit, so the constructor has to set the unit before it calls this.
    const double ticks = value * rowOf(timeUnits, m_unit).size;
    // llround has no defined result for NaN or for numbers beyond 64 bits, so NaN becomes 0 and
    // the rest, infinities included, is clamped first. The limit is a power of two and converts to
    // double exactly. A clamped value still returns success.
    m_ticks = std::isnan(ticks) ? 0 : std::llround(std::clamp<double>(ticks, -tickLimit, tickLimit));
    return MS::kSuccess;
}

MStatus MTime::setUnit(Unit unit)
{
    // The ticks stay, so the moment does not change: 24 at film reads as 1 after a switch to
    // seconds.
    m_unit = unit;
    return MS::kSuccess;
}

double MTime::as(Unit unit) const
{
    return static_cast<double>(m_ticks) / rowOf(timeUnits, unit).size;
}

MTime MTime::operator+(const MTime& other) const
{
    // Two times within the limit add up to at most 2^62 ticks, which fits 64 bits; withTicks then
    // clamps the sum and keeps this time's unit.
    return withTicks(m_ticks + other.m_ticks);
}

MTime MTime::operator-(const MTime& other) const
{
    return withTicks(m_ticks - other.m_ticks);
}

MTime MTime::withTicks(MInt64 ticks) const
{
    MTime result = *this;
    result.m_ticks = std::clamp(ticks, -tickLimit, tickLimit);
    return result;
}

MTime::Unit MTime::uiUnit()
{
    return timeUnit;
}

MStatus MTime::setUIUnit(Unit unit)
{
    return choose(timeUnit, unit);
}

double MDistance::as(Unit unit) const
{
    // The same unit returns the stored number untouched by rounding. Otherwise it goes through
    // centimeters: 1 foot is 30.48 / 2.54 = 12 inches.
    return unit == m_unit ? m_value : m_value * rowOf(distanceUnits, m_unit).size / rowOf(distanceUnits, unit).size;
}

MDistance::Unit MDistance::uiUnit()
{
    return distanceUnit;
}

MStatus MDistance::setUIUnit(Unit unit)
{
    return choose(distanceUnit, unit);
}

double MAngle::as(Unit unit) const
{
    // As with distances, but through radians: 180 degrees give pi.
    return unit == m_unit ? m_value : m_value * rowOf(angleUnits, m_unit).size / rowOf(angleUnits, unit).size;
}

MAngle::Unit MAngle::uiUnit()
{
    return angleUnit;
}

MStatus MAngle::setUIUnit(Unit unit)
{
    return choose(angleUnit, unit);
}

namespace host {

MTime::Unit timeUnitNamed(std::string_view name)
{
    return named<MTime::Unit>(timeUnits, name);
}

MDistance::Unit distanceUnitNamed(std::string_view name)
{
    return named<MDistance::Unit>(distanceUnits, name);
}

MAngle::Unit angleUnitNamed(std::string_view name)
{
    return named<MAngle::Unit>(angleUnits, name);
}

std::string unitName(MTime::Unit unit)
{
    return std::string(rowOf(timeUnits, unit).name);
}

double heldTimeLimit(MTime::Unit unit)
{
    // What as() gives for the farthest time: the limit told of is a time that MTime holds, and the one that a plug-in
    // reads from it. A number beyond it, even where its ticks round to the limit, holds another time.
    return static_cast<double>(tickLimit) / rowOf(timeUnits, unit).size;
}

std::string heldTimeLimitText(MTime::Unit unit)
{
    char text[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same double,
    // and the fixed format keeps out an exponent.
    const std::string limit(text,
                            std::to_chars(text, std::end(text), heldTimeLimit(unit), std::chars_format::fixed).ptr);
    const std::string_view kinds[] = {"", "hours", "minutes", "seconds", "milliseconds"};
    // Units 1 to 4 measure clock time and have words of their own; from 5 on, a unit is a frame
    // rate and is told by its name.
    const bool isClock = unit > MTime::kInvalid && unit < std::size(kinds);
    return "\u00B1" + limit + " " + (isClock ? std::string(kinds[unit]) : "frames at " + unitName(unit));
}

std::string unitName(MDistance::Unit unit, bool longName)
{
    const UnitRow& row = rowOf(distanceUnits, unit);
    return std::string(longName ? row.longName : row.name);
}

std::string unitName(MAngle::Unit unit, bool longName)
{
    const UnitRow& row = rowOf(angleUnits, unit);
    return std::string(longName ? row.longName : row.name);
}

} // namespace host
