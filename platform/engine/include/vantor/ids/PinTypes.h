// What flows through a pin, and what an attribute holds.
#pragma once

#include <cstdint>

namespace Vantor {

namespace PinType {
// These numbers run from 0 to 33 without a gap, so 34 is the next one free in this list.
enum Id : std::uint32_t {
    None = 0,
    Bool = 1,
    Float = 2,
    Int = 3,
    Transform = 4,
    Texture = 5,
    Emission = 6,
    Material = 7,
    Camera = 8,
    Environment = 9,
    Imager = 10,
    Kernel = 11,
    Geometry = 12,
    Medium = 13,
    PhaseFunction = 14,
    FilmSettings = 15,
    Enum = 16,
    ObjectLayer = 17,
    PostProcessor = 18,
    RenderTarget = 19,
    Workspace = 20,
    Projection = 21,
    Displacement = 22,
    String = 23,
    RenderPasses = 24,
    RenderLayer = 25,
    VolumeRamp = 26,
    AnimationSettings = 27,
    Lut = 28,
    RenderJob = 29,
    ToonRamp = 30,
    BitMask = 31,
    RoundEdges = 32,
    MaterialLayer = 33,
};
} // namespace PinType
using NodePinType = PinType::Id;

namespace AttrType {
// A separate numbering from `PinType`, although many names recur: `Float` is 6 here and 2 there,
// `String` is 10 here and 23 there. Once either is turned into a plain integer, nothing tells them
// apart, so keep the enum type as long as possible.
enum Id : std::uint32_t {
    None = 0,
    Bool = 1,
    Int = 2,
    Int2 = 3,
    Int3 = 4,
    Int4 = 5,
    Float = 6,
    Float2 = 7,
    Float3 = 8,
    Float4 = 9,
    String = 10,
    FileName = 11,
    Byte = 12,
    Matrix = 13,
    Long = 14,
};
} // namespace AttrType
using AttributeType = AttrType::Id;

} // namespace Vantor
