// The small scenes in which a single node is previewed.
#pragma once

#include "render/read/Reading.h"

namespace engine::render {

struct PreviewLayout {
    Vantor::PreviewType type;
    Size size;
    /// The part of the whole preview that fills the image, from its top left.
    Vec2 regionMin, regionMax;
    float objectSize;
};

/// Nothing for a node that has no look.
std::optional<Snapshot> readPreview(const Node& node, const PreviewLayout& layout, const Circumstances& now);

} // namespace engine::render
