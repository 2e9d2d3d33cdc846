// Renders that are waited for: single frames, sequences and batch renders.
#include "support/HeldTimes.h"
#include "support/RenderingFixture.h"

#include <control/Progress.h>
#include <control/RenderView.h>
#include <control/Ui.h>
#include <vantor/ApiRenderEngine.h>

#include <filesystem>
#include <regex>

using namespace host::control;
using namespace testing;
using Vantor::ApiRenderEngine;

namespace {

/// A red cube that is in the centre at frame 1, and 4 pixels further right with each frame.
template <class Fixture>
class MovingCube : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        this->addCube("cube", "1 0 0");
        this->mel(R"(
            setKeyframe -t 1 -v 0 -itt linear -ott linear cube.tx;
            setKeyframe -t 5 -v 8 -itt linear -ott linear cube.tx;
            setAttr -type "string" defaultRenderGlobals.imageFilePrefix img;
            setAttr defaultRenderGlobals.extensionPadding 1;
        )");
    }

    void animate(int start, int end)
    {
        this->mel("setAttr defaultRenderGlobals.animation 1; setAttr defaultRenderGlobals.startFrame " +
                  std::to_string(start) + "; setAttr defaultRenderGlobals.endFrame " + std::to_string(end));
    }

    /// The column in which the cube's face begins: 12 at frame 1, 16 at frame 2. From then on its side shows.
    static unsigned leftEdge(const Picture& picture)
    {
        unsigned x = 0;
        while (x < picture.width && picture.hueAt(x, 12) != "red")
            ++x;
        return x;
    }
    unsigned leftEdge(const std::string& file) { return leftEdge(this->readPicture(this->imagePath(file))); }

    /// The column at which the cube's face ends at `frame`, as long as it keeps moving: 20 at frame 1. Its right side
    /// never shows.
    static double rightEdgeAt(double frame) { return 20 + 4 * (frame - 1); }

    /// The columns at the right of the face that it covers for a part of the shutter only: those of the middle row
    /// whose green, which the red face has none of, lies between that of the grey behind and none.
    static std::vector<unsigned> partlyCovered(const Picture& picture)
    {
        const float behind = picture.at(picture.width - 1, 12)[1];
        std::vector<unsigned> columns;
        for (unsigned x = picture.width; x-- > 0 && picture.at(x, 12)[1] > 0.02f;) {
            if (picture.at(x, 12)[1] < behind - 0.02f)
                columns.insert(columns.begin(), x);
        }
        return columns;
    }
};

using FrameRender = MovingCube<RenderingFixture>;
using BatchRender = MovingCube<BatchRenderingFixture>;

TEST_F(FrameRender, RendersTheFrameAskedForAndEndsTheSession)
{
    startIpr();
    mel("vantor -nc shot -f 2");
    EXPECT_EQ(leftEdge(renderViewPicture()), 16u);
    EXPECT_EQ(leftEdge("img.png"), 16u);
    EXPECT_EQ(melInt("isRunningIpr"), 0);
    EXPECT_FALSE(renderView().rendering);
    EXPECT_EQ(runningComputations(), 0);

    mel("currentTime 1; vantor -nc shot -f -1");
    EXPECT_EQ(leftEdge(renderViewPicture()), 12u);
}

