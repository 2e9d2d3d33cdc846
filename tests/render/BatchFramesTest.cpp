// What a batch render leaves on disk, and what it tells on the way.
#include "support/InstancerScript.h"
#include "support/RenderingFixture.h"

#include <cmath>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <sstream>

using namespace testing;

namespace {

class BatchFrames : public BatchRenderingFixture {
protected:
    void SetUp() override
    {
        BatchRenderingFixture::SetUp();
        mel("file -rename \"take.ma\"");
        addCube("red", "1 0 0", -5);
        addCube("green", "0 1 0", 5);
    }

    static void setFrames(double first, double last, double step = 1)
    {
        std::ostringstream script;
        script << std::setprecision(15)
               << "setAttr defaultRenderGlobals.animation 1; setAttr defaultRenderGlobals.extensionPadding 2;"
               << "setAttr defaultRenderGlobals.startFrame " << first << ";"
               << "setAttr defaultRenderGlobals.endFrame " << last << ";"
               << "setAttr defaultRenderGlobals.byFrameStep " << step;
        mel(script.str());
    }

    /// The red cube alone, keyed to move from x = -2 at frame 1 to x = 2 at frame 2 at an even pace.
    static void addMoveOverOneFrame()
    {
        mel("delete green; setKeyframe -time 1 -value -2 -itt linear -ott linear red.translateX;"
            "setKeyframe -time 2 -value 2 -itt linear -ott linear red.translateX");
    }

    /// Where the red cube stands across. While it stays within 2 of the middle only its front face shows, at 2 pixels
    /// a unit, so the middle of its red run along the middle row tells its place to a quarter of a unit.
    double placeOfRed(const std::string& file) const
    {
        const Picture picture = readPicture(imagePath(file));
        std::vector<unsigned> red;
        for (unsigned x = 0; x < picture.width; ++x) {
            if (picture.hueAt(x, 12) == "red")
                red.push_back(x);
        }
        if (red.empty())
            return std::nan("");
        return ((red.front() + red.back() + 1) / 2.0 - 16) / 2;
    }

    /// The camera "back" faces "shot", and so sees left and right exchanged.
    static void addBackCamera()
    {
        mel("duplicate -name back shot; setAttr back.translateZ -10; setAttr back.rotateY 180");
    }

    /// The red cube is on layer 2 and the green one on layer 5.
    static void addBatchLayers()
    {
        mel("setAttr redShape.vntLayerId 2; setAttr greenShape.vntLayerId 5; createNode vantorRenderLayer -name layers;"
            "setAttr -type \"string\" layers.BatchLayers \"5, 2\"; connectAttr layers.outLayer vantorSettings.RenderLayer");
    }

    static void addFilterPass(const std::string& user)
    {
        mel("createNode vantorPasses -name passes; setAttr passes.PDifFiltInfo 1; connectAttr passes.outPasses " +
            user);
    }

    /// What is to be seen at the left and at the right of a picture.
    std::string sides(const std::string& file) const
    {
        const Picture picture = readPicture(imagePath(file));
        const auto seen = [&](unsigned x) {
            const std::string hue = picture.hueAt(x, 12);
            return hue == "red" || hue == "green" ? hue : "-";
        };
        return seen(7) + " " + seen(24);
    }

