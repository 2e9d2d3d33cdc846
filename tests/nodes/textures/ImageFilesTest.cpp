// The names and pixels that the file-driven textures hand to the engine.
#include "support/RenderingFixture.h"

#include <control/RenderControl.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPxNode.h>
#include <maya/MSelectionList.h>
#include <vantor/ApiNode.h>

#include <array>
#include <cstring>

using namespace Vantor;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ImageFiles : public PluginFixture {
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        mel("playbackOptions -min 10 -max 12; currentTime 11; setAttr vantorSettings.framesToPreCache 5");
    }

    std::string inProject(const std::string& name) const { return tempPath("project/" + name); }

    static void setText(const std::string& plug, const std::string& text)
    {
        // The text goes between quotes as it stands, so it must hold none of its own.
        mel("setAttr -type \"string\" " + plug + " \"" + text + "\"");
    }

    /// The names that the node "a" sends, without the project's folder and with each run of equal ones given once.
    Strings names() const
    {
        Strings sent = computed("a.outTex").getStrings(Attr::FileName);
        for (std::string& name : sent) {
            // The folder's trailing slash goes with it: maps/a.png in the project becomes
            // "~maps/a.png", while a name sent without the folder stays as it is.
            if (name.starts_with(inProject("")))
                name.replace(0, inProject("").size(), "~");
        }
        // unique drops equal neighbours only, so the order of the names and the gaps between tiles
        // remain visible.
        sent.erase(std::ranges::unique(sent).begin(), sent.end());
        return sent;
    }

    static bool reloadsAfter(const std::string& edit)
    {
        // The first compute settles earlier edits and its reloads are thrown away, so what is
        // counted at the end comes from this edit alone.
        computed("a.outTex");
        engine::control::takeImageReloads();
        mel(edit);
        computed("a.outTex");
        return engine::control::takeImageReloads() > 0;
    }

    static void startSequence()
    {
        // Step tangents hold the value between keys, so the extension equals the frame number at
        // frames 10, 11 and 12.
        mel("setAttr a.useFrameExtension 1; setKeyframe -t 10 -v 10 -ott step a.fe; setKeyframe -t 11 -v 11 -ott step "
            "a.fe; setKeyframe -t 12 -v 12 a.fe");
    }
};

TEST_F(ImageFiles, ReloadOnlyWhenAskedOrChanged)
{
    for (const std::string type : {"Image", "AlphaImage", "FloatImage", "ImageTiles", "InstanceColor"}) {
        SCOPED_TRACE(type);
        mel("createNode vantor" + type + "Texture -n a");
        setText(type == "ImageTiles" ? "a.euvt[0].eutn" : "a.File", "maps/a.png");
        // InstanceColor sends the name as typed; the others get the project's folder in front.
        EXPECT_THAT(names(), ElementsAre(type == "InstanceColor" ? "maps/a.png" : "~maps/a.png"));
        EXPECT_FALSE(reloadsAfter("setAttr a.Gamma 1"));
        EXPECT_TRUE(reloadsAfter("setAttr a.ReloadFile 1"));
        // Serving the request resets the attribute, so the next edit does not reload again.
        EXPECT_EQ(melInt("getAttr a.ReloadFile"), 0);
        EXPECT_FALSE(reloadsAfter("setAttr a.Gamma 2"));
        if (type != "InstanceColor") {
            EXPECT_TRUE(reloadsAfter("setAttr a.camMapped 1"));
        }
        mel("delete a");
    }
}

TEST_F(ImageFiles, ASequenceHasANameForEachFrameUntilItIsSwitchedOff)
{
    mel("createNode vantorImageTexture -n a");
    setText("a.File", "tex.0010.png");
    startSequence();
    // The digits in the name give way to the frame number, padded to their old width: 0010 becomes
    // 0011 and 0012.
    EXPECT_THAT(names(), ElementsAre("~tex.0010.png", "~tex.0011.png", "~tex.0012.png"));
    mel("setAttr a.useFrameExtension 0");
    EXPECT_THAT(names(), ElementsAre("~tex.0010.png"));

    setText("a.File", "/maps/tex.7.png");
    mel("setAttr a.useFrameExtension 1; setAttr a.frameOffset 100");
    // The offset is added to the keyed number, 10 + 100 = 110, and a number too long for the
    // single digit of tex.7 widens the name.
    EXPECT_THAT(names(), ElementsAre("/maps/tex.110.png", "/maps/tex.111.png", "/maps/tex.112.png"));
}

