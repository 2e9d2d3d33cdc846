/*
 * Declares the attributes for place and time, and hands their values to a daylight system in the
 * engine. The members are references to attribute objects, so inputs() and send() work on the same
 * ones.
 */
#include "nodes/lights/PlaceAndTime.h"

#include "nodes/base/InternalNodes.h"

namespace Pin = Vantor::Pin;

std::vector<Input> PlaceAndTime::inputs() const
{
    // Each range stands alone: the day goes up to 31 whatever the month.
    return {
        floatInput(longitude, {"Longitude", "ln", "Longitude"}, kNotSent, {.min = -180, .max = 180, .initial = 4.4667}),
        floatInput(latitude, {"Latitude", "lt", "Latitude"}, kNotSent, {.min = -90, .max = 90, .initial = 50.7667}),
        intInput(month, {"Month", "mnt", "Month"}, kNotSent, {.min = 1, .max = 12, .initial = 3}),
        intInput(day, {"Day", "day", "Day"}, kNotSent, {.min = 1, .max = 31, .initial = 1}),
        floatInput(hour, {"Hour", "hr", "Hour"}, kNotSent, {.min = 0, .max = 24, .initial = 14}),
        intInput(gmtOffset, {"GMToffset", "gmt", "GMT offset"}, kNotSent, {.min = -12, .max = 12}),
    };
}

MStatus PlaceAndTime::send(InputSender sender, Vantor::ApiNode& target) const
{
    Vantor::ApiNode* system = requireInternal(target, Pin::SunDirection, Vantor::Type::DaylightSystem);
    // Without a daylight system there is nothing to receive the values, so none is sent.
    if (!system)
        return MS::kFailure;
    const Route routes[] = {
        {latitude, Pin::Latitude}, {longitude, Pin::Longitude}, {month, Pin::Month},
        {day, Pin::Day},           {hour, Pin::Hour},           {gmtOffset, Pin::GmtOffset},
    };
    const MStatus status = sender.send(routes, system);
    // Evaluated once, after all six values, and even if sending failed; the caller still gets the
    // status of the sending.
    system->evaluate();
    return status;
}
