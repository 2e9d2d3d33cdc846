// Transform and projection nodes.
#pragma once

#include "render/read/Reading.h"

namespace engine::render {

/// The transform on a pin: scale, then rotation, then translation. The identity for an empty pin.
Matrix readTransform(const NodeView& node, Vantor::PinId pin = Pin::Transform);

/// The transform on `Pin::Transform` while the shutter is open.
Motion<Matrix> readMotion(const NodeView& node);

/// One element of a matrix attribute. A zero matrix stands for "absent", and nothing is blended with it.
Matrix matrixAt(const Value& value, size_t element, float time);

/// Where a texture node looks itself up: its projection, and then its transform undone.
Projection readMapping(const NodeView& texture);

/// The position and the normal in the space that the node's `Pin::CoordinateSpace` and transform choose.
std::function<std::pair<Vec3, Vec3>(const ShadingPoint&)> readSpace(const NodeView& node);

} // namespace engine::render