// A frame beyond the times that Maya holds would be clamped to the farthest one, and that rendered in its place. So the
// frame of -f is refused, and Maya refuses such a current time, in every time unit; at the limit itself and just inside
// it a frame renders.
// A negative frame of -f asks for none, and the current time renders; frame 0 is a frame. A frame that is not a number
// is refused.
TEST_F(FrameRender, RefusesAFrameBeyondTheTimesThatCanBeHeld)
{
    const auto rendered = [this] {
        Strings finished = takeInfos();
        std::erase_if(finished, [](const std::string& info) { return !info.ends_with("render is finished"); });
        return finished;
    };
    for (const auto& [unit, inside, outside, limit, past, named] : kHeldTimeEdges) {
        SCOPED_TRACE(unit);
        mel("currentUnit -t " + unit + "; currentTime 1");
        const std::string beyond = " beyond the times that can be held, \u00B1" + limit;
        // A frame that is refused is written with every digit that tells it from the limit, and with no more than give
        // it back: 1e23 is held as 99999999999999991611392.
        const std::pair<std::string, std::string> refused[] = {{outside, outside},
                                                               {past, past},
                                                               {"1e15", "1000000000000000"},
                                                               {"1e23", "1" + std::string(23, '0')},
                                                               {"1e300", "1" + std::string(300, '0')}};
        for (const auto& [typed, written] : refused) {
            melError("vantor -nc shot -f " + typed);
            EXPECT_THAT(takeErrors(),
                        ElementsAre("Vantor: frame " + written + " lies" + beyond + ", so nothing is rendered"));
            for (const std::string sign : {"", "-"}) {
                EXPECT_THAT(melError("currentTime " + sign + typed + "; vantor -nc shot"),
                            HasSubstr("Cannot set the current time to " + sign + written + ": it is" + beyond + "."));
            }
            EXPECT_THAT(rendered(), IsEmpty()) << typed;
            EXPECT_THAT(imageFiles(), IsEmpty()) << typed;
        }
        // Nor is a frame that is not a number the current time, or frame 0: it is no frame.
        for (const auto& [typed, written] : {std::pair{"(sqrt(-1))", "-nan"}, {"(abs(sqrt(-1)))", "nan"}}) {
            melError(std::string("vantor -nc shot -f ") + typed);
            EXPECT_THAT(takeErrors(), ElementsAre("Vantor: frame " + std::string(written) +
                                                  " is not a number, so nothing is rendered"));
            EXPECT_THAT(melError(std::string("currentTime ") + typed + "; vantor -nc shot"),
                        HasSubstr("Cannot set the current time to " + std::string(written) + ": it is not a number."));
            EXPECT_THAT(rendered(), IsEmpty()) << typed;
            EXPECT_THAT(imageFiles(), IsEmpty()) << typed;
        }
        mel("vantor -nc shot -f -" + outside + "; vantor -nc shot -f -1e15; vantor -nc shot -f 0; vantor -nc shot -f " +
            limit.substr(0, limit.find(' ')) + "; vantor -nc shot -f " + inside + "; currentTime -" + inside +
            "; vantor -nc shot; currentTime " + inside + "; vantor -nc shot");
        EXPECT_THAT(rendered(),
                    ElementsAre("Vantor: frame 1: render is finished", "Vantor: frame 1: render is finished",
                                "Vantor: frame 0: render is finished",
                                "Vantor: frame " + named + ": render is finished",
                                "Vantor: frame " + inside + ": render is finished",
                                "Vantor: frame -" + inside + ": render is finished",
                                "Vantor: frame " + inside + ": render is finished"));
        std::filesystem::remove_all(imagePath());
    }
}

// A frame at a fraction of the time is named and told of by it, and shows the cube where Maya has it then, also when
// the engine holds whole frames around it, and wherever the time slider's range lies. A whole frame keeps its name.
TEST_F(FrameRender, AFrameAtAFractionalTimeIsNamedAndToldOfByIt)
{
    animate(1, 5);
    mel("setAttr defaultRenderGlobals.extensionPadding 4");
    const struct {
        std::string atOneAndAHalf, atTwo;
        int framesToPreCache;
        std::string playback = "-min 1 -max 120";
    } cases[] = {{"currentTime 1.5; vantor -nc shot", "currentTime 2; vantor -nc shot", 0},
                 {"currentTime 1; vantor -nc shot -f 1.5", "vantor -nc shot -f 2", 0},
                 {"currentTime 1.5; vantor -nc shot", "currentTime 2; vantor -nc shot", 4},
                 // Both frames above the playback range, and both below it.
                 {"currentTime 1.5; vantor -nc shot", "currentTime 2; vantor -nc shot", 300, "-min 0 -max 1"},
                 {"currentTime 1; vantor -nc shot -f 1.5", "vantor -nc shot -f 2", 4, "-min 0 -max 1"},
                 {"currentTime 1.5; vantor -nc shot", "currentTime 2; vantor -nc shot", 0, "-min 3 -max 5"},
                 {"currentTime 1; vantor -nc shot -f 1.5", "vantor -nc shot -f 2", 300, "-min 3 -max 5"}};
    for (const auto& [atOneAndAHalf, atTwo, framesToPreCache, playback] : cases) {
        SCOPED_TRACE(atOneAndAHalf + ", " + std::to_string(framesToPreCache) + " frames to pre-cache, " + playback);
        std::filesystem::remove_all(imagePath());
        mel("playbackOptions " + playback + "; setAttr vantorSettings.framesToPreCache " +
            std::to_string(framesToPreCache));
        mel(atOneAndAHalf);
        mel(atTwo);
        ASSERT_THAT(imageFiles(), ElementsAre("img.0002.png", "img.01.5.png"));
        EXPECT_EQ(leftEdge("img.01.5.png"), 14u);
        EXPECT_EQ(leftEdge("img.0002.png"), 16u);
        Strings finished = takeInfos();
        std::erase_if(finished, [](const std::string& info) { return !info.ends_with("render is finished"); });
        EXPECT_THAT(finished,
                    ElementsAre("Vantor: frame 1.5: render is finished", "Vantor: frame 2: render is finished"));
    }

    // A sequence of that one frame shows the same.
    const Picture single = readPicture(imagePath("img.01.5.png"));
    std::filesystem::remove_all(imagePath());
    mel("setAttr defaultRenderGlobals.startFrame 1.5; setAttr defaultRenderGlobals.endFrame 1.5");
    mel("renderSequenceCamera shot");
    ASSERT_THAT(imageFiles(), ElementsAre("img.01.5.png"));
    EXPECT_TRUE(readPicture(imagePath("img.01.5.png")).pixels == single.pixels);
}

