// The pixels of an image texture, from a file or from memory.
#pragma once

#include "render/Math.h"
#include "render/SharedArray.h"

#include <mutex>
#include <optional>
#include <string>

namespace engine::render {

/// Rows run from the top down. A channel is a byte or a float, as it was stored.
struct Pixels {
    Size size{0, 0};
    int channels = 4;
    bool isFloat = false;
    SharedArray<uint8_t> bytes;

    /// False when there are no pixels, or fewer than `size` promises.
    bool isComplete() const;
    Rgba at(int x, int y) const;
};

class Image {
public:
    explicit Image(Pixels pixels) : m_pixels(std::move(pixels)) {}

    /// Reads nothing yet, so that a render thread does the loading.
    explicit Image(std::string path) : m_path(std::move(path)) {}

    /// Loads the file on the first call, and logs it if that fails.
    const Pixels& pixels() const;

    /// Bilinear, with (0, 0) at the bottom left. With `wrap` the edges blend into each other. Nothing for an image
    /// that could not be loaded.
    std::optional<Rgba> lookUp(const Vec2& uv, bool wrap) const;

private:
    std::string m_path;
    mutable std::once_flag m_loaded;
    mutable Pixels m_pixels;
};

/// From the file's header; (0, 0) if it cannot be read.
Size imageFileSize(const std::string& path);

} // namespace engine::render
