// Where a point of the scene lands in the picture.
#include "translators/camera/CameraFixture.h"

#include <algorithm>

namespace {

struct Point {
    double x, y;
};

// The numbers are written straight into the filmFit attribute, so the order must stay that of
// Maya's own enum.
enum FilmFit { Fill, Horizontal, Vertical, Overscan };

// Places a red tile at a known point, renders it and compares the centre of the red with a
// position worked out by hand. Positions count from the centre of the picture, with y upwards.
class CameraProjection : public CameraFixture {
protected:
    /// A thin red tile, 10 in front of the camera.
    static constexpr Point kMark{2.5, -1.5};

    void SetUp() override
    {
        CameraFixture::SetUp();
        addCube("mark", "1 0 0");
        mel("setAttr mark.translate 2.5 -1.5 0; setAttr mark.scale 0.4 0.4 0.001;"
            "setAttr shot.vntAperture 0; setAttr kernel.MaxSamples 16");
    }

    static void startIprAt(int width, int height)
    {
        mel("setAttr defaultResolution.width " + std::to_string(width) + "; setAttr defaultResolution.height " +
            std::to_string(height));
        startIpr();
    }

    /// Compares the centre of all that is red, measured in pixels from the centre of the picture.
    static void expectMarkAt(const Point& expected)
    {
        // Each pixel counts by its red minus its green, so grey adds nothing. The half moves from
        // a pixel's corner to its centre. Without any red the division gives NaN, and both checks
        // fail.
        const Picture picture = finishedPicture();
        double total = 0;
        Point sum{};
        for (unsigned y = 0; y < picture.height; ++y) {
            for (unsigned x = 0; x < picture.width; ++x) {
                const double redness = std::max(picture.at(x, y)[0] - picture.at(x, y)[1], 0.0f);
                total += redness;
                sum = {sum.x + redness * (x + 0.5), sum.y + redness * (y + 0.5)};
            }
        }
        EXPECT_NEAR(sum.x / total - picture.width / 2.0, expected.x, 0.3);
        EXPECT_NEAR(sum.y / total - picture.height / 2.0, expected.y, 0.3);
    }

    /// The film is 1 by 0.75 inches, and lies half an inch behind the lens.
    static Point onFilmBack(double pixelsPerInch, const Point& centre = {})
    {
        // At 80 pixels per inch the mark lies at 2.5 * 0.5 / 10 = 0.125 inches, or 10 pixels, to
        // the right and 6 pixels down.
        return {(kMark.x * 0.5 / 10 - centre.x) * pixelsPerInch, (kMark.y * 0.5 / 10 - centre.y) * pixelsPerInch};
    }
};

TEST_F(CameraProjection, FollowsEachFilmFitAndTheFilmOffset)
{
    // One picture is wider than the film and one is narrower, so that Fill and Overscan each pick
    // a different side: 80 x 40 gives 80 and 53.3 pixels per inch, 48 x 60 gives 48 and 80.
    for (const auto& [width, height] : {std::pair{80, 40}, {48, 60}}) {
        startIprAt(width, height);
        const double across = width / 1.0, up = height / 0.75;
        const std::pair<FilmFit, double> fits[] = {
            {Fill, std::max(across, up)}, {Horizontal, across}, {Vertical, up}, {Overscan, std::min(across, up)}};
        for (const auto& [fit, pixelsPerInch] : fits) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << ", film fit " << fit);
            mel("setAttr shot.filmOffset 0 0; setAttr shot.filmFit " + std::to_string(fit));
            expectMarkAt(onFilmBack(pixelsPerInch));
            mel("setAttr shot.filmOffset 0.3 -0.2");
            expectMarkAt(onFilmBack(pixelsPerInch, {0.3, -0.2}));
        }
        mel("stopIprRendering renderView");
    }
}

TEST_F(CameraProjection, PansAndZoomsOnlyWhenBothSwitchesAreOn)
{
    startIprAt(64, 32);
    mel("setAttr shot.pan 0.25 -0.125; setAttr shot.zoom 0.5; setAttr shot.panZoomEnabled 1");
    expectMarkAt(onFilmBack(64));
    mel("setAttr shot.renderPanZoom 1");
    // Half the zoom doubles 64 pixels per inch to 128, and the pan moves the centre by inches on
    // the film.
    expectMarkAt(onFilmBack(128, {0.25, -0.125}));
    mel("setAttr shot.panZoomEnabled 0; setAttr shot.preScale 3; setAttr shot.postScale 0.5");
    // 64 * 3 * 0.5 = 96, with the pan and zoom gone again.
    expectMarkAt(onFilmBack(96));
}

TEST_F(CameraProjection, IsParallelForAnOrthographicCameraAtAnySceneScale)
{
    mel("setAttr shot.orthographic 1; setAttr shot.orthographicWidth 16; setAttr shot.filmOffset 0.3 0.3;"
        "setAttr shot.translate -1 0.5 30; setAttr vantorSettings.ScaleFactor 0.1");
    startIprAt(64, 32);
    // 64 pixels show 16 units, so one unit is 4 pixels. The mark is 3.5 right of the camera and 2
    // below it, which gives 14 and -8; the film offset has no part in it.
    expectMarkAt({14, -8});
    mel("setAttr shot.vntCamType 5; setAttr shot.cameraScale 2");
    // The camera scale doubles the visible width and so halves the distances.
    expectMarkAt({7, -4});
}

TEST_F(CameraProjection, OfAPanoramaIsLongitudeAndLatitude)
{
    // 90 degrees to the right and 30 up, facing the camera.
    mel("setAttr shot.vntCamType 1; setAttr mark.translate 4.330127 2.5 10; setAttr mark.rotate 30 -90 0");
    startIprAt(96, 48);
    // 360 degrees on 96 pixels put 90 degrees at 24; 180 degrees on 48 put 30 degrees at 8.
    expectMarkAt({24, 8});
    mel("setAttr shot.rotateY -60; setAttr shot.vntFovX 180; setAttr shot.vntFovY 90");
    // After the turn 30 degrees remain to the right, and 96 / 180 * 30 is 16.
    expectMarkAt({16, 16});
}

} // namespace
