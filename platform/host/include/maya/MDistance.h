/*
 * Keeps a length in the unit in which it was given and converts it only when it is read through
 * as() or a method built on it. The two static helpers translate between scene values and the
 * user's unit, and use the UI unit that is set at the time of the call.
 */
#pragma once

#include <maya/MStatus.h>

/// A length with its unit. The scene stores centimetres.
class MDistance {
public:
    // Real units lie strictly between kInvalid, which is zero, and kLast.
    enum Unit { kInvalid, kInches, kFeet, kYards, kMiles, kMillimeters, kCentimeters, kKilometers, kMeters, kLast };

    MDistance() = default;
    // Not explicit, so a bare number converts silently to a distance in centimetres.
    MDistance(double value, Unit unit = kCentimeters) : m_value(value), m_unit(unit) {}

    Unit unit() const { return m_unit; }
    double value() const { return m_value; }
    double as(Unit unit) const;
    double asUnits(Unit unit) const { return as(unit); }
    double asInches() const { return as(kInches); }
    double asMillimeters() const { return as(kMillimeters); }
    double asCentimeters() const { return as(kCentimeters); }
    double asMeters() const { return as(kMeters); }

    static Unit uiUnit();
    static MStatus setUIUnit(Unit unit);
    static Unit internalUnit() { return kCentimeters; }
    // With inches as the UI unit, 2.54 becomes 1.
    static double internalToUI(double value) { return MDistance(value).as(uiUnit()); }
    // With metres as the UI unit, 2 becomes 200.
    static double uiToInternal(double value) { return MDistance(value, uiUnit()).asCentimeters(); }

private:
    double m_value = 0;
    Unit m_unit = kCentimeters;
};
