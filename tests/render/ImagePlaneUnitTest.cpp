/*
 * Checks where a camera's image plane lands on a render and how its picture is mixed in behind the
 * rendered pixels. The layout tests are plain arithmetic on a 200 x 100 render and need no scene.
 * The fixture tests build a camera with a plane through MEL, write a tiny picture to disk and
 * merge it into a hand-made 4 x 2 buffer. The last test looks at the plane through an interactive
 * render instead. One plane object lives through a whole test, so what it remembers of a file
 * carries over from one merge to the next.
 */
#include "render/ImagePlane.h"
#include "support/LinkedPluginFixture.h"
#include "support/RenderingFixture.h"

#include <filesystem>

using namespace testing;

namespace {

// The order gives the numbers that the layout takes, and 4, the value of kToSize, is also what the
// scene sets as the plane's fit.
enum FilmFit { kFilmFill, kFilmHorizontal, kFilmVertical, kFilmOverscan };
enum PlaneFit { kFill, kBest, kHorizontal, kVertical, kToSize };

/// As "width x height at left, bottom" on a render of 200 x 100.
std::string placed(ImagePlaneLayout layout, unsigned pictureWidth = 30, unsigned pictureHeight = 30)
{
    layout.renderWidth = 200;
    layout.renderHeight = 100;
    const auto place = layout.place(pictureWidth, pictureHeight);
    return !place ? "nowhere"
                  : std::to_string(place->width) + "x" + std::to_string(place->height) + " at " +
                        std::to_string(place->left) + "," + std::to_string(place->bottom);
}

TEST(ImagePlaneLayoutTest, TheFilmIsFittedToTheRenderAndThePictureToThePlane)
{
    // A square film, and a plane of just that size.
    EXPECT_EQ(placed({1, 1, kFilmHorizontal, 1, 1, 0, 0, kToSize}), "200x200 at 0,-50");
    // Fill takes the larger of the two scales and overscan the smaller: a film of 1 x 1 needs 200
    // pixels a unit for the width and 100 for the height.
    EXPECT_EQ(placed({1, 1, kFilmFill, 1, 1, 0, 0, kToSize}), "200x200 at 0,-50");
    EXPECT_EQ(placed({1, 1, kFilmVertical, 1, 1, 0, 0, kToSize}), "100x100 at 50,0");
    EXPECT_EQ(placed({1, 1, kFilmOverscan, 1, 1, 0, 0, kToSize}), "100x100 at 50,0");
    EXPECT_EQ(placed({4, 1, kFilmFill, 4, 1, 0, 0, kToSize}), "400x100 at -100,0");

    // Film and plane of the render's shape, and a square picture or a wide one.
    EXPECT_EQ(placed({2, 1, kFilmFill, 2, 1, 0, 0, kFill}), "200x200 at 0,-50");
    EXPECT_EQ(placed({2, 1, kFilmFill, 2, 1, 0, 0, kBest}), "100x100 at 50,0");
    EXPECT_EQ(placed({2, 1, kFilmFill, 2, 1, 0, 0, kHorizontal}), "200x200 at 0,-50");
    EXPECT_EQ(placed({2, 1, kFilmFill, 2, 1, 0, 0, kVertical}), "100x100 at 50,0");
    EXPECT_EQ(placed({2, 1, kFilmFill, 2, 1, 0, 0, kFill}, 40, 10), "400x100 at -100,0");
    // At 40 x 10 the picture is 200 x 50 by the plane's width and 400 x 100 by its height. Best
    // takes the smaller, which leaves 25 rows free below.
    EXPECT_EQ(placed({2, 1, kFilmFill, 2, 1, 0, 0, kBest}, 40, 10), "200x50 at 0,25");
}

TEST(ImagePlaneLayoutTest, OffsetsMoveBothWaysAndAbsurdSizesAreRefused)
{
    // The film is 2 units wide on 200 pixels, so an offset of 0.25 is 25 pixels: centred, the
    // plane starts at -100, and moved, at -75.
    EXPECT_EQ(placed({2, 1, kFilmFill, 4, 2, 0.25f, -0.25f, kToSize}), "400x200 at -75,-75");
    EXPECT_EQ(placed({2, 1, kFilmFill, 4, 2, -0.25f, 0.25f, kToSize}), "400x200 at -125,-25");
    // A plane wholly outside the render still gets a place.
    EXPECT_EQ(placed({2, 1, kFilmFill, 2, 1, 3, 0, kToSize}), "200x100 at 300,0");

    EXPECT_EQ(placed({0, 0, kFilmFill, 2, 1, 0, 0, kToSize}), "nowhere");
    EXPECT_EQ(placed({2, 1, kFilmFill, 0, 0, 0, 0, kBest}), "nowhere");
    // At 100 pixels a unit this plane would be 100 million pixels wide.
    EXPECT_EQ(placed({2, 1, kFilmFill, 1e6f, 1e6f, 0, 0, kToSize}), "nowhere");
    // Here and in the next line a fit is one past the last value of its enum.
    EXPECT_EQ(placed({2, 1, 4, 2, 1, 0, 0, kToSize}), "nowhere");
    EXPECT_EQ(placed({2, 1, kFilmFill, 2, 1, 0, 0, 5}), "nowhere");
}

/// The plane "backdrop" covers the film of the camera "shot".
class ImagePlaneTest : public LinkedPluginFixture, protected RenderingSteps {
protected:
    void SetUp() override
    {
        LinkedPluginFixture::SetUp();
        // The size has the shape of a 32 x 24 render, and fit 4 stretches the narrow picture over
        // all of it.
        mel(sceneScript() +
            "createNode imagePlane -name backdrop; connectAttr backdrop.message shotShape.imagePlane[0];"
            "setAttr backdrop.size 1 0.75; setAttr backdrop.fit 4;"
            "setAttr -type \"string\" backdrop.imageName \"plate.01.png\"");
        writePicture("plate.01.png", {0, 0, 200, 255, 0, 200, 0, 255});
    }