TEST_F(ImageFiles, TilesKeepTheirOrderAndTheirGaps)
{
    mel("createNode vantorImageTilesTexture -n a; setAttr a.useFrameExtension 1");
    EXPECT_THAT(names(), IsEmpty());
    setText("a.euvt[7].eutn", "/b.01.png");
    setText("a.euvt[0].eutn", "a.1.png");
    // Setting just eupu brings element 3 into being without a file, and it is sent as an empty
    // name between its neighbours. The order goes by index, 0, 3, 7, and not by creation.
    mel("setAttr a.euvt[3].eupu 1; setAttr a.useFrameExtension 0");
    EXPECT_THAT(names(), ElementsAre("~a.1.png", "", "/b.01.png"));
    startSequence();
    EXPECT_THAT(names(), ElementsAre("~a.10.png", "~a.11.png", "~a.12.png", "", "/b.10.png", "/b.11.png", "/b.12.png"));
}

TEST_F(ImageFiles, HairColoursTakeTheFilesPlace)
{
    for (const std::string type : {"vantorImageTexture", "vantorAlphaImageTexture"}) {
        mel("createNode " + type + " -n a; createNode transform -n stroke; connectAttr stroke.message a.hcc");
        setText("a.File", "a.png");
        EXPECT_THAT(names(), ElementsAre(""));
        // The pixel plays the hair colours that are already in the engine. A reload with a stroke
        // connected must leave it in place; once the stroke is deleted, the file's name comes
        // back.
        const std::uint8_t pixel[] = {1, 2, 3, 4};
        engineNode("a").set(Attr::Pixels, pixel, 4, true);
        mel("setAttr a.ReloadFile 1");
        EXPECT_THAT(computed("a.outTex").getElements<std::uint8_t>(Attr::Pixels), ElementsAre(1, 2, 3, 4));
        mel("delete stroke; setAttr a.Gamma 1");
        EXPECT_THAT(names(), ElementsAre("~a.png"));
        mel("delete a");
    }
}

TEST_F(ImageFiles, TheLutSendsItsFileOnceAndKeepsARequestItCannotServe)
{
    mel("createNode vantorLut -n a; createNode vantorImager -n imager; connectAttr a.outLut imager.customLut");
    setText("a.File", "film.cube");
    EXPECT_EQ(computed("a.outLut").getString(Attr::FileName), inProject("film.cube"));
    engine::control::takeImageReloads();
    // A request costs exactly one reload, and a compute with the flag at 0 costs none.
    for (const std::size_t reload : {0, 1, 0}) {
        mel("setAttr a.ReloadFile " + std::to_string(reload) + "; dgeval a.outLut");
        EXPECT_EQ(engine::control::takeImageReloads(), reload);
    }
    setText("a.File", "");
    // With no file there is nothing to reload, so the request stays set instead of being reset.
    mel("setAttr a.ReloadFile 1");
    EXPECT_EQ(computed("a.outLut").getString(Attr::FileName), "");
    EXPECT_EQ(melInt("getAttr a.ReloadFile"), 1);
}

TEST_F(ImageFiles, AreKnownToThePathEditorAndTheArchive)
{
    EXPECT_THAT(melStrings("filePathEditor -q -listRegisteredTypes"),
                testing::IsSupersetOf({"vantorImageTexture.File", "vantorImageTilesTexture.explicitUvTileName",
                                       "vantorLut.File", "vantorOslProjection.File"}));

    for (const std::string type : {"FloatImageTexture", "InstanceColorTexture", "Lut", "OslTexture"})
        setText(melString("createNode vantor" + type) + ".File", "maps/" + type);
    mel("createNode vantorImageTilesTexture -n a");
    setText("a.euvt[0].eutn", "maps/a.0001.png");
    setText("a.euvt[2].eutn", "maps/b.1001.png");
    EXPECT_THAT(melStrings("file -q -list -shortName"), ElementsAre("FloatImageTexture", "InstanceColorTexture", "Lut",
                                                                    "OslTexture", "a.0001.png", "b.1001.png"));
    // Index 2 is the Lut in the list above; its unresolved name is the one typed, relative to the
    // project.
    EXPECT_EQ(melStrings("file -q -list -unresolvedName").at(2), "maps/Lut");

    MSelectionList list;
    MObject tiles;
    list.add("a");
    list.getDependNode(0, tiles);
    // The first pass runs without a sequence. The last line of the loop switches it on, and the
    // second pass expects the sequence mark, which the third argument asks for, on a.0001.png and
    // not on b.1001.png.
    for (const std::string mark : {"", "*"}) {
        const MStringArray files = MFnDependencyNode(tiles).userNode()->getFilesToArchive(false, false, true);
        ASSERT_EQ(files.length(), 2u);
        EXPECT_EQ(files[0].asChar(), inProject("maps/a.0001.png") + mark);
        EXPECT_EQ(files[1].asChar(), inProject("maps/b.1001.png"));
        mel("setAttr a.useFrameExtension 1");
    }
}

