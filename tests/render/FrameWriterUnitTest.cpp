/*
 * Writes painted frames into a temporary folder and checks what is on disk afterwards. A test
 * paints passes into the fixture's buffer, has a FrameWriter write them, and reads the files back
 * with OpenImageIO for colours, depth and names. The failure tests also compare the reported
 * errors, the list of files and their text, so a half-written frame or a leftover temporary file
 * shows up. Two tests go through RenderManager instead and call its image callback by hand to save
 * an intermediate image. FullDisk and OtherDisk set up the conditions of the disk for as long as
 * their objects live.
 */
#include "render/FrameWriter.h"
#include "render/RenderManager.h"
#include "support/LinkedPluginFixture.h"
#include "support/RenderingFixture.h"

#include <control/RenderControl.h>
#include <maya/MTime.h>

#include <OpenImageIO/imagebuf.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include <pwd.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace testing;
using OIIO::TypeDesc;
namespace Pass = Vantor::Pass;

namespace {

constexpr unsigned kSide = 32;
enum Resolution { kFloat, kSixteenBits, kEightBits };

/// While it lives, files cannot grow beyond a size, as on a disk that is full. A write beyond it also sends SIGXFSZ,
/// which `handler` takes.
class FullDisk {
public:
    // The handler is set in the initializer list, before the limit drops. With the default action
    // for SIGXFSZ, a write beyond the limit would end the test process.
    explicit FullDisk(std::uintmax_t bytes, void (*handler)(int) = SIG_IGN) : m_Handler(std::signal(SIGXFSZ, handler))
    {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        // Only the soft limit is lowered. The hard limit keeps its value, because a process
        // without privileges could not raise it again in the destructor.
        const rlimit limit{bytes, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        // Undone in the reverse order: the limit goes back up before the earlier handler returns,
        // so no write meets the low limit with the default action in place.
        setrlimit(RLIMIT_FSIZE, &m_Before);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    void (*m_Handler)(int);
    rlimit m_Before;
};

/// While it lives, a folder on another filesystem than `beside`, where the machine has one: /dev/shm, a tmpfs.
class OtherDisk {
public:
    explicit OtherDisk(const std::string& beside)
    {
        struct stat here = {}, there = {};
        // A writable array, since mkdtemp puts the name it chose in place of the X's.
        char folder[] = "/dev/shm/vantor-test-XXXXXX";
        // Two paths are on the same filesystem when their st_dev is equal. A stat that fails, as
        // where /dev/shm does not exist, counts as having no other disk.
        if (stat(beside.c_str(), &here) != 0 || stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
            m_WhyNot = "/dev/shm is no other filesystem here, so no link led to another disk";
        else if (mkdtemp(folder) == nullptr)
            m_WhyNot = std::string("no folder could be made in /dev/shm: ") + std::strerror(errno);
        else
            m_Folder = folder;
    }
    ~OtherDisk()
    {
        // The folder's name is empty when none was made, and then there is nothing to remove.
        if (isThere())
            std::filesystem::remove_all(m_Folder);
    }

    bool isThere() const { return !m_Folder.empty(); }
    const std::string& whyNot() const { return m_WhyNot; }
    std::string path(const std::string& name = {}) const { return m_Folder + "/" + name; }

private:
    std::string m_Folder, m_WhyNot;
};

// GoogleTest builds a new fixture for each test, so the buffer starts afresh there. Within one
// test its slots last until they are painted again.
class FrameWriterTest : public LinkedPluginFixture {
protected:
    using Color = std::array<float, 4>;

    /// The upper half of the pass gets `top`, and the lower half blue.
    void paint(Vantor::RenderPassId pass, Color top, bool isHdr = true, bool premultiplied = false)
    {
        RenderBuffer::Slot& slot = buffer.slots[passToIndex(pass)];
        // Assigning a whole new slot also drops the floats of an earlier paint. The loop below
        // appends, so without this a second paint would leave the old pixels in front.
        slot = {.width = kSide, .height = kSide, .isHdr = isHdr, .premultipliedAlpha = premultiplied};
        // The buffer's rows run from the bottom up. Of 32 * 32 = 1024 pixels, 0 to 511 are blue
        // and make rows 0 to 15, which must come out as the lower half of the image.
        for (unsigned pixel = 0; pixel < kSide * kSide; ++pixel) {
            // Values that are not HDR are held on a scale of 0 to 255, alpha included: 0.4 is
            // stored as 102.
            for (const float value : pixel < kSide * kSide / 2 ? Color{0, 0, 1, 1} : top)
                slot.floats.push_back(isHdr ? value : value * 255);
        }
    }

    /// A pass's name goes between each two pieces.
    bool write(const FrameWriter& writer, Strings pieces, std::vector<ExportPass> passes = {{Pass::Beauty}},
               ImageFileName::Placement placement = ImageFileName::AfterName)
    {
        // Only the first piece carries the folder. The later ones are appended to the name, as
        // ".png" is in {"a", ".png"}.
        pieces.front() = path(pieces.front());
        return writer.write({pieces, placement}, std::move(passes), buffer).has_value();
    }

    std::string path(const std::string& name) const { return tempPath("out/" + name); }
    Strings files() const { return RenderingSteps::filesBelow(path("")); }

    /// With its alpha as the file has it.
    OIIO::ImageBuf read(const std::string& name) const
    {
        // Without this hint OpenImageIO multiplies the colours by alpha when it reads a format
        // that stores them straight, and a test of the alpha could not tell what the file holds.
        OIIO::ImageSpec hints;
        hints.attribute("oiio:UnassociatedAlpha", 1);
        OIIO::ImageBuf image(path(name), 0, 0, nullptr, &hints);
        // The forced read loads the pixels at once and converts them to float, so integer depths
        // arrive as 0 to 1 and compare with painted colours. The depth in the file itself stays in
        // nativespec().
        EXPECT_TRUE(image.read(0, 0, true, TypeDesc::FLOAT)) << image.geterror();
        return image;
    }

    // Checks the pixel in column 3 of a row, counted from the top. It goes by the channels that
    // the file has, so a format without alpha is compared by its colours alone; an image with more
    // than four channels would run past the end of `expected`.
    static void expectColor(const OIIO::ImageBuf& image, int row, Color expected, float tolerance)
    {
        for (int channel = 0; channel < image.nchannels(); ++channel)
            EXPECT_NEAR(image.getchannel(3, row, 0, channel), expected[channel], tolerance) << "channel " << channel;
    }

    RenderBuffer buffer;
};

// Each case writes one file, and its depth is the one found in the file, which need not be the one
// asked for: a PNG asked for as kFloat holds 16 bits from HDR values, and an EXR asked for as
// kEightBits holds half floats.
TEST_F(FrameWriterTest, EveryFormatAndDepthKeepsTheColoursUpright)
{
    // The tolerances allow for rounding to the depth. A step of 8 bits is 1/255, so the error is
    // at most 0.00196, below 2e-3; for 16 bits it is 0.0000076, below 1e-5. Half floats near 0.8
    // are 0.00049 apart, so they miss by at most 0.00025. JPEG and GIF get more room, as one loses
    // detail and the other has a palette. Full floats must match exactly.
    const struct {
        const char *key, *codec;
        bool isHdr;
        Resolution resolution;
        TypeDesc depth;
        float tolerance;
    } cases[] = {
        {"exr", "openexr", true, kFloat, TypeDesc::FLOAT, 0},
        {"exr", "openexr", true, kSixteenBits, TypeDesc::HALF, 3e-4f},
        {"exr", "openexr", false, kEightBits, TypeDesc::HALF, 3e-4f},
        {"tif", "tiff", true, kFloat, TypeDesc::FLOAT, 0},
        {"tif", "tiff", true, kSixteenBits, TypeDesc::UINT16, 1e-5f},
        {"tif", "tiff", false, kFloat, TypeDesc::UINT8, 2e-3f},
        {"png", "png", true, kFloat, TypeDesc::UINT16, 1e-5f},
        {"png", "png", false, kEightBits, TypeDesc::UINT8, 2e-3f},
        {"sgi", "sgi", true, kSixteenBits, TypeDesc::UINT16, 1e-5f},
        {"sgi", "sgi", false, kFloat, TypeDesc::UINT8, 2e-3f},
        {"maya", "iff", true, kSixteenBits, TypeDesc::UINT16, 1e-5f},
        {"maya", "iff", false, kFloat, TypeDesc::UINT8, 2e-3f},
        {"rla", "rla", false, kFloat, TypeDesc::UINT8, 2e-3f},
        {"tga", "targa", false, kFloat, TypeDesc::UINT8, 2e-3f},
        {"bmp", "bmp", false, kFloat, TypeDesc::UINT8, 2e-3f},
        {"jpg", "jpeg", false, kFloat, TypeDesc::UINT8, 0.02f},
        {"gif", "gif", false, kFloat, TypeDesc::UINT8, 0.02f},
    };
    for (const auto& c : cases) {
        // The index in the table makes the name unique, which the count of files at the end relies
        // on. The loop variable must be a reference for the subtraction to give that index.
        const std::string name = std::to_string(&c - cases) + "." + c.codec;
        SCOPED_TRACE(name);
        const Color color{0.8123f, 0.3456f, 0.1f, 1};
        paint(Pass::Beauty, color, c.isHdr);
        ASSERT_TRUE(write({c.key, c.resolution}, {name}));

        const OIIO::ImageBuf image = read(name);
        EXPECT_EQ(image.file_format_name(), c.codec);
        EXPECT_EQ(image.nativespec().format, c.depth);
        expectColor(image, 1, color, c.tolerance);
        // Row 30 is in the blue half and row 1 in the other, so an image written upside down fails
        // both checks.
        expectColor(image, kSide - 2, {0, 0, 1, 1}, c.tolerance);
    }
    // One file for each case and no more, so nothing temporary stayed behind.
    EXPECT_THAT(files(), SizeIs(std::size(cases)));
}

TEST_F(FrameWriterTest, EachExrCompressionIsUsedAndKeepsValuesAboveWhite)
{
    // Red is 8, far above white, so clamping to 1 anywhere on the way would show. The tolerance of
    // 0.1 leaves room for the compressions that lose detail.
    paint(Pass::Beauty, {8, 0.5f, 0.25f, 1});
    int setting = 0;
    // The order of the names is that of the setting's values. It is raised before each write, so
    // "none" is written with 1 and "dwab" with 10.
    for (const std::string name : {"none", "rle", "zips", "zip", "piz", "pxr24", "b44", "b44a", "dwaa", "dwab"}) {
        ASSERT_TRUE(write({"exr", kSixteenBits, ++setting}, {name + ".exr"}));
        const OIIO::ImageBuf image = read({name + ".exr"});
        EXPECT_EQ(image.spec().decode_compression_metadata().first, name);
        expectColor(image, 1, {8, 0.5f, 0.25f, 1}, 0.1f);
    }
}

TEST_F(FrameWriterTest, APngHoldsStraightAlphaWhateverTheEngineGave)
{
    // Both slots describe one colour. The first has it straight, the second already multiplied by
    // its alpha of 0.5: 0.8 becomes 0.4 and 0.4 becomes 0.2. The writer has to divide the second
    // by alpha again for both files to read the same.
    paint(Pass::Beauty, {0.8f, 0.4f, 0, 0.5f}, false);
    paint(Pass::Diffuse, {0.4f, 0.2f, 0, 0.5f}, false, true);
    ASSERT_TRUE(write({"png"}, {"a", ".png"}, {{Pass::Beauty}, {Pass::Diffuse, "premultiplied"}}));
    for (const char* name : {"a.png", "a_premultiplied.png"})
        expectColor(read(name), 1, {0.8f, 0.4f, 0, 0.5f}, 0.01f);
}

TEST_F(FrameWriterTest, PassesGetAFileEachOrALayerEachEvenWhenTheyShareAName)
{
    // The red value tells the passes apart later: 1, 2 and 3 in the order of the list.
    paint(Pass::Beauty, {1, 0, 0, 1});
    paint(Pass::Emitters, {2, 0, 0, 1});
    paint(Pass::Diffuse, {3, 0, 0, 1});
    const std::vector<ExportPass> passes = {{Pass::Beauty}, {Pass::Emitters, "../x"}, {Pass::Diffuse, "../x"}};

    ASSERT_TRUE(write({"exr"}, {"a", ".exr"}, passes));
    ASSERT_TRUE(write({.formatKey = "exr", .saveCompositeExr = true}, {"b", ".exr"}, passes));
    // In a file's name the slash of "../x" becomes an underscore, so a pass cannot lead out of the
    // folder. The second pass of that name, third in the list, gets "_3", without which it would
    // replace the file before it.
    EXPECT_THAT(files(), ElementsAre("a.exr", "a_.._x.exr", "a_.._x_3.exr", "b.exr"));
    EXPECT_EQ(read("a_.._x_3.exr").getchannel(0, 0, 0, 0), 3);

    const OIIO::ImageBuf layers = read("b.exr");
    // Three passes of four channels each. The beauty pass has plain channel names, and the others
    // have their pass's name in front, with its slash kept.
    EXPECT_EQ(layers.nchannels(), 12);
    float expected = 0;
    for (const char* channel : {"R", "../x.R", "../x_3.R"})
        EXPECT_EQ(layers.getchannel(0, 0, 0, layers.spec().channelindex(channel)), ++expected) << channel;
}

TEST_F(FrameWriterTest, AFullDiskIsReportedAndLeavesTheEarlierFrame)
{
    for (const std::string key : {"exr", "tif", "png", "sgi", "iff", "rla", "tga", "bmp", "jpg", "gif"}) {
        SCOPED_TRACE(key);
        paint(Pass::Beauty, {0, 1, 0, 1});
        // This write only serves to learn the size of a complete file. Known text then takes its
        // place, so that any change to it can be seen.
        ASSERT_TRUE(write({key.c_str()}, {"frame"}));
        const std::uintmax_t size = std::filesystem::file_size(path("frame"));
        writeFile("out/frame", "the earlier frame");

        // Half the size fails in the middle of the data. One byte less than the size fails only at
        // the very end, so an error that appears as late as the last flush or close has to be
        // noticed too.
        for (const std::uintmax_t room : {size / 2, size - 1}) {
            // The temporary FullDisk lives until the end of the whole initializer, so it covers
            // the write after the comma, and the limit is gone again before the checks and the
            // next writeFile.
            const bool written = (FullDisk(room), write({key.c_str()}, {"frame"}));
            EXPECT_FALSE(written) << room << " of " << size;
            EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("Vantor: Error writing image \"" + path("frame"))));
            EXPECT_THAT(files(), ElementsAre("frame"));
            EXPECT_EQ(readFile(path("frame")), "the earlier frame");
        }
    }
}

// The pass in the middle cannot be written, once for lack of room and once for a folder in its place. The first has
// been put in place by then, through a link where its name is one.
TEST_F(FrameWriterTest, AFrameThatFailsPartWayReplacesNoneOfTheEarlierFiles)
{
    paint(Pass::Beauty, {0, 1, 0, 1});
    paint(Pass::Emitters, {0, 1, 0, 1});
    paint(Pass::Diffuse, {0, 1, 0, 1});
    // Noise compresses badly, which makes the middle pass's PNG larger than the plain ones. The
    // generator has its default seed, so the sizes are the same on each run.
    std::minstd_rand noise;
    for (float& value : buffer.slots[passToIndex(Pass::Emitters)].floats)
        value = float(noise() % 1000) / 1000;
    const std::vector<ExportPass> passes = {{Pass::Beauty}, {Pass::Emitters, "emit"}, {Pass::Diffuse, "dif"}};
    ASSERT_TRUE(write({"png"}, {"a", ".png"}, passes));
    const std::uintmax_t plain = std::filesystem::file_size(path("a.png"));
    const std::uintmax_t noisy = std::filesystem::file_size(path("a_emit.png"));
    // The limit used below is the mean of both sizes, which lies between them only if this holds.
    // With 100 and 3000 bytes it would be 1550: the plain passes fit and the noisy one does not.
    ASSERT_LT(plain, noisy);

    // `earlier` is both what is put in place and what must be there afterwards. It leaves out the
    // folder in the way and, in the last case, the link that leads nowhere, as the list of files
    // has neither.
    const struct {
        const char* what;
        bool isFolderInTheWay;
        Strings earlier;
        const char* firstLeadsTo = nullptr;
    } cases[] = {
        {"a full disk", false, {"a.png", "a_dif.png", "a_emit.png"}},
        {"a folder in the way", true, {"a.png", "a_dif.png"}},
        {"a folder in the way of a first frame", true, {}},
        {"a folder in the way of a frame named by a link", true, {"a.png", "a_dif.png", "store/a.png"}, "store/a.png"},
        {"a folder in the way of a frame named by a link to no file yet", true, {"a_dif.png"}, "store/a.png"},
    };
    for (const auto& [what, isFolderInTheWay, earlier, firstLeadsTo] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(path(""));
        if (isFolderInTheWay)
            std::filesystem::create_directories(path("a_emit.png"));
        // The link has to come before the earlier files, because create_symlink fails where the
        // name is already taken.
        if (firstLeadsTo) {
            std::filesystem::create_directories(path("store"));
            std::filesystem::create_symlink(firstLeadsTo, path("a.png"));
        }
        for (const std::string& name : earlier)
            writeFile("out/" + name, "the earlier frame");

        const bool written = isFolderInTheWay ? write({"png"}, {"a", ".png"}, passes)
                                              : (FullDisk((plain + noisy) / 2), write({"png"}, {"a", ".png"}, passes));
        EXPECT_FALSE(written);
        // One error for the whole frame, and it names the pass that failed, not the first one
        // written.
        EXPECT_THAT(takeErrors(),
                    ElementsAre(StartsWith("Vantor: Error writing image \"" + path("a_emit.png") + "\"")));
        // In the last case this also shows that store/a.png, which did not exist before, is not
        // left behind.
        EXPECT_EQ(files(), earlier);
        for (const std::string& name : earlier)
            EXPECT_EQ(readFile(path(name)), "the earlier frame") << name;
        if (firstLeadsTo) {
            EXPECT_EQ(std::filesystem::read_symlink(path("a.png")), firstLeadsTo);
        }
    }
}

// A write beyond the process's limit of file size sets off a signal that would end it at once, beside a temporary
// file. Nothing but the writer holds such signals while a single frame saves an intermediate image.
TEST_F(FrameWriterTest, ASignalThatComesWhileABackupIsWrittenWaitsUntilNoTemporaryFileIsLeft)
{
    mel(RenderingSteps::sceneScript() +
        "setAttr vantorSettings.SceneSpecificSettings 1; setAttr vantorSettings.ImSaveInt 100");
    ASSERT_TRUE(RenderManager::startFrameRender(nodeNamed("defaultRenderLayer"), nodeNamed("shotShape"),
                                                MTime(1, MTime::uiUnit()), 32, 24, RenderManager::RenderMode::Frame));
    ASSERT_TRUE(engine::control::waitForRender());

    // A handler may only make calls that are safe in a signal, so it looks for the one name that the writer's file has
    // until it is complete.
    const std::string images = tempPath("project/images"),
                      backup = images + "/render_backups/backup_100smp_untitled.png";
    // Static, because a lambda passed as a plain function pointer can capture nothing. `seen` has
    // the type that a handler may write to, and the path is built beforehand since the handler
    // must not allocate.
    static std::string temporary;
    static volatile std::sig_atomic_t seen;
    temporary = backup + "." + std::to_string(getpid()) + ".tmp";
    // Stays at -1 if no signal comes, so that a handler that never ran is not taken for one that
    // found no file.
    seen = -1;
    {
        // The limit of 100 bytes is too small for the image. The handler runs when the signal is
        // let through, and it must find the temporary file already gone.
        const FullDisk full(100, [](int) { seen = access(temporary.c_str(), F_OK) == 0; });
        // The header is set to 100 of 350 samples, which is where the interval of 100 asks for an
        // intermediate image, and the callback is then called directly. That way the save happens
        // inside this block, under the limit.
        RenderManager::m_RenderBuffer.setHeader({.samples = 100, .maxSamples = 350});
        RenderManager::imageReadyNotifyCallback();
    }
    EXPECT_THAT(takeErrors(),
                ElementsAre(StartsWith("Vantor: Error writing image \"" + backup + "\": File too large")));
    EXPECT_EQ(seen, 0) << "-1: no signal, 1: the temporary file was there";
    EXPECT_THAT(RenderingSteps::filesBelow(images), IsEmpty());
    EXPECT_FALSE(RenderManager::isRendering());
}

// An intermediate image named after a prefix of the user's may lead to a scene that was saved under a backup's name.
TEST_F(FrameWriterTest, ABackupIsNotWrittenOverTheSceneBeingRendered)
{
    // The prefix "shot" with the extension "ma" turns the backup at 100 samples into
    // backup_100smp_shot.ma in the same folder, which is exactly this scene. `file -rename` only
    // gives the open scene its name, so the file itself is written by hand.
    const std::string scene = path("backup_100smp_shot.ma");
    writeFile("out/backup_100smp_shot.ma", "//Maya ASCII 2017 scene\n");
    mel(RenderingSteps::sceneScript() +
        "setAttr vantorSettings.SceneSpecificSettings 1; setAttr vantorSettings.ImSaveInt 100;"
        "setAttr defaultRenderGlobals.outFormatControl 2;"
        "setAttr -type \"string\" defaultRenderGlobals.outFormatExt \"ma\";"
        "setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix \"" +
        path("shot") + "\"; file -rename \"" + scene + "\"");
    ASSERT_TRUE(RenderManager::startFrameRender(nodeNamed("defaultRenderLayer"), nodeNamed("shotShape"),
                                                MTime(1, MTime::uiUnit()), 32, 24, RenderManager::RenderMode::Frame));
    ASSERT_TRUE(engine::control::waitForRender());
    RenderManager::m_RenderBuffer.setHeader({.samples = 100, .maxSamples = 350});
    RenderManager::imageReadyNotifyCallback();
    EXPECT_THAT(takeErrors(),
                ElementsAre("Vantor: Error writing image \"" + scene + "\": it is the scene being rendered"));
    EXPECT_EQ(files(), Strings{"backup_100smp_shot.ma"});
    EXPECT_EQ(readFile(scene), "//Maya ASCII 2017 scene\n");
    EXPECT_FALSE(RenderManager::isRendering());
}

// What replaces an earlier file is given its owner, group and permissions, as writing over it would have kept them: a
// frame that root renders again is still its user's to render again.
TEST_F(FrameWriterTest, AReplacedFileKeepsItsOwnerAndPermissions)
{
    paint(Pass::Beauty, {0, 1, 0, 1});
    const passwd* user = getpwnam("nobody");
    ASSERT_NE(user, nullptr);
    // Only root can give a file to another user. Without that right the first case still checks
    // the permissions, and the owner stays the one running the test.
    const bool canGiveAway = geteuid() == 0;
    const struct {
        mode_t mode;
        bool isAnotherUsers;
    } cases[] = {{0660, true}, {0644, false}};
    for (const auto& [mode, isAnotherUsers] : cases) {
        // The trace shows the mode in decimal: 432 for 0660 and 420 for 0644.
        SCOPED_TRACE(mode);
        writeFile("out/frame", "the earlier frame");
        std::filesystem::permissions(path("frame"), std::filesystem::perms(mode));
        if (isAnotherUsers && canGiveAway) {
            ASSERT_EQ(chown(path("frame").c_str(), user->pw_uid, user->pw_gid), 0);
        }
        // The owner is taken from the file and not assumed, since it depends on who runs the test
        // and, in the second case, on what the first one left.
        struct stat before = {}, after = {};
        ASSERT_EQ(stat(path("frame").c_str(), &before), 0);
        ASSERT_TRUE(write({"png"}, {"frame"}));
        EXPECT_EQ(read("frame").spec().width, int(kSide));
        ASSERT_EQ(stat(path("frame").c_str(), &after), 0);
        // The mask drops the bits for the type of file, which st_mode holds as well.
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(std::pair(after.st_uid, after.st_gid), std::pair(before.st_uid, before.st_gid));
    }
}

// A user who keeps a frame's name as a link to a file elsewhere, on another disk say, has the file written through it,
// as opening the name to write would. A link to a link is followed to its end, and one that leads nowhere yet makes
// the file it names. The links stay as they were.
TEST_F(FrameWriterTest, AFileNamedByALinkIsWrittenWhereTheLinkLeads)
{
    paint(Pass::Beauty, {0, 1, 0, 1});
    const OtherDisk otherDisk(tempPath());
    writeFile("out/store/frame.png", "the earlier frame");
    std::filesystem::create_directory(path("links"));
    if (otherDisk.isThere())
        std::ofstream(otherDisk.path("frame.png")) << "the earlier frame";
    // The cases build on one another: links/again.png leads to links/frame.png, which the first
    // case made. Relative targets count from the link's own folder, so "../store/frame.png" in
    // links/ is store/frame.png. The other disk matters because a file cannot be renamed across
    // filesystems.
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // each a name and where it leads
        std::string file;                                       // at the end of them
        bool isOnOtherDisk = false;
    } cases[] = {
        {"a link", {{"links/frame.png", "../store/frame.png"}}, path("store/frame.png")},
        {"a link to a link", {{"links/again.png", "frame.png"}}, path("store/frame.png")},
        {"a link to no file yet", {{"links/new.png", "../store/new.png"}}, path("store/new.png")},
        {"two links to no file yet",
         {{"links/first.png", "second.png"}, {"links/second.png", "../store/far.png"}},
         path("store/far.png")},
        {"a link to another disk",
         {{"links/away.png", otherDisk.path("frame.png")}},
         otherDisk.path("frame.png"),
         true},
    };
    for (const auto& [what, links, file, isOnOtherDisk] : cases) {
        SCOPED_TRACE(what);
        if (isOnOtherDisk && !otherDisk.isThere())
            continue;
        for (const auto& [link, target] : links)
            std::filesystem::create_symlink(target, path(link));
        // Written by the first link's name. The further links in a case are only steps on the way
        // to the file.
        ASSERT_TRUE(write({"png"}, {links.front().first}));
        for (const auto& [link, target] : links)
            EXPECT_EQ(std::filesystem::read_symlink(path(link)), target) << link;
        // symlink_status does not follow a link, so this holds only if the end of the chain is a
        // real file and not one more link.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        EXPECT_EQ(read(links.front().first).spec().width, int(kSide));
    }
    EXPECT_THAT(RenderingSteps::filesBelow(path("store")), ElementsAre("far.png", "frame.png", "new.png"));
    // Skipping comes after the other cases have been checked. It reports that the one case was
    // left out, and keeps the list below from looking in a folder that does not exist.
    if (!otherDisk.isThere())
        GTEST_SKIP() << otherDisk.whyNot();
    EXPECT_THAT(RenderingSteps::filesBelow(otherDisk.path()), ElementsAre("frame.png"));
}

// However a file's name leads to the scene being rendered, the frame is not written, and the scene stays as it was.
// A batch render may render a copy of the scene under a process id, and the user's own file is the scene as well.
// Another file, a copy of the scene among them, is written over as ever.
TEST_F(FrameWriterTest, TheSceneBeingRenderedIsNeverWrittenOver)
{
    paint(Pass::Beauty, {0, 1, 0, 1});
    paint(Pass::Diffuse, {0, 1, 0, 1});
    // With AtToken the pass's name goes between the pieces as it is: "scenes/", "shot" and ".ma"
    // give scenes/shot.ma. Only the second pass meets the scene there, yet the beauty pass's file
    // must not stay either.
    const std::vector<ExportPass> beauty = {{Pass::Beauty}}, passes = {{Pass::Beauty}, {Pass::Diffuse, "shot"}};
    using Mode = RenderManager::RenderMode;
    // Comparing the text of the paths would not do. "deep" leads to scenes/below, so
    // deep/../shot.ma is the scene, although shortening the text gives shot.ma. "away" leads to
    // copy/below, so away/../shot.ma is the copy and may be written. In the batch cases
    // shot__4711.ma stands for shot.ma as well.
    const struct {
        const char* what;
        std::string scene;
        Strings pieces;
        std::vector<ExportPass> passes;
        std::string refused; // the file told of, or none where the frame is written
        Mode::Mode mode = Mode::Frame;
    } cases[] = {
        {"its own name", "scenes/shot.ma", {"scenes/shot.ma"}, beauty, "scenes/shot.ma"},
        {"a way up to it", "scenes/shot.ma", {"images/../scenes/shot.ma"}, beauty, "images/../scenes/shot.ma"},
        {"its folder as \".\"", "scenes/shot.ma", {"scenes/./shot.ma"}, beauty, "scenes/./shot.ma"},
        {"a doubled slash", "scenes/shot.ma", {"scenes//shot.ma"}, beauty, "scenes//shot.ma"},
        {"a link to its folder", "scenes/shot.ma", {"linked/shot.ma"}, beauty, "linked/shot.ma"},
        {"a way up from a link to a folder below it", "scenes/shot.ma", {"deep/../shot.ma"}, beauty, "deep/../shot.ma"},
        {"a link to it", "scenes/shot.ma", {"link.ma"}, beauty, "link.ma"},
        {"a pass's name", "scenes/shot.ma", {"scenes/", ".ma"}, passes, "scenes/shot.ma"},
        {"a scene opened through a link", "link.ma", {"scenes/shot.ma"}, beauty, "scenes/shot.ma"},
        {"the user's own file in a batch render of a copy",
         "scenes/shot__4711.ma",
         {"scenes/shot.ma"},
         beauty,
         "scenes/shot.ma",
         Mode::Batch},
        {"the copy in a batch render",
         "scenes/shot__4711.ma",
         {"scenes/shot__4711.ma"},
         beauty,
         "scenes/shot__4711.ma",
         Mode::Batch},
        {"another scene", "scenes/shot.ma", {"scenes/other.ma"}, beauty, ""},
        {"a copy of the scene", "scenes/shot.ma", {"copy/shot.ma"}, beauty, ""},
        {"a way up from a link that leads to a copy", "scenes/shot.ma", {"away/../shot.ma"}, beauty, ""},
        {"a scene that is not saved yet", "scenes/new.ma", {"scenes/new.ma"}, beauty, ""},
        {"a file named as a copy's original outside a batch render",
         "scenes/shot__4711.ma",
         {"scenes/shot.ma"},
         beauty,
         ""},
    };
    for (const auto& [what, scene, pieces, passes, refused, mode] : cases) {
        SCOPED_TRACE(what);
        // Each case starts from the same tree, since an earlier one may have replaced a file with
        // an image. scenes/new.ma is left out on purpose, as the scene that was never saved.
        std::filesystem::remove_all(path(""));
        for (const char* name : {"scenes/shot.ma", "scenes/shot__4711.ma", "scenes/other.ma", "copy/shot.ma"})
            writeFile("out/" + std::string(name), "//Maya ASCII 2017 scene\n");
        std::filesystem::create_directories(path("scenes/below"));
        std::filesystem::create_directories(path("copy/below"));
        std::filesystem::create_directory_symlink("scenes", path("linked"));
        std::filesystem::create_directory_symlink("scenes/below", path("deep"));
        std::filesystem::create_directory_symlink("copy/below", path("away"));
        std::filesystem::create_symlink("scenes/shot.ma", path("link.ma"));
        const Strings before = files();
        mel("file -rename \"" + path(scene) + "\"");

        // No render is started; the mode alone is set for the write, and it goes back to None
        // before the checks.
        RenderManager::m_RenderMode = mode;
        const bool written = write({"png"}, pieces, passes, ImageFileName::AtToken);
        RenderManager::m_RenderMode = Mode::None;
        EXPECT_EQ(written, refused.empty());
        if (refused.empty()) {
            EXPECT_EQ(read(pieces.front()).spec().width, int(kSide));
        } else {
            // The error has the path as it was asked for, not the one it resolves to.
            EXPECT_THAT(takeErrors(), ElementsAre("Vantor: Error writing image \"" + path(refused) +
                                                  "\": it is the scene being rendered"));
            EXPECT_EQ(files(), before);
        }
        for (const std::string& name : before) {
            std::error_code none;
            // The file that was written to is passed over, by whatever path it was reached, since
            // equivalent() compares the files and not their names. With an error code it returns
            // false instead of throwing when a path leads nowhere.
            if (!std::filesystem::equivalent(path(name), path(pieces.front()), none)) {
                EXPECT_EQ(readFile(path(name)), "//Maya ASCII 2017 scene\n") << name;
            }
        }
    }
}

TEST_F(FrameWriterTest, OtherFailuresAreReported)
{
    paint(Pass::Beauty, {0, 1, 0, 1});
    // Makes "taken" a folder and "taken/file" a file, so the first cannot be written as an image
    // and the second cannot serve as a folder.
    writeFile("out/taken/file", "");
    EXPECT_FALSE(write({"avi"}, {"frame.avi"}));
    EXPECT_FALSE(write({"png"}, {"taken/file/frame.png"}));
    EXPECT_FALSE(write({"png"}, {"taken"}));
    EXPECT_THAT(takeErrors(),
                ElementsAre(StartsWith("Vantor: Cannot write images of the format \"avi\""),
                            StartsWith("Vantor: Error creating output directory: \"" + path("taken/file")),
                            "Vantor: Error writing image \"" + path("taken") + "\": Is a directory"));
    EXPECT_THAT(files(), ElementsAre("taken/file"));

    // A missing folder is made on the way, also when its name has spaces and quotes.
    EXPECT_TRUE(write({"png"}, {"a \"quoted\" folder/frame.png"}));
}

} // namespace