// The shutter opens before, around or after the frame, and the cube moves while it is open, at a fraction of a frame
// too, and up to the time slider's end and past it. Any alignment that is none of the three is "after". Rendered as a
// single frame or followed there by a live render, the cube's edge blurs over the columns that it sweeps meanwhile.
TEST_F(FrameRender, AnOpenShutterBlursTheCubeOverTheColumnsThatItsEdgeSweeps)
{
    const struct {
        int shutter, alignment;
        double opens, closes;
        int framesToPreCache = 0;
        std::string playback = "-min 1 -max 120";
    } cases[] = {
        {0, 0, 2.5, 2.5},
        {50, 0, 2.5, 3},
        {50, 1, 2, 2.5},
        {50, 2, 2.25, 2.75},
        {150, 2, 1.75, 3.25},
        {50, 3, 2.5, 3},
        // The pre-cached frames end with the range, halfway through the shutter.
        {100, 0, 2.5, 3.5, 4, "-min 1 -max 3"},
    };
    mel("setAttr kernel.MaxSamples 64");
    for (const auto& [shutter, alignment, opens, closes, framesToPreCache, playback] : cases) {
        SCOPED_TRACE("shutter " + std::to_string(shutter) + "%, alignment " + std::to_string(alignment) + ", " +
                     std::to_string(framesToPreCache) + " frames to pre-cache, " + playback);
        mel("playbackOptions " + playback + "; setAttr vantorSettings.vntShutterPercent " + std::to_string(shutter) +
            "; setAttr vantorSettings.vntMBdir " + std::to_string(alignment) +
            "; setAttr vantorSettings.framesToPreCache " + std::to_string(framesToPreCache));
        std::vector<unsigned> swept;
        for (auto x = unsigned(rightEdgeAt(opens)); x < unsigned(rightEdgeAt(closes)); ++x)
            swept.push_back(x);

        mel("currentTime 1; vantor -nc shot -f 2.5");
        EXPECT_EQ(partlyCovered(renderViewPicture()), swept) << "a single frame";
        mel("currentTime 2");
        startIpr();
        mel("currentTime 2.5");
        EXPECT_EQ(partlyCovered(finishedPicture()), swept) << "followed there";
        mel("stopIprRendering renderView");
    }
}

