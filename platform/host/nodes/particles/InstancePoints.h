#pragma once

// What a particle shape hands to an instancer, as data of the kind MFn::kDynArrayAttrsData.

#include <maya/MVector.h>

#include <vector>

namespace host {

struct InstancePoint {
    MVector position;
    /// In degrees, about X, then Y, then Z.
    MVector rotation;
    MVector scale{1, 1, 1};
    /// Which of the instancer's inputs it shows, counting only those that are connected.
    int objectIndex = 0;
};

using InstancePoints = std::vector<InstancePoint>;

} // namespace host
