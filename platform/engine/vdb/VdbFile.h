// Reads the grids of OpenVDB files for the renderer. Any thread may call this.
#pragma once

#include "render/scene/Fog.h"

#include <string>

namespace engine {

struct VdbGridRequest {
    std::string path;
    std::string name;
    /// Takes the first float grid of a file that has none of that name.
    bool orFirst = false;
    /// A level set becomes 1 where its distance is below this, and 0 elsewhere.
    float isoValue = 0;

    auto operator<=>(const VdbGridRequest&) const = default;
};

/// In the file's own unit, and thinned out if it is very large. Empty when there is no such grid, or on a failure,
/// which is described in `problem`.
render::VoxelGrid readVdbGrid(const VdbGridRequest& request, std::string& problem);

} // namespace engine