TEST_F(ImageFiles, AMappingCameraIsLookedUpByName)
{
    // checks is computed so that the engine has a node of that name; it still cannot serve, since
    // it is not a camera.
    mel("createNode vantorImageTexture -n a; createNode vantorChecksTexture -n checks; dgeval checks.outTex");
    setText("a.mappedCamera", "checks");
    computed("a.outTex");
    EXPECT_THAT(takeWarnings(), ElementsAre(R"(Vantor: the object with the name "checks" is not a camera shape )"
                                            R"((mapping of "a" texture))"));
    EXPECT_THAT(takeErrors(), ElementsAre(R"(Vantor: no translated "checks" camera found for mapping of "a" texture)"));

    // There is no render target before the first render.
    setText("a.mappedCamera", "perspShape");
    mel("setAttr a.camMapped 1");
    EXPECT_FALSE(computed("a.outTex").inputNode(Pin::Projection));
    mel(RenderingSteps::sceneScript());
    RenderingSteps::startIpr();
    ASSERT_TRUE(computed("a.outTex").inputNode(Pin::Projection));
    EXPECT_EQ(engineNode("a").inputNode(Pin::Projection)->type(), Type::PerspectiveProjection);
}

class Bake : public ImageFiles {
protected:
    void SetUp() override
    {
        ImageFiles::SetUp();
        // Two channels of the colour lie outside 0 to 1, which tells clamped bytes from unclamped
        // floats. The size of 0 yields an image of 128 by 128.
        mel("createNode vantorImageTexture -n a; setAttr a.bakingSize 0; createNode checker -n checker;"
            "setAttr checker.color1 1.01 0.5 -0.1; connectAttr checker.outColor a.bakingInput");
        setText("a.File", "a.png");
    }

    static std::vector<std::uint8_t> bytes() { return computed("a.outTex").getElements<std::uint8_t>(Attr::Pixels); }

    /// The checker has its first colour at the bottom left, where the last row begins.
    template <class T>
    static std::array<T, 4> bottomLeft()
    {
        std::array<T, 4> pixel{};
        const std::vector<std::uint8_t> image = bytes();
        // T must match the bakingHDR setting: a pixel takes 4 bytes as std::uint8_t and 16 as
        // float. Row 127 starts after 127 * 128 pixels, which is byte 65024 in the first case.
        EXPECT_EQ(image.size(), 128 * 128 * sizeof pixel);
        std::memcpy(&pixel, &image.at(127 * 128 * sizeof pixel), sizeof pixel);
        return pixel;
    }
};

TEST_F(Bake, ClampsBytesButNotFloatsAndSamplesOnlyAfterAChange)
{
    // 1.01 is cut to 255, 0.5 becomes 127.5 and rounds up to 128, and -0.1 is cut to 0.
    EXPECT_THAT(bottomLeft<std::uint8_t>(), ElementsAre(255, 128, 0, 255));
    EXPECT_THAT(names(), ElementsAre(""));
    EXPECT_EQ(engineNode("a").getInt2(Attr::Size), (Vec2<int>{128, 128}));
    mel("setAttr a.bakingHDR 1");
    EXPECT_THAT(bottomLeft<float>(), ElementsAre(1.01f, 0.5f, -0.1f, 1));
    mel("setAttr checker.color1G 0.25");
    EXPECT_EQ(bottomLeft<float>()[1], 0.25f);

    // If the Gamma edit sampled again, this fault would make the baking fail and the pixels
    // vanish.
    host::control::injectFault({"sampleShadingNetwork"});
    mel("setAttr a.Gamma 1");
    EXPECT_EQ(bottomLeft<float>()[1], 0.25f);
}

TEST_F(Bake, FallsBackToTheFile)
{
    const auto expectFile = [&] {
        EXPECT_THAT(bytes(), IsEmpty());
        EXPECT_THAT(names(), ElementsAre("~a.png"));
    };
    host::control::injectFault({"sampleShadingNetwork"});
    expectFile();
    host::control::injectFault({"sampleCount"});
    mel("setAttr a.bakingFilterSize 0.02");
    expectFile();
    // The edit makes the node bake again, now with no fault waiting.
    mel("setAttr a.bakingFilterSize 0.01");
    EXPECT_FALSE(bytes().empty());
    mel("disconnectAttr checker.outColor a.bakingInput");
    expectFile();
    // Being connected is not enough: the colour of lambert1 gives no baked pixels, so the file is
    // used here too.
    mel("connectAttr lambert1.outColor a.bakingInput");
    expectFile();
}

} // namespace
