// Lets a test look at the Render View and draw a marquee in it. Rows count from the bottom.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace host::control {

struct RenderView {
    /// Red, green, blue and alpha; 1 is white, whatever scale the renderer used.
    using Pixel = std::array<float, 4>;
    /// Both ends belong to it.
    struct Region {
        unsigned left, right, bottom, top;
        bool operator==(const Region&) const = default;
    };

    const Pixel& pixel(unsigned x, unsigned y) const { return pixels.at(std::size_t(y) * width + x); }

    unsigned width = 0, height = 0;
    std::vector<Pixel> pixels;   // those on show
    bool isHdr = false;          // as the last pixels were sent
    bool rendering = false;      // between startRender() and endRender()
    int starts = 0, updates = 0; // calls of startRender() and updatePixels()
    std::string camera, caption;
    std::optional<Region> marquee;
};

const RenderView& renderView();
/// Draws the marquee as the user does with the mouse, or takes it away.
void drawMarquee(std::optional<RenderView::Region> region);

} // namespace host::control
