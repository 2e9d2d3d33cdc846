// MImage, the Render View and the names of rendered images.
#include "support/HostFixture.h"

#include <control/RenderView.h>
#include <gmock/gmock.h>
#include <maya/MImage.h>
#include <maya/MRenderView.h>

using namespace testing;
using host::control::renderView;

namespace {

using Images = HostFixture;

// Lists the red channel in storage order, from the bottom row up. It steps by the image's bytes
// per pixel.
std::vector<int> reds(const MImage& image)
{
    unsigned width = 0, height = 0;
    image.getSize(width, height);
    std::vector<int> values;
    for (unsigned i = 0; i < width * height; ++i)
        values.push_back(image.pixels()[i * image.depth()]);
    return values;
}

TEST_F(Images, AnImageIsReadBottomRowFirstAndCanBeFlippedAndResized)
{
    const std::string file = writeFile("grey.pgm", "P2 4 2 255\n0 0 200 200\n40 40 80 80\n");
    MImage image;
    ASSERT_TRUE(image.readFromFile(file.c_str(), MImage::kUnknown));
    // The last row of the file comes first in memory, and grey is spread over three channels with
    // an opaque alpha added.
    EXPECT_THAT(std::vector(image.pixels(), image.pixels() + 4), ElementsAre(40, 40, 40, 255));
    EXPECT_FALSE(image.readFromFile(tempPath("missing.png").c_str()));

    image.verticalFlip();
    EXPECT_THAT(reds(image), ElementsAre(0, 0, 200, 200, 40, 40, 80, 80));
    // Without keeping the aspect ratio, each row shrinks to its mean: (0 + 0 + 200 + 200) / 4 =
    // 100 and (40 + 40 + 80 + 80) / 4 = 60.
    image.resize(1, 2, false);
    EXPECT_THAT(reds(image), ElementsAre(100, 60));
    // The ratio is kept by default, so the 1 x 2 image fits into 10 x 4 as 2 x 4. The middle rows
    // are blended, 100 - 40 / 4 = 90 and 60 + 40 / 4 = 70.
    image.resize(10, 4);
    EXPECT_THAT(reds(image), ElementsAre(100, 100, 90, 90, 70, 70, 60, 60));

    image.convertPixelFormat(MImage::kFloat, 0.01);
    EXPECT_EQ(image.floatPixels()[0], 1);
    // Values are scaled, then offset, then clamped: 1 gives 350 and ends at 255, 0.9 gives 250,
    // 0.7 gives 50, and 0.6 gives -50 and ends at 0.
    image.convertPixelFormat(MImage::kByte, 1000, -650);
    EXPECT_THAT(reds(image), ElementsAre(255, 255, 250, 250, 50, 50, 0, 0));
}

TEST_F(Images, TheRenderViewShowsWhatWasRefreshedAndWritesIt)
{
    RV_PIXEL pixels[] = {{255, 0, 0, 255}, {51, 0, 0, 255}};
    // Pixels are refused before a render has started, and below also when the region reaches row 2
    // of an image whose rows are 0 and 1.
    EXPECT_FALSE(MRenderView::updatePixels(1, 1, 0, 1, pixels));
    ASSERT_TRUE(MRenderView::startRender(2, 2));
    EXPECT_FALSE(MRenderView::updatePixels(1, 1, 1, 2, pixels));
    ASSERT_TRUE(MRenderView::updatePixels(1, 1, 0, 1, pixels));
    // An update alone isn't visible; the view takes the pixels over at the refresh.
    EXPECT_EQ(renderView().pixel(1, 0)[0], 0);
    MRenderView::refresh(0, 1, 0, 1);

    mel("renderWindowEditor -e -caption \"done\" -writeImage \"" + tempPath("view.png") + "\" renderView");
    MImage image;
    ASSERT_TRUE(image.readFromFile(tempPath("view.png").c_str()));
    // Only column 1 was written, so each row starts with a 0, the bottom row first.
    EXPECT_THAT(reds(image), ElementsAre(0, 255, 0, 51));
    EXPECT_EQ(renderView().caption, "done");
    EXPECT_THAT(melError("renderWindowEditor -e -writeImage \"/no/such/view.png\" renderView"), HasSubstr("Could not"));
}

TEST_F(Images, TheMarqueeIsTheRenderRegion)
{
    const auto region = [] {
        unsigned left, right, bottom, top;
        return MRenderView::getRenderRegion(left, right, bottom, top) ? std::vector{left, right, bottom, top}
                                                                      : std::vector<unsigned>();
    };
    EXPECT_THAT(region(), IsEmpty());
    MRenderView::startRender(200, 100);
    mel("renderWindowEditor -e -marquee 0.35 0.055 0.105 0.55 renderView");
    // The marquee is given as top, left, bottom, right, all as shares of the width. Times 200 and
    // less one, they give 69, 10, 20 and 109, which the region lists as left, right, bottom, top.
    EXPECT_THAT(region(), ElementsAre(10, 109, 20, 69));
    EXPECT_EQ(melInt("renderWindowEditor -q -marquee renderView"), 1);
    MRenderView::endRender();
    // Ending the render drops the marquee, so the region is the whole image again.
    EXPECT_THAT(region(), ElementsAre(0, 199, 0, 99));
    EXPECT_EQ(melInt("renderWindowEditor -q -marquee renderView"), 0);
}

TEST_F(Images, RenderedFilesAreNamedByTheRenderGlobals)
{
    const std::string set = "setAttr defaultRenderGlobals.";
    const std::pair<std::string, std::string> edits[] = {
        {"file -rename \"take.ma\"", "take.iff"},
        {set + "animation 1;" + set + "imageFormat 32", "take.07.png"},
        {"setAttr sideShape.renderable 1", "persp/take.07.png"},
        {"createRenderLayer -empty -name extra", "masterLayer/persp/take.07.png"},
        {set + "imageFilePrefix -type \"string\" \"<RenderLayer>/%s_<Camera>\"", "masterLayer/take_persp.07.png"},
        {set + "imageFilePrefix -type \"string\" \"/farm/%l\"", "/farm/persp/masterLayer.07.png"},
        {set + "periodInExt 2;" + set + "imfPluginKey -type \"string\" \"exr\"", "/farm/persp/masterLayer_07.exr"},
        {set + "putFrameBeforeExt 0", "/farm/persp/masterLayer.exr.07"},
    };
    // The edits add up, each name depending on those before it. A second renderable camera or
    // layer adds a folder, unless the prefix already names it: "/farm/%l" names the layer alone,
    // so the camera still gets a folder in front of the last part.
    for (const auto& [edit, name] : edits) {
        mel(edit);
        EXPECT_THAT(melStrings("renderSettings -camera perspShape -gin \"07\""), ElementsAre(name));
    }

    // A new scene brings back the default settings, with frames 1 to 10, padded here to three
    // digits.
    mel("file -force -new;" + set + "animation 1;" + set + "extensionPadding 3");
    const std::string images = tempPath("project/images/");
    EXPECT_THAT(melStrings("renderSettings -fullPath -firstImageName -lastImageName"),
                ElementsAre(images + "untitled.001.iff", images + "untitled.010.iff"));
}

} // namespace
