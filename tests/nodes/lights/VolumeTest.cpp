// The VDB volume: its import, its files, its box in the viewport and its picture.
#include "support/RenderingFixture.h"

#include <control/Drawing.h>
#include <control/RenderControl.h>
#include <control/VdbControl.h>

using namespace Vantor;
using host::control::DrawnShape;
using host::control::Viewport;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Volume : public RenderingFixture {
protected:
    void SetUp() override
    {
        RenderingFixture::SetUp();
        // From (2, -2, -1) to (6, 2, 1), with a flat grid far away that has no say in the bounds.
        engine::control::writeVdb(
            path(), {{"density", {0, 0, 0}, {40, 40, 20}, 1, 0.1, {2, -2, -1}}, {"flat", {500, 0, 0}, {510, 10, 0}}});
    }

    std::string path() const { return tempPath("project/block.vdb"); }

    static void create(const std::string& file)
    {
        mel("createNode vantorVolume -n cloud");
        setFile(file);
    }
    static void setFile(const std::string& file) { mel("setAttr -type \"string\" cloud.File \"" + file + "\""); }
    // Computes the node's output first, so the names reflect edits made just before.
    static Strings sentFiles() { return computed("cloud.outGeo").getStrings(Attr::FileName); }

    // Both viewports must agree, and in each the reported bounds, the filled box and the wireframe
    // are compared separately, since the bounds could be right while the drawing is not.
    static void expectBox(const MPoint& min, const MPoint& max)
    {
        for (const Viewport viewport : {Viewport::Legacy, Viewport::Two}) {
            const host::control::Drawing drawing = host::control::drawLocator("cloud", viewport);
            for (const MBoundingBox& box : {drawing.bounds, drawing.all(DrawnShape::Triangles).bounds(),
                                            drawing.all(DrawnShape::Lines).bounds()}) {
                EXPECT_LT(box.min().distanceTo(min), 1e-4);
                EXPECT_LT(box.max().distanceTo(max), 1e-4);
            }
        }
    }
};

TEST_F(Volume, IsImportedIntoARunningRenderWhereItsBoundsSay)
{
    // The render is already running before the volume exists, so the pictures below depend on
    // edits reaching it live.
    EXPECT_EQ(startIpr().hueAt(22, 12), "grey");
    mel("file -import \"" + path() + "\"; rename vantorVolumeShape1 cloud");
    EXPECT_EQ(melString("getAttr cloud.File"), path());
    EXPECT_EQ(melInt("getAttr -lock cloud.File"), 1);
    // Listing the grids includes the flat one, though it is left out of the box checked next.
    EXPECT_THAT(melStrings("vantor -vdb \"block.vdb\""), ElementsAre("density", "flat"));
    expectBox({2, -2, -1}, {6, 2, 1});

    // Three pixels inside the block must have the hue, and four just beyond its left, right, upper
    // and lower edges must still show the grey behind it. A block of the wrong size or place fails
    // one or the other.
    const auto expectBlock = [](const Picture& picture, const char* hue) {
        for (const unsigned x : {19, 22, 25})
            EXPECT_EQ(picture.hueAt(x, 12), hue) << x;
        for (const auto& [x, y] : {std::pair(17, 12), {27, 12}, {22, 16}, {22, 7}})
            EXPECT_EQ(picture.hueAt(x, y), "grey") << x << ", " << y;
    };
    expectBlock(finishedPicture(), "black");

    mel("createNode vantorAbsorptionMedium -n ink; vantor -tcp ink.Absorption 0 1 0;"
        "connectAttr ink.outMedium cloud.Medium");
    expectBlock(finishedPicture(), "green");
    mel("setAttr cloud.vntVdbType 1");
    expectBlock(finishedPicture(), "black");

    mel("delete cloud");
    expectBlock(finishedPicture(), "grey");

    // The scene is thrown away right after the node is made, so work the node put off until idle
    // runs when the node no longer exists and has to cope with that.
    mel("createNode vantorVolume; file -new -force");
    host::control::pumpIdle();
}

