// Writes the passes of a frame to image files.
//
// The files of a frame are all written under temporary names first, and take their own names only once every one is
// written. So a full disk, a file that cannot take its name or a render told to stop never leaves half an image, nor a
// frame that is part new and part old: what was there before stays as it was. Nor is a frame written where one of its
// files would take the place of the scene being rendered.
#pragma once

#include "render/ImageFileName.h"
#include "render/RenderBuffer.h"

#include <optional>

struct FrameWriter {
    /// The files written, in the order of the passes, named exactly as `name` gives them. Nothing after a failure,
    /// which it has reported, and which has left every file as it was.
    std::optional<std::vector<MString>> write(const ImageFileName& name, std::vector<ExportPass> passes,
                                              const RenderBuffer& buffer) const;

    MString formatKey; // Maya's word for the format
    // As in the settings block.
    int imgPixelResolution = 0;
    int exrCompression = 0;
    bool saveCompositeExr = false;
};
