// The ids of input pins. The same id can have different pin types on different node types.
#pragma once

#include <cstdint>

namespace Vantor {

namespace Pin {
enum Id : std::uint32_t {
    /// A pin made at run time, which only its name and index identify.
    Dynamic = 0,
    Camera = 19,
    Fov = 53,
    Geometry = 59,
    Input = 82,
    LensShift = 95,
    Mesh = 111,
    Octaves = 121,
    Omega = 123,
    Position = 133,
    CoordinateSpace = 135,
    Projection = 141,
    Resolution = 198,
    Scale = 209,
    ScatteringDirection = 210,
    Target = 235,
    Transform = 243,
    Up = 248,
    FilmSettings = 311,
};
} // namespace Pin
using PinId = Pin::Id;

} // namespace Vantor
