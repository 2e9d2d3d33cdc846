/*
 * Pairs a number with its unit and converts on request: asRadians(), asDegrees() and asUnits() go
 * through as(). The UI unit is static, so one setting serves the whole process.
 */
#pragma once

#include <maya/MStatus.h>

/// An angle with its unit. The scene stores radians.
class MAngle {
public:
    enum Unit { kInvalid, kRadians, kDegrees, kAngMinutes, kAngSeconds, kLast };

    MAngle() = default;
    MAngle(double value, Unit unit = kRadians) : m_value(value), m_unit(unit) {}

    Unit unit() const { return m_unit; }
    double value() const { return m_value; }
    double as(Unit unit) const;
    double asUnits(Unit unit) const { return as(unit); }
    double asRadians() const { return as(kRadians); }
    double asDegrees() const { return as(kDegrees); }

    static Unit uiUnit();
    static MStatus setUIUnit(Unit unit);
    static Unit internalUnit() { return kRadians; }
    // Takes the value as radians, the internal unit. With degrees as the UI unit, pi gives 180.
    static double internalToUI(double value) { return MAngle(value).as(uiUnit()); }
    static double uiToInternal(double value) { return MAngle(value, uiUnit()).asRadians(); }

private:
    double m_value = 0;
    Unit m_unit = kRadians;
};
