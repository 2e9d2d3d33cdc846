/*
 * Calls ViewportFit::of on the persp camera with its resolution gate shown, and compares the
 * rectangle it returns, in pixels and as fractions of the viewport, with a line of text for each
 * combination of film fit, overscan, viewport and render width.
 */
#include "render/ViewportFit.h"
#include "support/LinkedPluginFixture.h"

#include <cstdio>

namespace {

using ViewportFitTest = LinkedPluginFixture;

std::string text(const std::optional<ViewportFit>& fit)
{
    if (!fit)
        return "refused";
    char line[100];
    std::snprintf(line, sizeof line, "%d x %d at %.3g %.3g %.3g %.3g", fit->x.pixels, fit->y.pixels, fit->x.offset,
                  fit->y.offset, fit->x.scale, fit->y.scale);
    return line;
}

TEST_F(ViewportFitTest, TheGateFollowsTheFilmFit)
{
    // The order matters: these values go straight into the camera's filmFit attribute.
    enum { Fill, Horizontal, Vertical, Overscan };
    const struct {
        int filmFit;
        double overscan;
        RenderManager::Size viewport;
        int renderWidth; // 1080 high
        // The rectangle is centred. In the first row 800 / 1.3 = 615.4 becomes 616 pixels, a scale
        // of 616 / 800 = 0.77, which leaves 92 pixels on either side, an offset of 92 / 800 =
        // 0.115.
        const char* expected;
    } cases[] = {
        {Horizontal, 1.3, {800, 600}, 1920, "616 x 412 at 0.115 0.157 0.77 0.687"},
        {Horizontal, 2, {800, 600}, 1080, "401 x 402 at 0.249 0.165 0.501 0.67"},
        {Vertical, 2, {800, 600}, 1920, "536 x 301 at 0.165 0.249 0.67 0.502"},
        {Vertical, 2, {800, 600}, 1080, "452 x 301 at 0.218 0.249 0.565 0.502"},
        {Fill, 1.3, {1000, 500}, 1920, "770 x 500 at 0.115 0 0.77 1"},
        {Fill, 1, {1000, 500}, 1920, "1000 x 500 at 0 0 1 1"},
        {Fill, 2, {800, 600}, 1920, "452 x 301 at 0.218 0.249 0.565 0.502"},
        {Overscan, 2, {1000, 500}, 1920, "377 x 251 at 0.312 0.249 0.377 0.502"},
        {Overscan, 2, {800, 600}, 1920, "401 x 268 at 0.249 0.277 0.501 0.447"},
        {Fill, 0.9, {800, 600}, 1920, "refused"},
    };
    // The film is 1.417 / 0.945 = 1.5 times as wide as high. Its shape sets the height in the
    // first row (615.4 / 1.5 = 410, given as 412), and the square render sets it in the second
    // (400, given as 402).
    mel("setAttr persp.displayResolution 1; setAttr defaultResolution.height 1080;"
        "setAttr persp.horizontalFilmAperture 1.417; setAttr persp.verticalFilmAperture 0.945");
    for (const auto& [filmFit, overscan, viewport, renderWidth, expected] : cases) {
        plugNamed("perspShape.filmFit").setInt(filmFit);
        plugNamed("perspShape.overscan").setDouble(overscan);
        plugNamed("defaultResolution.width").setInt(renderWidth);
        EXPECT_EQ(text(ViewportFit::of(nodeNamed("perspShape"), viewport)), expected);
    }
}

} // namespace
