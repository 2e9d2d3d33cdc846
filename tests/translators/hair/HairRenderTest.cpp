// Hair and fluids in rendered pictures.
#include "support/HairScript.h"
#include "support/RenderingFixture.h"

using namespace HairScript;
using testing::ElementsAre;

namespace {

using HairRender = RenderingFixture;

// Adds a hair source to the rendering fixture, so that one test body runs unchanged for strokes,
// Ornatrix and XGen.
class AnyHairRender : public RenderingFixture, public testing::WithParamInterface<Source> {};

/// At x = -5, 0 and 5.
std::vector<std::string> huesAcross(const Picture& picture)
{
    // Eight pixels in the picture stand for five scene units, all read from the same row.
    return {picture.hueAt(8, 12), picture.hueAt(16, 12), picture.hueAt(24, 12)};
}

TEST_P(AnyHairRender, FollowsEdits)
{
    const Source& source = GetParam();
    mel("createNode vantorDiffuseMaterial -n dye; vantor -tcp dye.Diffuse 1 0 0;" + source.create() +
        source.posts({-5}) + source.assign("dye"));
    EXPECT_THAT(huesAcross(startIpr()), ElementsAre("red", "grey", "grey"));
    mel(source.posts({-5, 0}));
    EXPECT_THAT(huesAcross(finishedPicture()), ElementsAre("red", "red", "grey"));
    // The move and the new colour are edited together: the posts at -5 and 0 now stand at 0 and 5,
    // so the left column falls back to the grey background.
    mel("setAttr head.translateX 5; vantor -tcp dye.Diffuse 0 0 1");
    EXPECT_THAT(huesAcross(finishedPicture()), ElementsAre("grey", "blue", "blue"));
    mel("delete hair");
    EXPECT_THAT(huesAcross(finishedPicture()), ElementsAre("grey", "grey", "grey"));
}

// The printed source becomes the test's name, so it has to print as letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, AnyHairRender, testing::Values(kStroke, kOrnatrix, kXgen),
                         testing::PrintToStringParamName());

TEST_F(HairRender, EachStrokeLineShowsItsOwnColor)
{
    // A post has two points, so the six colours are two for each of the three strokes. The texture
    // that feeds the material takes them from the transform that carries the stroke.
    mel(kStroke.create() + kStroke.posts({-5, 0, 5}) +
        setArray("hair.lineColors", "vectorArray", "1 0 0 1 0 0 0 1 0 0 1 0 0 0 1 0 0 1") +
        "createNode vantorDiffuseMaterial -n paint; createNode vantorImageTexture -n colors;"
        "connectAttr colors.outTex paint.Diffuse; connectAttr head.hairColorConnect colors.hairColorConnect;" +
        kStroke.assign("paint"));
    EXPECT_THAT(huesAcross(startIpr()), ElementsAre("red", "green", "blue"));
    // One colour is enough for the three strokes.
    mel(setArray("hair.lineColors", "vectorArray", "0 1 0"));
    EXPECT_THAT(huesAcross(finishedPicture()), ElementsAre("green", "green", "green"));
}

TEST_F(HairRender, PluginsThatWereLoadedFirstAreFoundAndOrnatrixIsToldOfTheRender)
{
    // The order is the point here: the hair plug-ins are there before ours, so ours has to find
    // them while it loads instead of being told of them later.
    unloadPlugin();
    restartHost();
    mel("loadPlugin Ornatrix; loadPlugin xgenToolkit");
    loadPlugin();
    EXPECT_TRUE(melInt("attributeQuery -type xgmSplineDescription -exists vntSamplesPerSegment"));

    // A declaration alone has no result in MEL; the added expression returns the variable's value.
    const auto isRendering = [] { return melInt("global int $gOxIsRendering; $gOxIsRendering + 0"); };
    mel(sceneScript());
    startIpr();
    EXPECT_TRUE(isRendering());
    mel("file -f -new");
    EXPECT_FALSE(isRendering());
}

TEST_F(HairRender, AFluidFollowsEdits)
{
    // Three voxels across a width of 15 are 5 wide each, so their centres lie at -5, 0 and 5, the
    // places that huesAcross reads. Only the left one is dense, and the middle hue is left open.
    mel("createNode fluidShape -n smoke; setAttr smoke.resolution 3 1 1; setAttr smoke.dimensions 15 9 1;"
        "setAttr smoke.dropoffShape 0; createNode vantorAbsorptionMedium -n ink; vantor -tcp ink.Absorption 1 0 0;"
        "setAttr ink.Scale 200; connectAttr ink.outMedium smoke.vntMedium;" +
        setArray("smoke.densityGrid", "doubleArray", "1 0 0"));
    EXPECT_THAT(huesAcross(startIpr()), ElementsAre("red", testing::_, "grey"));
    mel(setArray("smoke.densityGrid", "doubleArray", "0 0 1"));
    EXPECT_THAT(huesAcross(finishedPicture()), ElementsAre("grey", testing::_, "red"));
    // Only the medium changes here; the density stays in the right voxel.
    mel("vantor -tcp ink.Absorption 0 0 1");
    EXPECT_EQ(huesAcross(finishedPicture())[2], "blue");
}

using HairExamples = BatchRenderingFixture;

TEST_F(HairExamples, EachObjectHasItsColor)
{
    // The small size and few samples keep the render short. The width of 96 must stay in step with
    // the thirds counted below.
    const auto render = [this](const std::string& name) {
        mel("file -f -o \"" TEST_SOURCE_FOLDER "/../examples/" + name +
            ".ma\"; setAttr kernel.MaxSamples 4;"
            "setAttr defaultResolution.width 96; setAttr defaultResolution.height 40");
        renderBatch();
        return readPicture(imagePath(name + ".png"));
    };
    // Counts the pixels of one hue in a third of the picture, without its first twelve rows. Third
    // 1, for example, covers columns 32 to 63.
    const auto pixelsInThird = [](const Picture& picture, unsigned third, const char* hue) {
        int count = 0;
        for (unsigned y = 12; y < picture.height; ++y) {
            for (unsigned x = third * 32; x < (third + 1) * 32; ++x)
                count += picture.hueAt(x, y) == hue;
        }
        return count;
    };

    const Picture hair = render("hair");
    EXPECT_GT(pixelsInThird(hair, 0, "green"), 10);
    EXPECT_GT(pixelsInThird(hair, 1, "red"), 10);
    EXPECT_GT(pixelsInThird(hair, 2, "blue"), 3);
    const Picture fluids = render("fluids");
    EXPECT_GT(pixelsInThird(fluids, 1, "red"), 50);
    EXPECT_GT(pixelsInThird(fluids, 2, "blue"), 50);
    EXPECT_THAT(takeWarnings(), testing::IsEmpty());
}

} // namespace
