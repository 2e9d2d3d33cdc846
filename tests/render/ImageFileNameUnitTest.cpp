#include "render/ImageFileName.h"
#include "render/RenderManager.h"
#include "support/LinkedPluginFixture.h"

using Mode = RenderManager::RenderMode;

namespace {

class ImageFileNameTest : public LinkedPluginFixture {
protected:
    void SetUp() override
    {
        LinkedPluginFixture::SetUp();
        mel("setAttr defaultRenderGlobals.animation 1; setAttr defaultRenderGlobals.extensionPadding 4;"
            "setAttr defaultRenderGlobals.imageFormat 40;");
        RenderManager::m_sSceneImagesPath = "/img/";
        RenderManager::m_dCurrentFrame = 7;
    }

    /// A scene's name without an extension is a Maya ASCII file's.
    void nameScene(const std::string& scene, const std::string& prefix)
    {
        mel("file -rename \"" + scene + (scene.find('.') == std::string::npos ? ".ma\"" : "\""));
        mel("setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix \"" + prefix + "\"");
    }

    /// The files of the beauty pass and of a pass "dif".
    static std::string names(unsigned samples, Mode::Mode mode = Mode::Frame)
    {
        RenderManager::m_RenderMode = mode;
        const ImageFileName name = RenderManager::getImageFileName(samples, 500);
        RenderManager::m_RenderMode = Mode::None;
        return (name.forPass("", "beauty") + " " + name.forPass("dif", "beauty")).asChar();
    }
};

TEST_F(ImageFileNameTest, ThePassGoesToTheTokenOrAfterTheSceneOrInFront)
{
    const struct {
        std::string scene, prefix;
        Mode::Mode mode;
        unsigned samples;
        const char* expected;
    } cases[] = {
        {"shot", "", Mode::Frame, 500, "/img/shot.0007.exr /img/shot_dif.0007.exr"},
        {"shot", "sub/<Scene>", Mode::Frame, 200,
         "/img/render_backups/sub/backup_200smp_shot.0007.exr /img/render_backups/sub/backup_200smp_shot_dif.0007.exr"},
        {"shot", "sub\\\\take", Mode::Frame, 500, "/img/sub/take.0007.exr /img/sub/dif_take.0007.exr"},
        {"shot", "take", Mode::Frame, 200,
         "/img/render_backups/backup_200smp_take.0007.exr /img/render_backups/backup_200smp_dif_take.0007.exr"},
        {"shot", "%p/<Scene>-%p", Mode::Frame, 500, "/img/beauty/shot-beauty.0007.exr /img/dif/shot-dif.0007.exr"},
        {"shot", "/farm/%p", Mode::Frame, 200, "/farm/backup_200smp_beauty.0007.exr /farm/backup_200smp_dif.0007.exr"},
        {"shot__4711", "", Mode::Batch, 500, "/img/shot.0007.exr /img/shot_dif.0007.exr"},
        {"shot__4711", "<Scene>%p", Mode::Batch, 500, "/img/shotbeauty.0007.exr /img/shotdif.0007.exr"},
        {"shot__4711", "<Scene>/<Scene>", Mode::Batch, 500, "/img/shot/shot.0007.exr /img/shot/shot_dif.0007.exr"},
        {"shot__4711", "<Scene>/%p", Mode::Batch, 500, "/img/shot/beauty.0007.exr /img/shot/dif.0007.exr"},
        // The process id goes wherever the scene's name stands, a word of its own or not: it names a new file each run.
        {"shot__4711", "<Scene>v2", Mode::Batch, 500, "/img/shotv2.0007.exr /img/dif_shotv2.0007.exr"},
        {"shot__4711", "v<Scene>", Mode::Batch, 500, "/img/vshot.0007.exr /img/dif_vshot.0007.exr"},
        {"shot__4711", "%p_<Scene>x", Mode::Batch, 500, "/img/beauty_shotx.0007.exr /img/dif_shotx.0007.exr"},
        // A "%" that the user typed makes a token of the "p" that a scene's name begins with, and the rest is text.
        {"pic", "v%<Scene>", Mode::Frame, 500, "/img/vbeautyic.0007.exr /img/vdific.0007.exr"},
        {"pic__12", "v%<Scene>", Mode::Batch, 500, "/img/vbeautyic__12.0007.exr /img/vdific__12.0007.exr"},
        {"pic__12345", "%pic__12345", Mode::Batch, 500, "/img/beautyic__12345.0007.exr /img/dific__12345.0007.exr"},
        // The name is looked for again after it ends, never inside itself.
        {"1x__1111", "<Scene>x__1111", Mode::Batch, 500, "/img/1xx__1111.0007.exr /img/dif_1xx__1111.0007.exr"},
        {"shot__4711", "<Scene>2", Mode::Batch, 500, "/img/shot2.0007.exr /img/dif_shot2.0007.exr"},
        {"shot__4711", "", Mode::Sequence, 500, "/img/shot__4711.0007.exr /img/shot__4711_dif.0007.exr"},
        {"00", "", Mode::Batch, 500, "/img/00.0007.exr /img/00_dif.0007.exr"},
        {"x", "take", Mode::Batch, 500, "/img/take.0007.exr /img/dif_take.0007.exr"},
        {"s__1", "", Mode::Batch, 500, "/img/s__1.0007.exr /img/s__1_dif.0007.exr"},
        // A scene kept under another extension than Maya's has no name to look for; "__" in the prefix is text.
        {"shot.txt", "<Scene>__v1", Mode::Frame, 500, "/img/shot__v1.0007.exr /img/dif_shot__v1.0007.exr"},
    };
    for (const auto& c : cases) {
        nameScene(c.scene, c.prefix);
        EXPECT_EQ(names(c.samples, c.mode), c.expected);
    }
}

// Only the places that the rules choose take a pass's name: what a folder or a name holds stays as it is.
TEST_F(ImageFileNameTest, AMarkerInTheUsersTextIsText)
{
    const struct {
        std::string images, scene, prefix;
        unsigned samples;
        const char* expected;
    } cases[] = {
        {"/pics^1s/", "shot", "", 500, "/pics^1s/shot.0007.exr /pics^1s/shot_dif.0007.exr"},
        {"/img/", "a^1s", "", 500, "/img/a^1s.0007.exr /img/a^1s_dif.0007.exr"},
        {"/img/", "a^1s", "", 200,
         "/img/render_backups/backup_200smp_a^1s.0007.exr /img/render_backups/backup_200smp_a^1s_dif.0007.exr"},
        {"/img/", "shot", "take^1s", 500, "/img/take^1s.0007.exr /img/dif_take^1s.0007.exr"},
        {"/img/", "shot", "^1s/%p^1s", 500, "/img/^1s/beauty^1s.0007.exr /img/^1s/dif^1s.0007.exr"},
    };
    for (const auto& c : cases) {
        RenderManager::m_sSceneImagesPath = c.images.c_str();
        nameScene(c.scene, c.prefix);
        EXPECT_EQ(names(c.samples), c.expected);
    }
}

// A variable leads where its value does: to a folder of its own when that is absolute, into the images folder when it
// is relative. What the value holds is text, a "$", a "%p" or a marker included, and an unset variable stays as it
// stands.
TEST_F(ImageFileNameTest, AVariableInTheNameDecidesWhereItLies)
{
    setVariable("VANTOR_OUT", "/farm/out");
    setVariable("VANTOR_REL", "renders");
    setVariable("VANTOR_ODD", "/odd$VANTOR_OUT");
    setVariable("VANTOR_REL_ODD", "odd$VANTOR_REL");
    setVariable("VANTOR_MARK", "/m%p^1s");
    setVariable("VANTOR_TAKE", "/farm/out/take");
    setVariable("VANTOR_SHOT", "/farm/shot");
    const struct {
        std::string prefix;
        unsigned samples;
        const char* expected;
    } cases[] = {
        {"$VANTOR_OUT/<Scene>", 500, "/farm/out/shot.0007.exr /farm/out/shot_dif.0007.exr"},
        {"${VANTOR_OUT}/take", 500, "/farm/out/take.0007.exr /farm/out/dif_take.0007.exr"},
        {"$VANTOR_OUT/%p/<Scene>", 500, "/farm/out/beauty/shot.0007.exr /farm/out/dif/shot.0007.exr"},
        {"$VANTOR_OUT/<Scene>", 200, "/farm/out/backup_200smp_shot.0007.exr /farm/out/backup_200smp_shot_dif.0007.exr"},
        {"$VANTOR_REL/<Scene>", 500, "/img/renders/shot.0007.exr /img/renders/shot_dif.0007.exr"},
        {"$VANTOR_REL/<Scene>", 200,
         "/img/render_backups/renders/backup_200smp_shot.0007.exr "
         "/img/render_backups/renders/backup_200smp_shot_dif.0007.exr"},
        {"$VANTOR_UNSET/<Scene>", 500, "/img/$VANTOR_UNSET/shot.0007.exr /img/$VANTOR_UNSET/shot_dif.0007.exr"},
        {"${VANTOR_OUT/<Scene>", 500, "/img/${VANTOR_OUT/shot.0007.exr /img/${VANTOR_OUT/shot_dif.0007.exr"},
        {"~/<Scene>", 500, "/img/~/shot.0007.exr /img/~/shot_dif.0007.exr"},
        {"$VANTOR_ODD/<Scene>", 500, "/odd$VANTOR_OUT/shot.0007.exr /odd$VANTOR_OUT/shot_dif.0007.exr"},
        {"$VANTOR_REL_ODD/<Scene>", 500, "/img/odd$VANTOR_REL/shot.0007.exr /img/odd$VANTOR_REL/shot_dif.0007.exr"},
        // A value is taken as if it were typed in the variable's place: the file's name, the scene's or a "%p" too.
        {"$VANTOR_MARK/<Scene>", 500, "/mbeauty^1s/shot.0007.exr /mdif^1s/shot.0007.exr"},
        {"$VANTOR_TAKE", 500, "/farm/out/take.0007.exr /farm/out/dif_take.0007.exr"},
        {"$VANTOR_TAKE", 200, "/farm/out/backup_200smp_take.0007.exr /farm/out/backup_200smp_dif_take.0007.exr"},
        {"${VANTOR_SHOT}", 500, "/farm/shot.0007.exr /farm/shot_dif.0007.exr"},
    };
    for (const auto& c : cases) {
        nameScene("shot", c.prefix);
        EXPECT_EQ(names(c.samples), c.expected) << c.prefix << " " << c.samples;
    }
}

// A relative images folder, which is what stands in when the project has none, lies in the project.
TEST_F(ImageFileNameTest, TheImagesFolderLiesInTheProjectWithForwardSlashes)
{
    RenderManager::m_sSceneImagesPath = "./Renders\\final/";
    const std::string folder = tempPath("project/") + "./Renders/final/";
    EXPECT_EQ(names(500), folder + "untitled.0007.exr " + folder + "dif_untitled.0007.exr");
}

// The pass follows the scene's name only where that name is a word of its own in the file's name, never a part of a
// longer word or of a folder; a "%p" that it holds is a part of it.
TEST_F(ImageFileNameTest, TheScenesNameCountsOnlyAsAWholeWordOfTheFileName)
{
    const struct {
        std::string scene, prefix;
        unsigned samples;
        const char* expected;
    } cases[] = {
        {"a", "take", 500, "/img/take.0007.exr /img/dif_take.0007.exr"},
        {"x", "/abs/xdir/out/img", 500, "/abs/xdir/out/img.0007.exr /abs/xdir/out/dif_img.0007.exr"},
        {"shot", "shot/beauty", 500, "/img/shot/beauty.0007.exr /img/shot/dif_beauty.0007.exr"},
        {"shot", "shots_take", 500, "/img/shots_take.0007.exr /img/dif_shots_take.0007.exr"},
        {"shot", "SHOT", 500, "/img/SHOT.0007.exr /img/dif_SHOT.0007.exr"},
        {"a", "año", 500, "/img/año.0007.exr /img/dif_año.0007.exr"},
        {"shot", "shot_take", 500, "/img/shot_take.0007.exr /img/shot_dif_take.0007.exr"},
        {"shot", "take-<Scene>", 200,
         "/img/render_backups/backup_200smp_take-shot.0007.exr /img/render_backups/backup_200smp_take-shot_dif.0007.exr"},
        {"s(1)+[a]", "", 500, "/img/s(1)+[a].0007.exr /img/s(1)+[a]_dif.0007.exr"},
        {"%p", "", 500, "/img/%p.0007.exr /img/%p_dif.0007.exr"},
        {"%p", "", 200,
         "/img/render_backups/backup_200smp_%p.0007.exr /img/render_backups/backup_200smp_%p_dif.0007.exr"},
        {"%p", "%p/<Scene>", 500, "/img/beauty/%p.0007.exr /img/dif/%p.0007.exr"},
        {"p", "take_%p", 500, "/img/take_beauty.0007.exr /img/take_dif.0007.exr"},
    };
    for (const auto& c : cases) {
        nameScene(c.scene, c.prefix);
        EXPECT_EQ(names(c.samples), c.expected) << c.scene << " " << c.prefix;
    }
}

// Maya may write the frame number straight after the name ("shot0007.exr"), after the extension, or not at all. The
// frame number ends the scene's name as the extension does; a digit that the user typed after it makes a longer word.
TEST_F(ImageFileNameTest, TheFrameNumberEndsTheScenesNameInEveryLayout)
{
    const std::string set = "setAttr defaultRenderGlobals.";
    // Followed by the extension and a closing quote.
    const std::string custom = "outFormatControl 2; setAttr -type \"string\" defaultRenderGlobals.outFormatExt \"";
    const struct {
        std::string scene, prefix, globals;
        Mode::Mode mode;
        unsigned samples;
        const char* expected;
        double frame = 7;
    } cases[] = {
        {"shot", "", "periodInExt 0", Mode::Frame, 500, "/img/shot0007.exr /img/shot_dif0007.exr"},
        {"shot", "", "periodInExt 1", Mode::Frame, 500, "/img/shot.0007.exr /img/shot_dif.0007.exr"},
        {"shot", "", "periodInExt 2", Mode::Frame, 500, "/img/shot_0007.exr /img/shot_dif_0007.exr"},
        {"shot", "", "putFrameBeforeExt 0", Mode::Frame, 500, "/img/shot.exr.0007 /img/shot_dif.exr.0007"},
        {"shot", "", "animation 0", Mode::Frame, 500, "/img/shot.exr /img/shot_dif.exr"},
        {"shot", "", "extensionPadding 6", Mode::Frame, 500, "/img/shot.000007.exr /img/shot_dif.000007.exr"},
        {"shot", "v1.<Scene>", "outFormatControl 1; " + set + "periodInExt 0", Mode::Frame, 500,
         "/img/v1.shot0007 /img/v1.shot_dif0007"},
        {"shot", "take.v1/<Scene>", "outFormatControl 1; " + set + "animation 0", Mode::Frame, 500,
         "/img/take.v1/shot /img/take.v1/shot_dif"},
        {"shot", "", "periodInExt 0", Mode::Frame, 200,
         "/img/render_backups/backup_200smp_shot0007.exr /img/render_backups/backup_200smp_shot_dif0007.exr"},
        {"shot", "take/<Scene>", "periodInExt 0", Mode::Frame, 500,
         "/img/take/shot0007.exr /img/take/shot_dif0007.exr"},
        {"010", "", "periodInExt 0", Mode::Frame, 500, "/img/0100007.exr /img/010_dif0007.exr"},
        {"0007", "", "periodInExt 2", Mode::Frame, 500, "/img/0007_0007.exr /img/0007_dif_0007.exr"},
        {"shot__4711", "", "periodInExt 0", Mode::Batch, 500, "/img/shot0007.exr /img/shot_dif0007.exr"},
        {"shot", "<Scene>2", "periodInExt 0", Mode::Frame, 500, "/img/shot20007.exr /img/dif_shot20007.exr"},
        {"shot", "<Scene>2", "periodInExt 1", Mode::Frame, 500, "/img/shot2.0007.exr /img/dif_shot2.0007.exr"},
        {"shot", "<Scene>7", "animation 0; " + set + "extensionPadding 1", Mode::Frame, 500,
         "/img/shot7.exr /img/dif_shot7.exr"},
        {"shot", "<Scene>7", "periodInExt 0; " + set + "extensionPadding 1", Mode::Frame, 500,
         "/img/shot77.exr /img/dif_shot77.exr"},
        // A name that runs on into the frame number is a longer word, and the extension holds no scene's name.
        {"shot0", "shot", "periodInExt 0", Mode::Frame, 500, "/img/shot0007.exr /img/dif_shot0007.exr"},
        {"exr", "", "animation 0", Mode::Frame, 500, "/img/exr.exr /img/exr_dif.exr"},
        {"exr", "", "putFrameBeforeExt 0", Mode::Frame, 500, "/img/exr.exr.0007 /img/exr_dif.exr.0007"},
        {"0007", "", "putFrameBeforeExt 0", Mode::Frame, 500, "/img/0007.exr.0007 /img/0007_dif.exr.0007"},
        // Without an extension, a period is the user's.
        {"shot", "v1.<Scene>", "outFormatControl 1; " + set + "animation 0", Mode::Frame, 500,
         "/img/v1.shot /img/v1.shot_dif"},
        // So it is in front of the frame number and the format's extension.
        {"shot", "v1.<Scene>", "periodInExt 1", Mode::Frame, 500, "/img/v1.shot.0007.exr /img/v1.shot_dif.0007.exr"},
        {"shot", "take.v1/<Scene>", "periodInExt 1", Mode::Frame, 500,
         "/img/take.v1/shot.0007.exr /img/take.v1/shot_dif.0007.exr"},
        // A custom extension is the user's text as it stands, periods and all, and holds no scene's name.
        {"shot", "", custom + "pic\"; " + set + "periodInExt 0", Mode::Frame, 500,
         "/img/shot0007.pic /img/shot_dif0007.pic"},
        {"shot", "", custom + "final.png\"; " + set + "periodInExt 0", Mode::Frame, 500,
         "/img/shot0007.final.png /img/shot_dif0007.final.png"},
        {"shot", "", custom + "final.png\"", Mode::Frame, 500, "/img/shot.0007.final.png /img/shot_dif.0007.final.png"},
        {"shot", "", custom + "final.png\"; " + set + "periodInExt 2", Mode::Frame, 500,
         "/img/shot_0007.final.png /img/shot_dif_0007.final.png"},
        {"shot", "", custom + "final.png\"; " + set + "putFrameBeforeExt 0", Mode::Frame, 500,
         "/img/shot.final.png.0007 /img/shot_dif.final.png.0007"},
        {"shot", "", custom + "final.png\"; " + set + "animation 0", Mode::Frame, 500,
         "/img/shot.final.png /img/shot_dif.final.png"},
        {"shot", "", custom + "final.png\"; " + set + "periodInExt 0", Mode::Frame, 200,
         "/img/render_backups/backup_200smp_shot0007.final.png "
         "/img/render_backups/backup_200smp_shot_dif0007.final.png"},
        {"0007", "", custom + "final.png\"", Mode::Frame, 500, "/img/0007.0007.final.png /img/0007_dif.0007.final.png"},
        {"0007", "take", custom + "final.png\"", Mode::Frame, 500,
         "/img/take.0007.final.png /img/dif_take.0007.final.png"},
        {"shot", "", custom + "shot.png\"", Mode::Frame, 500, "/img/shot.0007.shot.png /img/shot_dif.0007.shot.png"},
        {"final", "", custom + "final.png\"; " + set + "putFrameBeforeExt 0", Mode::Frame, 500,
         "/img/final.final.png.0007 /img/final_dif.final.png.0007"},
        {"shot", "", custom + "v2.png\"; " + set + "periodInExt 0", Mode::Frame, 500,
         "/img/shot0007.v2.png /img/shot_dif0007.v2.png"},
        // One may end as the frame number does.
        {"shot", "", custom + "mp4\"; " + set + "periodInExt 0; " + set + "extensionPadding 1", Mode::Frame, 500,
         "/img/shot4.mp4 /img/shot_dif4.mp4", 4},
        {"shot", "", custom + "mp4\"; " + set + "putFrameBeforeExt 0; " + set + "extensionPadding 1", Mode::Frame, 500,
         "/img/shot.mp4.4 /img/shot_dif.mp4.4", 4},
        {"0004", "", custom + "v0004\"", Mode::Frame, 500, "/img/0004.0004.v0004 /img/0004_dif.0004.v0004", 4},
        {"shot", "", custom + "0004\"; " + set + "periodInExt 0", Mode::Frame, 500,
         "/img/shot0004.0004 /img/shot_dif0004.0004", 4},
        // An empty one leaves its period.
        {"shot", "v1.<Scene>", custom + "\"; " + set + "animation 0", Mode::Frame, 500,
         "/img/v1.shot. /img/v1.shot_dif."},
        {"shot", "v1.<Scene>", custom + "\"; " + set + "putFrameBeforeExt 0", Mode::Frame, 500,
         "/img/v1.shot..0007 /img/v1.shot_dif..0007"},
        {"shot", "v1.<Scene>", custom + "\"; " + set + "periodInExt 0", Mode::Frame, 500,
         "/img/v1.shot0007. /img/v1.shot_dif0007."},
        // A still image has no frame number, wherever the layout would put one.
        {"final", "", custom + "final.\"; " + set + "animation 0; " + set + "putFrameBeforeExt 0", Mode::Frame, 500,
         "/img/final.final. /img/final_dif.final."},
    };
    for (const auto& c : cases) {
        for (const char* layout :
             {"animation 1", "extensionPadding 4", "periodInExt 1", "putFrameBeforeExt 1", "outFormatControl 0"})
            mel(set + layout);
        nameScene(c.scene, c.prefix);
        mel(set + c.globals);
        RenderManager::m_dCurrentFrame = c.frame;
        EXPECT_EQ(names(c.samples, c.mode), c.expected) << c.scene << " " << c.prefix << " " << c.globals;
    }
}

// A whole frame is a whole number, padded after its sign; any other has ten significant digits, written out in full.
// The padding is bounded by the longest name that a file can have.
TEST_F(ImageFileNameTest, TheFrameIsWrittenOutInFullAndPaddedAfterItsSign)
{
    const struct {
        double frame;
        int padding;
        std::string written;
    } cases[] = {
        {0, 0, "0"},
        {0, 2, "00"},
        {0, 4, "0000"},
        {0, 6, "000000"},
        {-0.0, 4, "0000"},
        {2, 0, "2"},
        {2, 2, "02"},
        {2, 4, "0002"},
        {2, 6, "000002"},
        {-2, 0, "-2"},
        {-2, 2, "-2"},
        {-2, 4, "-002"},
        {-2, 6, "-00002"},
        {-3, 4, "-003"},
        {12345, 4, "12345"},
        {1.0 / 3, 4, "0.3333333333"},
        {-2.0 / 3, 4, "-0.6666666667"},
        {-0.5, 6, "-000.5"},
        {1.5, 4, "01.5"},
        // Maya would write an exponent in these.
        {5.999999964e-08, 4, "0.00000005999999964"},
        {-0.00005, 4, "-0.00005"},
        {1.0 / 5880000, 4, "0.0000001700680272"},
        {0.0001, 4, "0.0001"},
        {1e10, 4, "10000000000"},
        {-123456789012345, 4, "-123456789012345"},
        {9999999999.5, 4, "10000000000"},
        {2000000, 2000000000, std::string(248, '0') + "2000000"},
    };
    for (const auto& [frame, padding, written] : cases) {
        mel("setAttr defaultRenderGlobals.extensionPadding " + std::to_string(padding));
        RenderManager::m_dCurrentFrame = frame;
        EXPECT_EQ(names(500), "/img/untitled." + written + ".exr /img/dif_untitled." + written + ".exr")
            << frame << " " << padding;
    }
}

// PNG files that stand in for a movie end in "png" where Maya's name ends in "avi", the format's or the user's own, and
// a pass follows the scene's name as with any other extension. A scene may be called as the formats are.
TEST_F(ImageFileNameTest, PicturesThatStandInForAMovieDoNotTakeItsName)
{
    // An untitled scene has no name to follow.
    mel("setAttr defaultRenderGlobals.imageFormat 23");
    RenderManager::m_sImfPluginKey = "png";
    EXPECT_EQ(names(500), "/img/untitled.0007.png /img/dif_untitled.0007.png");

    const std::string set = "setAttr defaultRenderGlobals.";
    const std::string avi = "outFormatControl 2; setAttr -type \"string\" defaultRenderGlobals.outFormatExt \"avi\"; ";
    const struct {
        std::string scene, prefix, globals;
        const char* expected;
        unsigned samples = 500;
        Mode::Mode mode = Mode::Frame;
        const char* key = "png";
    } cases[] = {
        {"shot", "", avi + set + "periodInExt 0", "/img/shot0007.png /img/shot_dif0007.png"},
        {"shot", "", avi + set + "periodInExt 1", "/img/shot.0007.png /img/shot_dif.0007.png"},
        {"shot", "", avi + set + "periodInExt 2", "/img/shot_0007.png /img/shot_dif_0007.png"},
        {"shot", "", avi + set + "animation 0", "/img/shot.png /img/shot_dif.png"},
        // Maya's name ends in the frame number, and stays as it is.
        {"shot", "", avi + set + "putFrameBeforeExt 0", "/img/shot.avi.0007 /img/shot_dif.avi.0007"},
        {"png", "", avi + set + "periodInExt 0", "/img/png0007.png /img/png_dif0007.png"},
        {"png", "", avi + set + "periodInExt 1", "/img/png.0007.png /img/png_dif.0007.png"},
        {"png", "", avi + set + "animation 0", "/img/png.png /img/png_dif.png"},
        {"avi", "", avi + set + "periodInExt 0", "/img/avi0007.png /img/avi_dif0007.png"},
        {"avi", "", avi + set + "periodInExt 2", "/img/avi_0007.png /img/avi_dif_0007.png"},
        {"avi", "", avi + set + "putFrameBeforeExt 0", "/img/avi.avi.0007 /img/avi_dif.avi.0007"},
        {"avi", "", avi + set + "animation 0", "/img/avi.png /img/avi_dif.png"},
        {"shot", "take", avi + set + "periodInExt 0", "/img/take0007.png /img/dif_take0007.png"},
        {"shot", "%p/<Scene>", avi + set + "periodInExt 0", "/img/beauty/shot0007.png /img/dif/shot0007.png"},
        {"shot", "<Scene>_%p", avi + set + "periodInExt 1", "/img/shot_beauty.0007.png /img/shot_dif.0007.png"},
        {"shot", "", avi + set + "periodInExt 0",
         "/img/render_backups/backup_200smp_shot0007.png /img/render_backups/backup_200smp_shot_dif0007.png", 200},
        {"avi__4711", "", avi + set + "periodInExt 1", "/img/avi.0007.png /img/avi_dif.0007.png", 500, Mode::Batch},
        // The movie's own extension, and none.
        {"shot", "", "imageFormat 23; " + set + "periodInExt 0", "/img/shot0007.png /img/shot_dif0007.png"},
        {"png", "", "imageFormat 23", "/img/png.0007.png /img/png_dif.0007.png"},
        {"shot", "", "imageFormat 23; " + set + "outFormatControl 1; " + set + "periodInExt 0",
         "/img/shot0007 /img/shot_dif0007"},
        // Files of another format keep the extension that the user gave them.
        {"shot", "", avi + set + "periodInExt 0", "/img/shot0007.avi /img/shot_dif0007.avi", 500, Mode::Frame, "exr"},
    };
    for (const auto& c : cases) {
        for (const char* layout : {"animation 1", "periodInExt 1", "putFrameBeforeExt 1", "outFormatControl 0"})
            mel(set + layout);
        nameScene(c.scene, c.prefix);
        mel(set + c.globals);
        RenderManager::m_sImfPluginKey = c.key;
        EXPECT_EQ(names(c.samples, c.mode), c.expected) << c.scene << " " << c.prefix << " " << c.globals;
    }
}

TEST_F(ImageFileNameTest, ThereIsANameWhenMayaGivesNone)
{
    host::control::injectFault({.call = "MGlobal::executeCommand", .detail = "renderSettings", .times = 2});
    EXPECT_EQ(names(500), "/img/out /img/out_dif");
    EXPECT_EQ(names(20), "/img/render_backups/out_backup_20smp /img/render_backups/out_backup_20smp_dif");
}

TEST_F(ImageFileNameTest, AChannelNameCannotLeaveItsFolder)
{
    const ImageFileName name{{"/img/", "/a.png"}, ImageFileName::AtToken};
    EXPECT_EQ(name.forPass("..", ""), "/img/_/a.png");
    EXPECT_EQ(name.forPass("../a\\b^1s", ""), "/img/.._a_b^1s/a.png");
}

} // namespace
