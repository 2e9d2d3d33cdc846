// The splines of a description, and the bytes in which they travel from the plug-in to the library.
#pragma once

#include <xgen/XgSplineAPI.h>

#include <vector>

namespace XGenSplineAPI {

struct Splines {
    static constexpr unsigned kInfoStride = 3;
    static constexpr float kRestFrame = 1;

    /// For each spline: its first control vertex, their number, and its id.
    std::vector<unsigned> infos;

    // For each control vertex.
    std::vector<SgVec3f> positions;
    std::vector<float> widths;
    std::vector<SgVec2f> texcoords, patchUvs;
    /// In units a frame. Splines that stand still have none.
    std::vector<SgVec3f> velocities;

    bool isConsistent() const;
    void write(std::ostream& out) const;
    /// False unless the next `size` bytes are consistent splines.
    bool read(std::istream& in, std::size_t size);
};

} // namespace XGenSplineAPI
