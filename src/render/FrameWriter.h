// Writes the passes of a frame to image files.
//
// A file is written under a temporary name and then renamed. So a full disk or a killed render never leaves half an
// image, and never harms the one that was there before.
#pragma once

#include "render/ImageFileName.h"
#include "render/RenderBuffer.h"

#include <optional>

struct FrameWriter {
    /// The files written, in the order of the passes, named exactly as `name` gives them. Nothing after a failure,
    /// which it has reported.
    std::optional<std::vector<MString>> write(const ImageFileName& name, std::vector<ExportPass> passes,
                                              const RenderBuffer& buffer) const;

    MString formatKey; // Maya's word for the format
    // As in the settings block.
    int imgPixelResolution = 0;
    int exrCompression = 0;
    bool saveCompositeExr = false;
};
