// Turns a frame into the images that callers get.
#pragma once

#include "render/trace/Film.h"

#include <vantor/RenderResults.h>

namespace engine::render {

struct TonemappedImage {
    /// Describes the pixels, but tells nothing of the render's progress.
    Vantor::ApiRenderImage record;
    std::unique_ptr<uint8_t[]> bytes;
    size_t byteCount = 0;
};

bool deliversPremultiplied(const Frame& frame);

/// `padding` is the number of unused pixels at the end of each row.
TonemappedImage tonemap(const Frame& frame, const Frame::Layer& layer, Vantor::TonemapType type, unsigned padding = 0);

} // namespace engine::render