// Keyed as a user keys it, the cube eases in and out, so that it stands where Maya has it only at the engine's samples.
// Every whole frame of a sequence in the Render View, and a single frame, comes out as it does alone without
// pre-cached frames, whatever time the frames were loaded at: a sequence's first frame between two whole frames, or a
// time there that Maya stood at.
TEST_F(FrameRender, EveryWholeFrameComesOutAsItDoesAloneWithoutPreCachedFrames)
{
    mel("setKeyframe -t 1 -v 0 -itt auto -ott auto cube.tx; setKeyframe -t 5 -v 8 -itt auto -ott auto cube.tx;"
        "setKeyframe -t 14 -v -4 cube.tx; setAttr defaultRenderGlobals.animation 1");
    const auto moveImages = [this](const std::string& folder) {
        std::filesystem::remove_all(tempPath(folder));
        std::filesystem::rename(imagePath(), tempPath(folder));
    };
    mel("setAttr vantorSettings.framesToPreCache 0; setAttr defaultRenderGlobals.startFrame 1;"
        "setAttr defaultRenderGlobals.endFrame 12; renderSequenceCamera shot");
    moveImages("alone");

    const struct {
        int framesToPreCache;
        std::string render;
        Strings wholeFrames;
        std::string playback = "-min 1 -max 120";
    } cases[] = {
        {4, "currentTime 20; sequence 8.5 12 0.5", {"img.10.png", "img.11.png", "img.12.png", "img.9.png"}},
        {1, "currentTime 20; sequence 6.5 9 0.5", {"img.7.png", "img.8.png", "img.9.png"}},
        {3, "currentTime 2; sequence 6.25 8 0.25", {"img.7.png", "img.8.png"}},
        {300, "currentTime 20; sequence 1.5 4 0.5", {"img.2.png", "img.3.png", "img.4.png"}, "-min 2 -max 10"},
        {4, "currentTime 20; sequence 0.5 3 0.5", {"img.1.png", "img.2.png", "img.3.png"}, "-min 1.5 -max 9.5"},
        {4, "currentTime 3.5; currentTime 4; vantor -nc shot", {"img.4.png"}},
        {4, "currentTime 3.5; vantor -nc shot -f 5", {"img.5.png"}},
    };
    for (const auto& [framesToPreCache, render, wholeFrames, playback] : cases) {
        SCOPED_TRACE(render + ", " + std::to_string(framesToPreCache) + " frames to pre-cache, " + playback);
        const std::string script =
            std::regex_replace(render, std::regex("sequence (\\S+) (\\S+) (\\S+)"),
                               "setAttr defaultRenderGlobals.startFrame $1; setAttr defaultRenderGlobals.endFrame $2;"
                               "setAttr defaultRenderGlobals.byFrameStep $3; renderSequenceCamera shot");
        mel("playbackOptions " + playback + "; setAttr vantorSettings.framesToPreCache " +
            std::to_string(framesToPreCache) + ";" + script);
        Strings whole = imageFiles();
        std::erase_if(whole,
                      [](const std::string& file) { return !std::regex_match(file, std::regex(R"(img\.\d+\.png)")); });
        EXPECT_EQ(whole, wholeFrames);
        for (const std::string& file : whole)
            EXPECT_TRUE(readFile(imagePath(file)) == readFile(tempPath("alone/" + file))) << file;
        moveImages("loaded");
        mel("setAttr defaultRenderGlobals.byFrameStep 1");
    }
}

TEST_F(FrameRender, ASequenceGoesToTheRenderViewAndToFiles)
{
    animate(1, 2);
    mel("renderSequenceCamera shot");
    ASSERT_THAT(imageFiles(), ElementsAre("img.1.png", "img.2.png"));
    EXPECT_EQ(leftEdge("img.1.png"), 12u);
    EXPECT_EQ(leftEdge("img.2.png"), 16u);
    EXPECT_EQ(leftEdge(renderViewPicture()), 16u);
}

