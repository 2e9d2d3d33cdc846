#pragma once

#include <maya/MStatus.h>

#include <compare>

/// A moment or a duration, held in whole ticks so that frames and seconds convert exactly. A value beyond the ticks
/// that it can hold becomes the farthest time that it holds.
class MTime {
public:
    enum Unit {
        kInvalid,
        kHours,
        kMinutes,
        kSeconds,
        kMilliseconds,
        kGames,
        kFilm,
        kPALFrame,
        kNTSCFrame,
        kShowScan,
        kPALField,
        kNTSCField,
        k2FPS,
        k3FPS,
        k4FPS,
        k5FPS,
        k6FPS,
        k8FPS,
        k10FPS,
        k12FPS,
        k16FPS,
        k20FPS,
        k40FPS,
        k75FPS,
        k80FPS,
        k100FPS,
        k120FPS,
        k125FPS,
        k150FPS,
        k200FPS,
        k240FPS,
        k250FPS,
        k300FPS,
        k375FPS,
        k400FPS,
        k500FPS,
        k600FPS,
        k750FPS,
        k1200FPS,
        k1500FPS,
        k2000FPS,
        k3000FPS,
        k6000FPS,
        k23_976FPS,
        k29_97FPS,
        k29_97DF,
        k47_952FPS,
        k59_94FPS,
        k44100FPS,
        k48000FPS,
        k90FPS,
        kLast,
        k15FPS = kGames,
        k24FPS = kFilm,
        k25FPS = kPALFrame,
        k30FPS = kNTSCFrame,
        k48FPS = kShowScan,
        k50FPS = kPALField,
        k60FPS = kNTSCField
    };

    /// Frame 1 in the user's unit, as in Maya.
    MTime() : MTime(1.0) {}
    MTime(double value, Unit unit = uiUnit());

    Unit unit() const { return m_unit; }
    double value() const { return as(m_unit); }
    double as(Unit unit) const;
    /// Keeps the moment and changes how value() counts it.
    MStatus setUnit(Unit unit);
    MStatus setValue(double value);

    bool operator==(const MTime& other) const { return m_ticks == other.m_ticks; }
    std::strong_ordering operator<=>(const MTime& other) const { return m_ticks <=> other.m_ticks; }
    MTime operator+(const MTime& other) const;
    MTime operator-(const MTime& other) const;
    /// A plain number counts in this time's unit.
    MTime operator+(double amount) const { return *this + MTime(amount, m_unit); }
    MTime operator-(double amount) const { return *this - MTime(amount, m_unit); }
    MTime operator*(double factor) const { return {value() * factor, m_unit}; }
    MTime operator/(double divisor) const { return {value() / divisor, m_unit}; }
    MTime& operator+=(const MTime& other) { return *this = *this + other; }
    MTime& operator-=(const MTime& other) { return *this = *this - other; }
    MTime& operator+=(double amount) { return *this = *this + amount; }
    MTime& operator-=(double amount) { return *this = *this - amount; }
    MTime& operator++() { return *this += 1.0; }
    MTime& operator--() { return *this -= 1.0; }

    static Unit uiUnit();
    static MStatus setUIUnit(Unit unit);
    static constexpr MInt64 ticksPerSecond() { return 141120000; }

private:
    MTime withTicks(MInt64 ticks) const;

    MInt64 m_ticks = 0;
    Unit m_unit = kFilm;
};