TEST_F(Volume, ABadFileGivesTheDummyCubeAndALineInTheLog)
{
    // Kept whole so that a cut copy and a copy with another ending can be written from it.
    const std::string whole = readFile(path());
    create("");
    mel("setAttr cloud.DummySize 4");
    // Without a file the box is a cube of DummySize around the origin: 4 / 2 = 2 to each side.
    expectBox({-2, -2, -2}, {2, 2, 2});
    // A file can be absent, not a VDB at all, or broken off after a third. In each case the
    // listing is empty, the dummy cube returns, the frame still renders and the log names the
    // file.
    for (const std::string& file : {tempPath("missing.vdb"), writeFile("text.vdb", "no grids in here"),
                                    writeFile("cut.vdb", whole.substr(0, whole.size() / 3))}) {
        setFile(file);
        EXPECT_THAT(melStrings("vantor -vdb \"" + file + "\""), IsEmpty());
        expectBox({-2, -2, -2}, {2, 2, 2});
        EXPECT_EQ(renderFrame().hueAt(22, 12), "grey");
        EXPECT_THAT(engine::control::takeLog(), testing::Contains(testing::HasSubstr(file)));
    }
    // An empty name is an error for the command, unlike an unreadable file, which merely gives an
    // empty list.
    melError("vantor -vdb \"\"");
    // The content is valid here, so it is the upper-case ending that makes the import fail.
    melError("file -import \"" + writeFile("upper.VDB", whole) + "\"");
}

TEST_F(Volume, ItsBoxFollowsTheUnitAndOpensTheFileOnlyAfterAChange)
{
    create("block.vdb");
    mel("setAttr cloud.ScaleUnit 3");
    // Unit 3 scales the box by a tenth: 2 to 6 becomes 0.2 to 0.6.
    expectBox({0.2, -0.2, -0.1}, {0.6, 0.2, 0.1});

    // The file is emptied behind the node's back. The width stays 0.6 - 0.2 = 0.4, which shows
    // that drawing uses the bounds read earlier.
    writeFile("project/block.vdb", "");
    EXPECT_NEAR(host::control::drawLocator("cloud", Viewport::Two).all(DrawnShape::Lines).bounds().width(), 0.4, 1e-5);

    engine::control::writeVdb(tempPath("project/puff.0012.vdb"),
                              {{"a", {0, 0, 0}, {1, 2, 3}}, {"b", {-1, 1, 1}, {0, 5, 2}}});
    setFile("puff.0001.vdb");
    // Frame 2 plus offset 10 picks puff.0012.vdb, though File names 0001. The box is the union of
    // both grids: b reaches down to -1 in X and up to 5 in Y, a up to 1 in X and 3 in Z.
    mel("setAttr cloud.su 4; setAttr cloud.ufe 1; setAttr cloud.fe 2; setAttr cloud.fo 10");
    expectBox({-1, 0, 0}, {1, 5, 3});
    // Forcing the dummy wins over a file that can be read; its size of 10 gives 5 to each side.
    mel("setAttr cloud.ForceDummySize 1");
    expectBox({-5, -5, -5}, {5, 5, 5});
}

TEST_F(Volume, SendsASequenceAndReturnsToOneFile)
{
    // No such file is written in this test: the name is sent whether or not it can be opened.
    create("puff.0001.vdb");
    const std::string plain = tempPath("project/puff.0001.vdb");
    EXPECT_THAT(sentFiles(), ElementsAre(plain));
    EXPECT_EQ(engineNode("cloud").getString(Attr::AbsorptionGrid), "density");

    // Discards the reloads counted so far, so that the check below sees those of the sequence
    // edits alone.
    engine::control::takeImageReloads();
    mel("setAttr cloud.useFrameExtension 1; setAttr cloud.frameOffset 10");
    EXPECT_THAT(sentFiles(), testing::Each(tempPath("project/puff.0011.vdb")));
    EXPECT_EQ(engine::control::takeImageReloads(), 0u) << "every edit would read the whole sequence again";
    // The dgeval sends the sequence once before it is switched off, so the node has to undo an
    // animated file name and not merely skip it.
    mel("setAttr cloud.frameOffset 0; dgeval cloud.outGeo; setAttr cloud.useFrameExtension 0");
    EXPECT_THAT(sentFiles(), ElementsAre(plain));
    EXPECT_FALSE(engineNode("cloud").isAnimated(Attr::FileName));

    mel("setAttr cloud.useFrameExtension 1");
    // With numbering still on, an empty name must stay empty and not turn into a bare frame
    // number.
    setFile("");
    EXPECT_THAT(sentFiles(), testing::Each(""));
}

} // namespace
