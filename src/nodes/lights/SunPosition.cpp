/*
 * Turns a calendar date, a universal hour and a place on earth into a unit vector towards the sun.
 * The date becomes a day of the year and then a count of days since J2000. From that count come
 * the sun's right ascension and declination, and with the longitude its hour angle. sunDirection
 * joins these with the latitude into azimuth and elevation. The helpers keep no state, and angles
 * pass between them in radians.
 */
#include "nodes/lights/SunPosition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The precision and order of the operations are kept as they are, so that a stored SunDir can be reproduced.

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Adds the lengths of the months before this one, so March 1 gives 31 + 28 + 1 = 60, or 61 in a
// leap year. A month above 12 counts as December.
int dayOfYear(int year, int month, int day)
{
    constexpr int daysOfMonthBefore[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
    for (int i = 0; i < std::min(month, 12); ++i)
        day += daysOfMonthBefore[i];
    const bool isLeapYear = year % 4 == 0 && (year % 400 == 0 || year % 100 != 0);
    // By now `day` counts from January 1, so February 29 is already 60 and must not be moved on
    // again.
    const bool isLeapDay = month == 2 && day == 60;
    return isLeapYear && day >= 60 && !isLeapDay ? day + 1 : day;
}

// Noon on January 1, 2001 gives 0.5 + (1 + (13 + 51896.5)) - 51545 = 366. Near 52000 a float moves
// in steps of 1/256 day, so regrouping the sum can change the result.
float daysSinceJ2000(int year, int day, float hour)
{
    const float commonDays = static_cast<float>(365 * year - 711385) + 32916.5f;
    const float leapDays = std::trunc(static_cast<float>(year) * 0.2425f) - 472;
    return (hour / 24 + (static_cast<float>(day) + (leapDays + commonDays))) - 51545;
}

float reducedRadians(double degrees)
{
    return static_cast<float>(std::fmod(degrees, 360.0) * kPi / 180.0);
}

float clampedToUnit(float value)
{
    // Rounding can carry a sine or cosine just past 1, where asin and acos return NaN.
    return std::clamp(value, -1.0f, 1.0f);
}

struct Equatorial {
    float rightAscension, declination;
};

Equatorial sunAmongTheStars(float days)
{
    const float meanLongitude = std::fmod(0.9856474f * days + 280.46f, 360.0f);
    const float anomaly = reducedRadians(0.9856003f * days + 357.528f);
    const float longitude =
        reducedRadians(0.02f * std::sin(2 * anomaly) + (meanLongitude + 1.915f * std::sin(anomaly)));
    const float obliquity = (-4.0e-7f * days + 23.439f) * kPi / 180;

    const float x = std::cos(longitude), y = std::cos(obliquity) * std::sin(longitude);
    // atan only covers -90 to 90 degrees, so the signs of x and y choose the turn to add. A
    // longitude of 135 degrees gives about -42.5, and x < 0 makes that 137.5.
    const float quadrant = x < 0 ? kPi : y < 0 ? 2 * kPi : 0;
    return {std::atan(y / x) + quadrant, std::asin(clampedToUnit(std::sin(obliquity) * std::sin(longitude)))};
}

/// From -pi to pi, and positive in the afternoon.
float hourAngleOf(float rightAscension, float days, float hour, float longitude)
{
    const float greenwichHours = std::fmod(0.06570982f * days + 6.697375f + hour, 24.0f);
    const auto sidereal =
        static_cast<float>(std::fmod(double{longitude / 15 + greenwichHours}, 24.0) * 15.0 * kPi / 180.0);
    // Shifting by pi before the fmod and back after it wraps the difference: 350 - 10 degrees
    // becomes -20, not 340. fmod keeps the sign of its argument, hence the extra turn for
    // negatives.
    const float angle = std::fmod(sidereal - rightAscension + kPi, 2 * kPi);
    return (angle < 0 ? angle + 2 * kPi : angle) - kPi;
}

} // namespace

MVector sunDirection(int year, int month, int day, float hour, float latitude, float longitude)
{
    const float days = daysSinceJ2000(year, dayOfYear(year, month, day), hour);
    const auto [rightAscension, declination] = sunAmongTheStars(days);
    const float hourAngle = hourAngleOf(rightAscension, days, hour, longitude);

    const float phi = latitude * kPi / 180;
    const float height = clampedToUnit(std::cos(hourAngle) * (std::cos(declination) * std::cos(phi)) +
                                       std::sin(phi) * std::sin(declination));
    const float zenith = std::acos(height);

    // At the zenith and at the poles any bearing will do.
    const float divisor = std::cos(phi) * std::sin(zenith);
    const float fromSouth =
        divisor == 0 ? 0
                     : std::acos(clampedToUnit((std::sin(phi) * std::cos(zenith) - std::sin(declination)) / divisor));
    // Azimuth runs clockwise from north. With the sun 90 degrees from south, the afternoon gives
    // 270 (west), and the morning 540 - 90 = 450, reduced to 90 (east).
    const double azimuth = hourAngle > 0 ? fromSouth + kPi : std::fmod(3 * kPi - fromSouth, 2 * kPi);
    const double elevation = std::asin(height);
    return MVector(std::cos(elevation) * std::sin(azimuth), std::sin(elevation),
                   -std::cos(elevation) * std::cos(azimuth))
        .normal();
}