// Outside a batch render a movie is written as PNG files, and a pass follows the scene's name in them as with any other
// extension, that of the movie or the user's own. A scene may be called as the formats are.
TEST_F(FrameRender, PicturesThatStandInForAMovieNameAPassAfterTheScene)
{
    mel(R"(
        createNode vantorPasses -name passes;
        setAttr passes.PDiffuse 1;
        connectAttr passes.outPasses vantorSettings.Passes;
        setAttr -type "string" defaultRenderGlobals.imageFilePrefix "";
        setAttr defaultRenderGlobals.extensionPadding 4;
    )");
    const struct {
        std::string scene, globals;
        Strings files;
    } cases[] = {
        {"shot", "periodInExt 0", {"shot0003.png", "shot_Diffuse0003.png"}},
        {"shot", "periodInExt 1", {"shot.0003.png", "shot_Diffuse.0003.png"}},
        {"shot", "periodInExt 2", {"shot_0003.png", "shot_Diffuse_0003.png"}},
        {"shot", "putFrameBeforeExt 0", {"shot.avi.0003", "shot_Diffuse.avi.0003"}},
        {"shot", "animation 0", {"shot.png", "shot_Diffuse.png"}},
        {"png", "periodInExt 1", {"png.0003.png", "png_Diffuse.0003.png"}},
        {"avi", "periodInExt 0", {"avi0003.png", "avi_Diffuse0003.png"}},
        {"shot",
         "outFormatControl 0; setAttr defaultRenderGlobals.periodInExt 0",
         {"shot0003.png", "shot_Diffuse0003.png"}},
        {"shot", "outFormatControl 1; setAttr defaultRenderGlobals.periodInExt 0", {"shot0003", "shot_Diffuse0003"}},
        // PNG files that the user gave the movie's extension, and Targa files that keep it.
        {"png", "imageFormat 32", {"png.0003.png", "png_Diffuse.0003.png"}},
        {"shot",
         "imageFormat 19; setAttr defaultRenderGlobals.periodInExt 0",
         {"shot0003.avi", "shot_Diffuse0003.avi"}},
    };
    for (const auto& [scene, globals, files] : cases) {
        SCOPED_TRACE(scene + ": " + globals);
        std::filesystem::remove_all(imagePath());
        mel("file -rename \"" + tempPath("project/scenes/" + scene + ".ma") + "\";" +
            "setAttr defaultRenderGlobals.animation 1; setAttr defaultRenderGlobals.putFrameBeforeExt 1;"
            "setAttr defaultRenderGlobals.periodInExt 1; setAttr defaultRenderGlobals.imageFormat 23;"
            "setAttr defaultRenderGlobals.outFormatControl 2;"
            "setAttr -type \"string\" defaultRenderGlobals.outFormatExt \"avi\";"
            "setAttr defaultRenderGlobals." +
            globals);
        mel("currentTime 3; renderWindowRenderCamera render renderView shot");
        EXPECT_EQ(imageFiles(), files);
    }
}

// A render of the Render View stops where an image would take the place of the scene, says so, and fails; the scene
// stays as it was. Outside a batch render a scene "shot__4711" is the user's own, and another file "shot" is written
// over as ever.
TEST_F(FrameRender, NeverWritesAnImageOverTheSceneItRenders)
{
    mel("setAttr defaultRenderGlobals.outFormatControl 2;"
        "setAttr -type \"string\" defaultRenderGlobals.outFormatExt \"ma\";");
    const struct {
        std::string scene, mel, command, refused; // the file told of, in the project; none where it is written
    } cases[] = {
        {"shot", "setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix \"../<Scene>\"", "vantor -nc shotShape",
         "images/../shot.ma"},
        {"shot", "workspace -fr \"images\" \".\"", "renderWindowRenderCamera render renderView shot", "./shot.ma"},
        {"shot__4711", "setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix \"../<Scene>\"",
         "vantor -nc shot", "images/../shot__4711.ma"},
        {"shot__4711", "setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix \"../shot\"", "vantor -nc shot",
         ""},
    };
    for (const auto& [scene, script, command, refused] : cases) {
        SCOPED_TRACE(scene + ": " + script + "; " + command);
        mel("workspace -fr \"images\" \"images\"; setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix \"\"; " +
            script + "; file -rename \"" + tempPath("project/" + scene + ".ma") + "\"; file -save");
        const std::string saved = readFile(tempPath("project/" + scene + ".ma"));
        if (refused.empty()) {
            mel(command);
            EXPECT_EQ(readPicture(tempPath("project/shot.ma")).width, 32u);
        } else {
            melError(command);
            EXPECT_THAT(takeErrors(), Contains("Vantor: Error writing image \"" + tempPath("project/" + refused) +
                                               "\": it is the scene being rendered"));
        }
        EXPECT_EQ(readFile(tempPath("project/" + scene + ".ma")), saved);
        EXPECT_FALSE(renderView().rendering);
        EXPECT_THAT(imageFiles(), IsEmpty());
    }
}

TEST_F(FrameRender, FramesAndSequencesGoWhereTheNameOfTheProjectLeads)
{
    setVariable("VANTOR_SHOT", "/seq");
    std::filesystem::create_directory(tempPath("proj$VANTOR_SHOT"));
    mel("workspace -openWorkspace \"" + tempPath("proj$VANTOR_SHOT") + "\"");
    renderFrame();
    animate(1, 2);
    mel("renderSequenceCamera shot");
    EXPECT_THAT(filesBelow(tempPath("proj/seq/images")), ElementsAre("img.1.png", "img.2.png", "img.png"));
    EXPECT_TRUE(std::filesystem::is_empty(tempPath("proj$VANTOR_SHOT")));
}

