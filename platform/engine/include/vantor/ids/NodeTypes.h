// The types of nodes and node graphs.
#pragma once

#include <cstdint>

namespace Vantor {

namespace Type {
// The numbers have gaps and are not in ascending order: `NoiseTexture` (87) stands before
// `ObjectLayerMap` (64). Search the whole list by number before adding an entry, as the compiler
// accepts two names with the same value.
enum Id : std::uint32_t {
    None = 0,
    Mesh = 1,
    MaterialMap = 2,
    GeometryGroup = 3,
    Placement = 4,
    FloatValue = 6,
    IntValue = 9,
    BoolValue = 11,
    ScaleTransform = 28,
    FloatTexture = 31,
    RgbTexture = 33,
    NoiseTexture = 87,
    ObjectLayerMap = 64,
    TransformValue = 67,
    PerspectiveProjection = 76,
    Volume = 91,
    FilmSettings = 100,
    BitMaskValue = 132,
    GeometryOutputLinker = 30012,
};
} // namespace Type
using NodeType = Type::Id;

namespace GraphType {
enum Id : std::uint32_t {
    Standard = 1,
};
} // namespace GraphType
using NodeGraphType = GraphType::Id;

} // namespace Vantor
