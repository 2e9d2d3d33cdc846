// Flattens the tree of geometry nodes into instances.
#pragma once

#include "render/read/Reading.h"

namespace engine::render {

/// `renderLayer` is the render target's render layer node, when that is enabled.
std::vector<Instance> readGeometry(const NodeView& root, const std::optional<NodeView>& renderLayer);

std::shared_ptr<const Shape> readMesh(const NodeView& mesh);
/// The strands of a mesh node.
std::shared_ptr<const Shape> readHair(const NodeView& mesh);

/// An animated array of points, between the two samples around the node's time.
std::vector<Vec3> blendedPoints(const NodeView& node, Vantor::AttributeId attribute);

/// A volume node, filled with a medium.
std::shared_ptr<const Fog> readFog(const NodeView& volume, const std::optional<NodeView>& medium);

/// The shape that `make` gave for this node before, if the node and its times are the same and a snapshot still uses
/// that shape. So a restart builds only what has changed.
std::shared_ptr<const Shape> reuseShape(const NodeView& node,
                                        const std::function<std::shared_ptr<const Shape>()>& make);

} // namespace engine::render