// A render to files empties the backup folder of its files, but never of the scene it renders, however the folder leads
// to it; it says so once. Its folders stay, and so does a link, which is no file of its own. Outside a batch render a
// scene "shot__4711" is the user's own, and another file "shot" beside it goes as any other. A live render leaves the
// folder alone.
TEST_F(FrameRender, EmptiesTheBackupFolderOfFilesButNeverOfTheScene)
{
    const struct {
        std::string scene, images; // in the project; the scene is saved there, then opened as a user types its name
        Strings kept;              // what stays in the backup folder besides its folder "kept"
        Strings told;              // the files of the scene told of, there
        std::string link = "", linked = ""; // a link made in the project before the render, and where it leads
        bool isHardLink = false;
        std::string render = "vantor -nc shotShape";
    } cases[] = {
        {"scenes/shot.ma", "images", {}, {}},
        {"images/render_backups/shot.ma", "images", {"shot.ma"}, {"shot.ma"}},
        {"render_backups/shot.ma", ".", {"shot.ma"}, {"shot.ma"}},
        {.scene = "images/render_backups/shot.ma",
         .images = "images",
         .kept = {"shot.ma"},
         .told = {"shot.ma"},
         .render = "renderSequenceCamera shot"},
        {"scenes/shot.ma", "images", {"shot.ma"}, {"shot.ma"}, "images/render_backups", "../scenes"},
        {"scenes/shot.ma", "images", {"shot.ma"}, {}, "images/render_backups/shot.ma", "../../scenes/shot.ma"},
        {"scenes/shot.ma", "images", {"shot.ma"}, {"shot.ma"}, "images/render_backups/shot.ma", "scenes/shot.ma", true},
        {"images/render_backups/shot__4711.ma",
         "images",
         {"shot__4711.ma"},
         {"shot__4711.ma"},
         "images/render_backups/shot.ma"},
    };
    animate(1, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene + " with images in " + c.images + ", " + c.render + ", " + (c.isHardLink ? "hard " : "") +
                     "link " + c.link);
        for (const char* folder : {"images", "render_backups", "scenes"})
            std::filesystem::remove_all(tempPath("project/") + folder);
        const std::string scene = writeFile("project/" + c.scene, "");
        mel("workspace -fr \"images\" \"" + c.images + "\"; file -rename \"" + scene + "\"; file -save");
        const std::string saved = readFile(scene);
        const std::string link = tempPath("project/" + c.link);
        std::filesystem::create_directories(std::filesystem::path(link).parent_path());
        if (c.isHardLink)
            std::filesystem::create_hard_link(tempPath("project/" + c.linked), link);
        else if (!c.linked.empty())
            std::filesystem::create_symlink(c.linked, link);
        else if (!c.link.empty())
            writeFile("project/" + c.link, "another scene");
        const std::string backups = tempPath("project/" + c.images + "/render_backups");
        writeFile("project/" + c.images + "/render_backups/old.png", "");
        writeFile("project/" + c.images + "/render_backups/kept/old.png", "");
        mel("file -force -open \"" + c.scene + "\"");
        mel("startIprRendering renderView shot; stopIprRendering renderView");
        EXPECT_TRUE(std::filesystem::exists(backups + "/old.png"));

        mel(c.render);
        Strings left;
        for (const auto& entry : std::filesystem::directory_iterator(backups))
            left.push_back(entry.path().filename());
        std::ranges::sort(left);
        Strings kept = c.kept;
        kept.push_back("kept");
        std::ranges::sort(kept);
        EXPECT_EQ(left, kept);
        EXPECT_THAT(filesBelow(backups + "/kept"), ElementsAre("old.png"));
        EXPECT_TRUE(readFile(scene) == saved);
        Strings told;
        for (const std::string& file : c.told)
            told.push_back("Vantor: the scene \"" + backups + "/" + file + "\" lies in the backup folder and is kept");
        Strings warnings = takeWarnings();
        std::erase_if(warnings, [](const std::string& warning) { return !warning.starts_with("Vantor: the scene "); });
        EXPECT_EQ(warnings, told);
    }
}

