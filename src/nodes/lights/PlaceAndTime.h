// The attributes from which the engine's daylight system finds the sun, for the nodes that can be aimed by them.
#pragma once

#include "nodes/base/InputSender.h"

struct PlaceAndTime {
    std::vector<Input> inputs() const;
    EditorRows rows() const { return {longitude, latitude, month, day, hour, gmtOffset}; }
    /// Puts a daylight system on the target's direction pin.
    MStatus send(InputSender sender, Vantor::ApiNode& target) const;

    MObject &longitude, &latitude, &month, &day, &hour, &gmtOffset;
};