    void TearDown() override
    {
        // The member itself is destroyed only after TearDown, so it is emptied here while the base
        // fixture is still up.
        plane.clear();
        LinkedPluginFixture::TearDown();
    }

    /// One column of two pixels, the lower one first.
    void writePicture(const std::string& name, const std::vector<unsigned char>& pixels) const
    {
        MImage image;
        image.setPixels(pixels.data(), 1, 2);
        // A failed assertion leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(image.writeToFile(tempPath("project/" + name).c_str(), "png"));
    }

    /// The first and the last pixel of a 4 x 2 render of one colour, with the plane behind it.
    template <class T>
    std::vector<T> merged(std::vector<T> color, ImageHeader image = {})
    {
        std::vector<T> pixels;
        for (int i = 0; i < 8; ++i)
            pixels.insert(pixels.end(), color.begin(), color.end());
        image.width = 4;
        image.height = 2;
        // This gives the plane the 2 to 1 shape of the small render, so that each picture pixel
        // covers one row.
        mel("setAttr backdrop.sizeY 0.5");
        plane.mergeWithImage(nodeNamed("shotShape"), pixels.data(), image);
        pixels.erase(pixels.begin() + 4, pixels.end() - 4);
        return pixels;
    }

    ImagePlane plane;
};

TEST_F(ImagePlaneTest, TheRenderIsBlendedOverThePicture)
{
    const auto near = [](std::vector<float> values) { return Pointwise(FloatNear(1e-3f), values); };
    const float plate = 200 / 255.0f * 0.75f;
    // The colour is weighted by its alpha, 2 * 0.25 = 0.5, and the plate by the remaining 0.75.
    // The lower row shows blue, the upper one green.
    EXPECT_THAT(merged<float>({2, 0, 0, 0.25f}, {.isHdr = true}), near({0.5f, 0, plate, 1, 0.5f, plate, 0, 1}));
    EXPECT_THAT(merged<float>({2, 0, 0, 0.25f}, {.isHdr = true, .premultipliedAlpha = true}),
                near({2, 0, plate, 1, 2, plate, 0, 1}));
    // Without isHdr the values run to 255, so an alpha of 51 is 0.2: 100 becomes 20 and the
    // plate's 200 becomes 160.
    EXPECT_THAT(merged<float>({100, 0, 0, 51}), near({20, 0, 160, 255, 20, 160, 0, 255}));
    // A viewport's first row is the top one, and its bytes must not wrap.
    EXPECT_THAT(merged<std::uint8_t>({100, 100, 0, 0}, {.premultipliedAlpha = true}),
                ElementsAre(100, 255, 0, 255, 100, 100, 200, 255));

    // A quarter is half the plane's height, one row. The picture's lower, blue pixel moves to the
    // top row, and the bottom row is left bare but opaque.
    mel("setAttr backdrop.offsetY 0.25");
    EXPECT_THAT(merged<std::uint8_t>({0, 0, 0, 0}), ElementsAre(0, 0, 200, 255, 0, 0, 0, 255));
    mel("setAttr backdrop.offsetX 1");
    EXPECT_THAT(merged<float>({10, 0, 0, 51}), near({10, 0, 0, 255, 10, 0, 0, 255}));
    // Beside the plane a premultiplied colour is divided by its alpha, 10 / 0.2 = 50. With an
    // alpha of 0, as in the next check, it stays as it is.
    EXPECT_THAT(merged<float>({10, 0, 0, 51}, {.premultipliedAlpha = true}), near({50, 0, 0, 255, 50, 0, 0, 255}));
    EXPECT_THAT(merged<float>({10, 0, 0, 0}, {.premultipliedAlpha = true}), near({10, 0, 0, 255, 10, 0, 0, 255}));
}

TEST_F(ImagePlaneTest, ThePictureFollowsItsFileAndItsFrameNumber)
{
    const auto lowerBlue = [&] { return merged<float>({0, 0, 0, 0})[2]; };
    EXPECT_EQ(lowerBlue(), 200);

    const std::string file = tempPath("project/plate.01.png");
    const auto time = std::filesystem::last_write_time(file);
    writePicture("plate.01.png", {0, 0, 90, 255, 0, 0, 0, 255});
    // Writing has renewed the file's time, so the old one is put back: the content differs and
    // only the time says otherwise.
    std::filesystem::last_write_time(file, time);
    EXPECT_EQ(lowerBlue(), 200) << "A file of the same age is not read again";
    std::filesystem::last_write_time(file, time + std::chrono::seconds(2));
    EXPECT_EQ(lowerBlue(), 90);

    writePicture("plate.12.png", {0, 0, 12, 255, 0, 0, 0, 255});
    // Extension 9 plus offset 3 makes 12, which replaces the 01 in the image name.
    mel("setAttr backdrop.useFrameExtension 1; setAttr backdrop.frameExtension 9; setAttr backdrop.frameOffset 3");
    EXPECT_EQ(lowerBlue(), 12);
}

TEST_F(ImagePlaneTest, WithoutAUsablePictureTheRenderStaysAsItIs)
{
    // A merge leaves an alpha of 255 even beside the plane, so an alpha still at 4 shows that
    // nothing was merged.
    const auto isUntouched = [&](ImageHeader image = {}) { return merged<float>({1, 2, 3, 4}, image)[3] == 4; };
    EXPECT_TRUE(isUntouched({.skipImagePlane = true}));
    writeFile("project/broken.png", "no picture");
    const std::pair<std::string, std::string> edits[] = {
        {"visibility 0", "visibility 1"},
        {"lodVisibility 0", "lodVisibility 1"},
        {"intermediateObject 1", "intermediateObject 0"},
        {"sizeX 0", "sizeX 1"},
        {"imageName -type \"string\" \"\"", "imageName -type \"string\" \"plate.01.png\""},
        {"imageName -type \"string\" \"broken.png\"", "imageName -type \"string\" \"plate.01.png\""}};
    for (const auto& [edit, repair] : edits) {
        mel("setAttr backdrop." + edit);
        EXPECT_TRUE(isUntouched()) << edit;
        mel("setAttr backdrop." + repair);
        // The repair must bring the picture back, also after a file that could not be read, and it
        // readies the plane for the next edit.
        EXPECT_FALSE(isUntouched()) << repair;
    }
}

TEST_F(ImagePlaneTest, IprShowsThePlaneBehindTheSceneAndFollowsItsEdits)
{
    mel(cubeScript("cube", "1 0 0") + "setAttr kernel.AlphaChannel 1");
    const Picture picture = startIpr();
    // Column 1 is clear of the cube, so it shows the plane's lower half near the bottom and its
    // upper half near the top.
    EXPECT_EQ(picture.hueAt(1, 1) + picture.centreHue() + picture.hueAt(1, 22), "blueredgreen");

    // At 32 pixels a unit this lifts the plane by about 19 rows, which brings its blue half to row
    // 22.
    mel("setAttr backdrop.offsetY 0.6");
    EXPECT_EQ(renderViewPicture().hueAt(1, 22), "blue");
    mel("delete backdrop; setAttr cube.translateX 1");
    EXPECT_NE(finishedPicture().hueAt(1, 22), "blue");
}

} // namespace