TEST_F(FrameRender, TheFormatDecidesHowTheEngineTonemaps)
{
    using namespace Vantor::Tonemap;
    const struct {
        int format, pixelResolution, tonemapMode;
        Vantor::TonemapType expected;
    } cases[] = {{32, 2, 1, Ldr},      {32, 1, 0, Hdr}, {32, 0, 2, HdrAces}, {40, 2, 0, HdrLinear}, {40, 0, 1, Hdr},
                 {4, 2, 0, HdrLinear}, {8, 0, 1, Ldr},  {23, 1, 0, Hdr},     {22, 1, 0, Hdr}};
    for (const auto& [format, pixelResolution, tonemapMode, expected] : cases) {
        mel("setAttr defaultRenderGlobals.imageFormat " + std::to_string(format) +
            "; setAttr vantorSettings.ExrResolution " + std::to_string(pixelResolution) +
            "; setAttr vantorSettings.Tonemapped " + std::to_string(tonemapMode));
        mel("startIprRendering renderView shot; stopIprRendering renderView");
        EXPECT_EQ(ApiRenderEngine::asyncTonemapType(), expected) << format << " " << pixelResolution;
    }
}

TEST_F(FrameRender, AFailedStartLeavesNoSession)
{
    mel("modelEditor -edit -rendererOverrideName VantorRender modelPanel1");
    engine::control::setFailures({.nodeCreation = {Vantor::Type::RenderTarget}});
    melError("vantor -nc shot");
    EXPECT_THAT(takeErrors(), Contains("Vantor: Error getting render target"));
    EXPECT_THAT(takeViewRefreshes(), ElementsAre("modelPanel1"));

    engine::control::setFailures({});
    injectFault({.call = "MRenderView::startRender"});
    melError("startIprRendering renderView shot");
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: Error occured in startRender()."));
    EXPECT_EQ(melInt("isRunningIpr"), 0);
    EXPECT_EQ(leftEdge(renderFrame()), 12u);
}

TEST_F(FrameRender, AnInterruptIsNoFailure)
{
    mel("setAttr kernel.MaxSamples 100000");
    requestInterrupt(40); // more than the translation asks
    renderFrame();
    EXPECT_THAT(imageFiles(), IsEmpty());
    EXPECT_FALSE(renderView().rendering);
    EXPECT_EQ(runningComputations(), 0);
}

TEST_F(BatchRender, ARangeThatEndsBeforeItStartsRendersNothingAndSaysSo)
{
    animate(3, 2);
    EXPECT_EQ(renderBatch(), (Progress{{"", 0}}));
    EXPECT_THAT(takeWarnings(),
                Contains("Vantor: the start frame 3 lies after the end frame 2, so no frame is rendered"));

    mel("setAttr defaultRenderGlobals.startFrame 0.00001; setAttr defaultRenderGlobals.endFrame -0.00001");
    EXPECT_EQ(renderBatch(), (Progress{{"", 0}}));
    EXPECT_THAT(takeWarnings(), Contains("Vantor: the start frame 0.00001003401361 lies after the end frame "
                                         "-0.00001003401361, so no frame is rendered"));

    // In the unit of the scene.
    mel("currentUnit -t pal; setAttr defaultRenderGlobals.startFrame 5; setAttr defaultRenderGlobals.endFrame 3");
    EXPECT_EQ(renderBatch(), (Progress{{"", 0}}));
    EXPECT_THAT(takeWarnings(),
                Contains("Vantor: the start frame 5 lies after the end frame 3, so no frame is rendered"));
}

