// Texture nodes. Each family has a reader that answers for its own types only.
#pragma once

#include "render/read/Reading.h"

namespace engine::render {

using Point = const ShadingPoint&;

/// What a texture that is not rendered, or an image that cannot be loaded, looks like.
constexpr Color neutralColor{0.5f};

Texture readTexture(const NodeView& node);

std::optional<Texture> readImageTexture(const NodeView& node);
std::optional<Texture> readProceduralTexture(const NodeView& node);
std::optional<Texture> readOperatorTexture(const NodeView& node);
std::optional<Texture> readGeometricTexture(const NodeView& node);

/// Stretches values about 0.5; 0 leaves them alone.
Color applyContrast(const Color& color, float contrast);

/// Sets an image node's `Attr::Size` to that of its file, unless it has pixels of its own instead.
void refreshImageSize(Node& node);

} // namespace engine::render
