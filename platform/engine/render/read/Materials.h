// Material, layer and emission nodes, mapped onto the one surface model.
#pragma once

#include "render/read/Reading.h"

namespace engine::render {

/// Any material, in the clay mode of the reading. No node gives grey.
MaterialPtr readMaterial(const std::optional<NodeView>& node);

/// A material that describes a surface itself, or null for another kind of node.
MaterialPtr readSurfaceMaterial(const NodeView& node);

/// `base` under a material layer or a group of them.
MaterialPtr applyLayer(MaterialPtr base, const NodeView& layer);

std::shared_ptr<const Emission> readEmission(const NodeView& node);

/// What a medium absorbs per unit of length.
Color readAbsorption(const NodeView& medium);

} // namespace engine::render