// It never gets on, or its frames can't be named apart. The user hears so before the first frame. A step too large for
// the float that Maya keeps it in is an infinite one.
TEST_F(BatchRender, AStepThatCannotBeTakenCountsAsOneAndIsToldOf)
{
    animate(1, 3);
    const std::pair<std::string, std::string> steps[] = {
        {"0", "0"}, {"-1", "-1"}, {"1e-12", "0.000000000001"}, {"1e39", "inf"}};
    for (const auto& [step, told] : steps) {
        mel("setAttr defaultRenderGlobals.byFrameStep " + step);
        EXPECT_EQ(renderBatch(), (Progress{{"", 0}, {"img.1.png", 33}, {"img.2.png", 67}, {"img.3.png", 100}}));
        EXPECT_THAT(takeWarnings(), Contains(AllOf(StartsWith("Vantor: a frame step of " + told + " "),
                                                   EndsWith("rendered with a step of 1")))
                                        .Times(1));
    }
    // One frame takes no step.
    animate(2, 2);
    mel("setAttr defaultRenderGlobals.byFrameStep 0");
    EXPECT_EQ(renderBatch(), (Progress{{"", 0}, {"img.2.png", 100}}));
    EXPECT_THAT(takeWarnings(), Each(Not(HasSubstr("step"))));

    animate(1, 3);
    mel("setAttr defaultRenderGlobals.byFrameStep 2");
    EXPECT_EQ(renderBatch(), (Progress{{"", 0}, {"img.1.png", 50}, {"img.3.png", 100}}));
}

TEST_F(BatchRender, EachCameraHasItsOwnViewAndOverrides)
{
    // The later camera renders first.
    mel(R"(
        duplicate -name aside shot;
        setAttr aside.translateX -2;
        createNode vantorPasses -name passes;
        setAttr passes.PEnvEn 1;
        setAttr -type "string" passes.pchname_env sky;
        connectAttr passes.outPasses aside.vntPasses;
    )");
    renderBatch();
    ASSERT_THAT(imageFiles(), UnorderedElementsAre("aside/img.png", ContainsRegex("aside/.*sky"), "shot/img.png"));
    EXPECT_EQ(leftEdge("aside/img.png"), 16u);
    EXPECT_EQ(leftEdge("shot/img.png"), 12u);
}

TEST_F(BatchRender, StoppingBetweenLayersGivesTheActiveLayerBack)
{
    mel(R"(
        createNode vantorRenderLayer -name layers;
        setAttr layers.LayerId 7;
        setAttr -type "string" layers.BatchLayers "1,2,3";
        connectAttr layers.outLayer vantorSettings.RenderLayer;
    )");
    listenToRenderProgress([](const std::string& file, int) {
        if (!file.empty())
            requestInterrupt();
    });
    mel("vantor -cmd \"\"");
    EXPECT_THAT(imageFiles(), ElementsAre("layer_1/img.png"));
    EXPECT_EQ(engineNode("layers").getPinInt(Vantor::Pin::LayerId), 7);
}

TEST_F(BatchRender, AFileThatCannotBeWrittenFailsTheCommandOnce)
{
    writeFile("project/images/img.png/in-the-way", "");
    melError("vantor -cmd \"\"");
    EXPECT_THAT(takeErrors(), Not(IsEmpty()));
    mel("setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix other");
    EXPECT_EQ(renderBatch(), (Progress{{"", 0}, {"other.png", 100}}));
}

// A batch render may render a copy "shot__4711" of the user's scene, and names the images "shot", as the user's own
// file beside it is called. That file stays as it was, and so does the copy.
TEST_F(BatchRender, NeverWritesAnImageOverTheUsersSceneWhileItRendersACopy)
{
    writeFile("project/shot.ma", "the user's scene");
    mel("setAttr defaultRenderGlobals.outFormatControl 2;"
        "setAttr -type \"string\" defaultRenderGlobals.outFormatExt \"ma\";"
        "setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix \"../<Scene>\";"
        "file -rename \"" +
        tempPath("project/shot__4711.ma") + "\"; file -save");
    const std::string copy = readFile(tempPath("project/shot__4711.ma"));
    melError("vantor -cmd \"\"");
    EXPECT_THAT(takeErrors(), Contains("Vantor: Error writing image \"" + tempPath("project/images/../shot.ma") +
                                       "\": it is the scene being rendered"));
    EXPECT_EQ(readFile(tempPath("project/shot.ma")), "the user's scene");
    EXPECT_EQ(readFile(tempPath("project/shot__4711.ma")), copy);
    EXPECT_THAT(imageFiles(), IsEmpty());
}

TEST_F(BatchRender, WhenVerboseTellsHowLongTheTranslationTook)
{
    mel("setAttr vantorSettings.Verbose 1; currentTime 2");
    renderBatch();
    EXPECT_THAT(takePrinted(), ContainsRegex("\nVantor: frame 2: scene translated in [0-9]+:[0-9]{3} sec.\n"));
}

} // namespace
