/*
 * Passes the input to the photometry reader by way of a file and builds the graphics data from
 * whatever the reader accepts.
 */
#include "Targets.h"

#include "nodes/lights/PhotometricSolid.h"
#include "nodes/lights/Photometry.h"

#include <control/Host.h>

bool fuzz::tryIes(std::string_view input)
{
    writeFile("input.ies", input);
    const std::optional<IESvis::Photometry> photometry = IESvis::readPhotometry("input.ies");
    require(host::control::takeMessages().size() == (photometry ? 0 : 1), "a fault is reported, once");
    if (photometry)
        IESvis::buildGraphicsData(*photometry);
    return photometry.has_value();
}