    static Strings filesOf(const Progress& progress)
    {
        Strings files;
        for (const auto& [file, percent] : progress) {
            if (!file.empty())
                files.push_back(file);
        }
        std::ranges::sort(files);
        return files;
    }
};

TEST_F(BatchFrames, EachFrameOfTheRangeIsRenderedAtItsTime)
{
    mel("setKeyframe -time 3 -value -5 red.translateX; setKeyframe -time 7 -value -50 red.translateX");
    setFrames(3, 7, 2);
    EXPECT_EQ(renderBatch(), (Progress{{"", 0}, {"take.03.png", 33}, {"take.05.png", 67}, {"take.07.png", 100}}));
    EXPECT_THAT(imageFiles(), ElementsAre("take.03.png", "take.05.png", "take.07.png"));
    EXPECT_EQ(sides("take.03.png"), "red green");
    EXPECT_EQ(sides("take.07.png"), "- green");
    EXPECT_THAT(takePrinted(), HasSubstr("Vantor: frame 5: render is finished\n"));
}

// Each frame has its own file, named by the frame as it stands, fraction and all, and shows the scene at that time.
// A later camera starts at the same first frame.
TEST_F(BatchFrames, EveryFrameThatTheStepNamesIsRenderedAtItsTimeIntoItsOwnFile)
{
    const struct {
        double first, last, step;
        Strings frames;
        Strings cameras = {""};
    } cases[] = {
        {1, 2, 0.5, {"01", "1.5", "02"}},
        {1, 2, 0.25, {"01", "1.25", "1.5", "1.75", "02"}},
        // Three steps of 0.3 added up pass 1.9, and so does a step read as the float that holds it.
        {1, 1.9, 0.3, {"01", "1.3", "1.6", "1.9"}},
        // Three steps of 0.1 from 0 pass 0.3 by a rounding error.
        {0, 0.3, 0.1, {"00", "0.1", "0.2", "0.3"}},
        // Maya keeps this step as 0.333333343, a little more than a third, and the next as 3.33333325, a little less
        // than a third of 10. Both float alike with the whole number of ticks that the third is, which is the step.
        {1, 2, 0.3333333333, {"01", "1.333333333", "1.666666667", "02"}},
        {0, 10, 3.3333333333, {"00", "3.333333333", "6.666666667", "10"}},
        {1.5, 2.5, 1, {"1.5", "2.5"}},
        {1.5, 2.5, 1, {"1.5", "2.5"}, {"back/", "shot/"}},
        // A step of 8.82 ticks: each frame at the tick nearest to where the steps put it, the end at its own.
        {1001,
         1001.0000255,
         0.0000015,
         {"1001", "1001.000002", "1001.000003", "1001.000004", "1001.000006", "1001.000007", "1001.000009",
          "1001.000011", "1001.000012", "1001.000013", "1001.000015", "1001.000016", "1001.000018", "1001.00002",
          "1001.000021", "1001.000022", "1001.000024", "1001.000026"}},
    };
    addMoveOverOneFrame();
    addBackCamera();
    // With frames cached ahead, most frames only move the engine's time.
    for (const std::string preCached : {"0", "10"}) {
        mel("setAttr vantorSettings.framesToPreCache " + preCached);
        for (const auto& [first, last, step, frames, cameras] : cases) {
            std::filesystem::remove_all(imagePath());
            setFrames(first, last, step);
            mel("setAttr back.renderable " + std::to_string(int(cameras.size() > 1)));
            Progress progress{{"", 0}};
            for (const std::string& camera : cameras) {
                for (std::size_t i = 0; i < frames.size(); ++i)
                    progress.emplace_back(camera + "take." + frames[i] + ".png",
                                          int(100.0 * double(i + 1) / double(frames.size()) + 0.5));
            }
            EXPECT_EQ(renderBatch(), progress) << step;
            EXPECT_EQ(imageFiles(), filesOf(progress));
            for (const std::string& camera : cameras) {
                // The camera at the back sees left and right exchanged.
                const double side = camera == "back/" ? -1 : 1;
                for (const std::string& frame : frames) {
                    const std::string file = camera + "take." + frame + ".png";
                    if (std::filesystem::exists(imagePath(file))) {
                        EXPECT_NEAR(placeOfRed(file), side * std::clamp(4 * std::stod(frame) - 6, -2.0, 2.0), 0.3)
                            << file << " " << preCached;
                    }
                }
            }
        }
    }
    EXPECT_THAT(takeWarnings(), Each(Not(HasSubstr("step"))));
}

// A frame that the steps land on is that frame in every time unit: named as it, with its padding, and rendered at its
// tick, where the cube "mark" stands in the middle of the picture, from which it is keyed away a tick later.
TEST_F(BatchFrames, AWholeFrameThatTheStepsLandOnIsNamedAndRenderedAsThatFrame)
{
    const struct {
        const char* unit;
        long long ticks; // a frame
        double first, last, step;
        std::size_t count;
        Strings whole;
    } cases[] = {
        {"film", 5880000, 0, 3, 0.142857142857, 22, {"00", "01", "02", "03"}},
        {"29.97fps", 4708704, -1, 1, 0.1666666667, 13, {"-1", "00", "01"}},
        {"pal", 5644800, 0.99, 1.01, 0.001, 21, {"01"}},
        {"ntsc", 4704000, -2.5, 2.5, 2.5, 3, {"00"}},
        {"23.976fps", 5885880, 0, 20, 3.3333333333, 7, {"00", "10", "20"}},
        {"film", 5880000, 0.5, 3.5, 0.25, 13, {"01", "02", "03"}},
        {"48000fps", 2940, 0, 3, 0.3, 11, {"00", "03"}},
        {"show", 2940000, 1, 2, 0.1, 11, {"01", "02"}},
        {"game", 9408000, -1, 1, 0.3333333333, 7, {"-1", "00", "01"}},
    };
    addCube("mark", "0 0 1");
    for (const auto& [unit, ticks, first, last, step, count, whole] : cases) {
        SCOPED_TRACE(std::string(unit) + " by " + std::to_string(step));
        std::filesystem::remove_all(imagePath());
        std::ostringstream keys;
        keys << std::setprecision(17) << "currentUnit -t " << unit << ";";
        for (double frame = std::floor(first) - 1; frame <= std::ceil(last) + 1; ++frame) {
            keys << "setKeyframe -t " << frame << " -v 0 -ott step mark.tx;"
                 << "setKeyframe -t " << frame + 1.0 / double(ticks) << " -v 8 -ott step mark.tx;";
        }
        mel(keys.str());
        setFrames(first, last, step);
        renderBatch();
        const Strings files = imageFiles();
        ASSERT_EQ(files.size(), count);
        Strings named, shown;
        for (const std::string& file : files) {
            const std::string frame = file.substr(5, file.size() - 9);
            if (frame.find('.') == std::string::npos)
                named.push_back(frame);
            if (readPicture(imagePath(file)).centreHue() == "blue")
                shown.push_back(frame);
        }
        EXPECT_EQ(named, whole);
        EXPECT_EQ(shown, whole);
        mel("delete `listConnections mark.tx`");
    }
}

// The time slider's range has no say in what a frame shows: a frame outside it is rendered at its own time, not at the
// range's nearer end, and so is a step to the range's end that is shorter than a frame.
TEST_F(BatchFrames, EveryFrameIsRenderedAtItsTimeWhereverThePlaybackRangeEnds)
{
    const struct {
        const char* playback;
        double first, last, step;
    } cases[] = {
        {"-min 0 -max 1", 1, 2, 0.5},   // above the range
        {"-min 2 -max 3", 1, 2, 0.25},  // below it, up to its start
        {"-min 0 -max 2", 1.5, 2, 0.5}, // up to its end
    };
    addMoveOverOneFrame();
    for (const auto& [playback, first, last, step] : cases) {
        mel(std::string("playbackOptions ") + playback);
        setFrames(first, last, step);
        for (const std::string preCached : {"0", "1", "4", "300"}) {
            SCOPED_TRACE(std::string(playback) + ", " + preCached + " frames to pre-cache");
            std::filesystem::remove_all(imagePath());
            // The scene stands at a frame far from those rendered, so that each render loads frames of its own.
            mel("currentTime 100; setAttr vantorSettings.framesToPreCache " + preCached);
            renderBatch();
            ASSERT_THAT(imageFiles(), SizeIs(std::lround((last - first) / step) + 1));
            for (const std::string& file : imageFiles()) {
                const double frame = std::stod(file.substr(std::string("take.").size()));
                EXPECT_NEAR(placeOfRed(file), std::clamp(4 * frame - 6, -2.0, 2.0), 0.3) << file;
            }
        }
    }
}

// An object whose animation is not loaded is read once, at the frame that the frames are loaded for, also where the
// frames pre-cached begin at the whole frame below it, or at the whole frame at which a shutter open before the frame
// opens. The transform shows the red cube alone where it stands then; the instancer, of one particle that carries a
// copy of the cube 6 units right of the middle at frame 1 and 2 units further with each frame, shows what it shows
// with its animation loaded over the frame alone.
TEST_F(BatchFrames, AnObjectWhoseAnimationIsNotLoadedShowsTheFrameThatTheFramesAreLoadedFor)
{
    addMoveOverOneFrame();
    const struct {
        std::string what, setUp;
        double frame;
        std::optional<double> cubeAt = std::nullopt;
    } cases[] = {
        {"the transform", "setAttr red.vntTrAnimData 0", 1.25, -1},
        {"the transform", "", 1.5, 0},
        {"the transform, with the shutter open before",
         "setAttr vantorSettings.vntShutterPercent 50; setAttr vantorSettings.vntMBdir 1", 1.75, -2},
        {"the instancer",
         "setAttr vantorSettings.vntShutterPercent 0; setAttr red.vntTrAnimData 1;" +
             InstancerScript::instancerOf("red", 1) + InstancerScript::vectors("position0", "1 6 0 0") +
             InstancerScript::vectors("velocity0", "1 48 0 0"),
         1.5},
        {"the instancer", "", 1.75},
    };
    const auto render = [this](double frame, const std::string& preCached) {
        std::filesystem::remove_all(imagePath());
        setFrames(frame, frame);
        // Frames far from the frame, so that the render loads frames of its own.
        mel("currentTime 100; setAttr vantorSettings.framesToPreCache 0; setAttr vantorSettings.framesToPreCache " +
            preCached);
        renderBatch();
        EXPECT_THAT(imageFiles(), SizeIs(1));
        return imageFiles().empty() ? Picture() : readPicture(imagePath(imageFiles()[0]));
    };
    for (const auto& [what, setUp, frame, cubeAt] : cases) {
        SCOPED_TRACE(what + " at frame " + std::to_string(frame));
        mel(setUp);
        Picture loaded;
        if (!cubeAt) {
            mel("setAttr copies.vntAnimData 2");
            loaded = render(frame, "0");
            mel("setAttr copies.vntAnimData 0");
        }
        for (const std::string preCached : {"0", "1", "4", "300"}) {
            const Picture picture = render(frame, preCached);
            if (cubeAt) {
                EXPECT_NEAR(placeOfRed(imageFiles()[0]), *cubeAt, 0.3) << preCached << " frames to pre-cache";
            } else {
                EXPECT_TRUE(picture.pixels == loaded.pixels) << preCached << " frames to pre-cache";
            }
        }
    }

    // A sequence loads frames at 1.5 and again at 2.5, where Maya comes from the frame before. The cube moves from -2
    // at frame 1 to 2 at frame 3.
    mel("delete copies dots; setAttr red.vntTrAnimData 0; setAttr vantorSettings.vntShutterPercent 0;"
        "setKeyframe -time 2 -value 0 -itt linear -ott linear red.translateX;"
        "setKeyframe -time 3 -value 2 -itt linear -ott linear red.translateX");
    std::filesystem::remove_all(imagePath());
    setFrames(1.5, 2.5, 0.5);
    mel("currentTime 100; setAttr vantorSettings.framesToPreCache 1");
    renderBatch();
    ASSERT_THAT(imageFiles(), ElementsAre("take.02.png", "take.1.5.png", "take.2.5.png"));
    EXPECT_NEAR(placeOfRed("take.1.5.png"), -1, 0.3);
    EXPECT_NEAR(placeOfRed("take.2.5.png"), 1, 0.3);
}

TEST_F(BatchFrames, EveryCameraRendersEveryLayerOfEveryFrameWithItsOwnPasses)
{
    addBackCamera();
    addBatchLayers();
    addFilterPass("back.vntPasses");
    mel("setAttr -type \"string\" passes.pchname_diffiltinfo \"albedo\"");
    setFrames(1, 2);

    const Progress expected = {{"", 0},
                               {"back/layer_2/take.01.png", 25},
                               {"back/layer_2/take_albedo.01.png", 25},
                               {"back/layer_5/take.01.png", 50},
                               {"back/layer_5/take_albedo.01.png", 50},
                               {"back/layer_2/take.02.png", 75},
                               {"back/layer_2/take_albedo.02.png", 75},
                               {"back/layer_5/take.02.png", 100},
                               {"back/layer_5/take_albedo.02.png", 100},
                               {"shot/layer_2/take.01.png", 25},
                               {"shot/layer_5/take.01.png", 50},
                               {"shot/layer_2/take.02.png", 75},
                               {"shot/layer_5/take.02.png", 100}};
    EXPECT_EQ(renderBatch(), expected);
    EXPECT_EQ(imageFiles(), filesOf(expected));
    EXPECT_EQ(sides("shot/layer_2/take.01.png"), "red -");
    EXPECT_EQ(sides("shot/layer_5/take.02.png"), "- green");
    EXPECT_EQ(sides("back/layer_2/take.02.png"), "- red");
    EXPECT_EQ(sides("back/layer_5/take_albedo.01.png"), "green -");
}

TEST_F(BatchFrames, PassesGoByTheEnginesNameAndTheBeautyCanBeLeftOut)
{
    mel("setAttr vantorSettings.DontSaveBeautyPass 1");
    EXPECT_EQ(renderBatch(), (Progress{{"", 0}, {"", 100}}));

    addFilterPass("vantorSettings.Passes");
    renderBatch();
    EXPECT_THAT(imageFiles(), ElementsAre("take_DiffuseFilterInfo.png"));

    std::filesystem::remove_all(imagePath());
    mel("setAttr defaultRenderGlobals.imageFormat 40; setAttr vantorSettings.DontSaveBeautyPass 0");
    renderBatch();
    EXPECT_THAT(imageFiles(), ElementsAre("take.exr"));
    EXPECT_EQ(sides("take.exr"), "red green");
}

// A variable in a name leads where resolving the name leads; in a pass's name it is only a word.
TEST_F(BatchFrames, EachFileToldOfIsTheFileWrittenWhereverAVariableLeads)
{
    setVariable("VANTOR_SHOT", "/seq");
    std::filesystem::create_directory(tempPath("proj$VANTOR_SHOT"));
    mel("workspace -openWorkspace \"" + tempPath("proj$VANTOR_SHOT") +
        "\";"
        "setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix \"renders$VANTOR_SHOT/<Scene>\"");
    addFilterPass("vantorSettings.Passes");
    mel("setAttr -type \"string\" passes.pchname_diffiltinfo \"albedo$VANTOR_SHOT\"");
    setFrames(1, 2);

    const std::string images = tempPath("proj/seq/images/");
    const Strings expected = {images + "renders/seq/take.01.png", images + "renders/seq/take.02.png",
                              images + "renders/seq/take_albedo$VANTOR_SHOT.01.png",
                              images + "renders/seq/take_albedo$VANTOR_SHOT.02.png"};
    EXPECT_EQ(filesOf(renderBatch()), expected);
    Strings written;
    for (const std::string& file : filesBelow(images))
        written.push_back(images + file);
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(std::filesystem::is_empty(tempPath("proj$VANTOR_SHOT")));
}

TEST_F(BatchFrames, AMarkerInAFolderOrSceneNameIsText)
{
    mel("workspace -fileRule \"images\" \"pics^1s\"; file -rename \"a^1s.ma\"");
    addFilterPass("vantorSettings.Passes");
    const std::string images = tempPath("project/pics^1s/");
    const Strings expected = {images + "a^1s.png", images + "a^1s_DiffuseFilterInfo.png"};
    EXPECT_EQ(filesOf(renderBatch()), expected);
    EXPECT_THAT(filesBelow(tempPath("project")), ElementsAre("pics^1s/a^1s.png", "pics^1s/a^1s_DiffuseFilterInfo.png"));
}

TEST_F(BatchFrames, AFrameThatCannotBeWrittenEndsTheRenderAndFailsTheCommand)
{
    setFrames(1, 3);
    std::filesystem::create_directories(imagePath("take.02.png"));
    melError("mayaBatchRenderProcedure \"\"");
    EXPECT_THAT(takeErrors(), Contains(StartsWith("Vantor: Error writing image \"" + imagePath("take.02.png"))));
    EXPECT_THAT(imageFiles(), ElementsAre("take.01.png"));

    mel("setAttr defaultRenderGlobals.imageFormat 23");
    melError("mayaBatchRenderProcedure \"\"");
    EXPECT_THAT(takeErrors(), Contains(StartsWith("Vantor: Cannot write images of the format \"avi\"")));

    // A padding that no file name can hold is cut to the longest that one can, which fails at once.
    mel("setAttr defaultRenderGlobals.imageFormat 32; setAttr defaultRenderGlobals.extensionPadding 2000000000");
    melError("mayaBatchRenderProcedure \"\"");
    EXPECT_THAT(takeErrors(), Contains(AllOf(StartsWith("Vantor: Error writing image \"" + imagePath("take.0000")),
                                             EndsWith("01.png\": File name too long"))));
}

TEST_F(BatchFrames, AFrameThatCannotBeTranslatedEndsTheRenderAndIsToldOfInFull)
{
    setFrames(0, 0.00002, 0.00001);
    // The points of the two cubes at the second frame.
    host::control::injectFault({.call = "MFnMesh::getPoints", .skip = 2});
    melError("mayaBatchRenderProcedure \"\"");
    EXPECT_THAT(takeErrors(), Contains(StartsWith("Vantor: Error getting vertices data of object: \"redShape\"")));
    EXPECT_THAT(takePrinted(), HasSubstr("Vantor: Error reloading the next frame-set of the scene (for the frame "
                                         "0.00001003401361)\n"));
    EXPECT_THAT(imageFiles(), ElementsAre("take.00.png"));
}

TEST_F(BatchFrames, AFormatNumberThatMayaHasNoFormatForIsWrittenAsPng)
{
    for (const char* format : {"999", "-1"}) {
        std::filesystem::remove_all(imagePath());
        mel("setAttr defaultRenderGlobals.imageFormat " + std::string(format) +
            "; setAttr -type \"string\" defaultRenderGlobals.imfPluginKey \"\"");
        EXPECT_EQ(renderBatch(), (Progress{{"", 0}, {"take.png", 100}})) << format;
        EXPECT_TRUE(readFile(imagePath("take.png")).starts_with("\x89PNG")) << format;
        EXPECT_EQ(sides("take.png"), "red green") << format;
    }
}

TEST_F(BatchFrames, AVerboseRenderPrintsItsTimes)
{
    mel("setAttr vantorSettings.Verbose 1");
    setFrames(1, 2);
    renderBatch();
    const std::string time = " [0-9]+:[0-9]{3} sec.\n";
    EXPECT_THAT(takePrinted(), ContainsRegex("Vantor: Rendered 4 samples out of 4\n"
                                             "Vantor: frame 1: render is finished\n"
                                             "Vantor: frame 1: 4 sample\\(s\\) rendered in" +
                                             time +
                                             "\n\n"
                                             "Vantor: frame 2: scene translated in" +
                                             time));

    setFrames(0, 0.00001, 0.00001);
    renderBatch();
    EXPECT_THAT(takePrinted(), ContainsRegex("\nVantor: frame 0: scene translated in" + time +
                                             "(.|\n)*\nVantor: frame 0.00001003401361: scene translated in" + time));
}

} // namespace
