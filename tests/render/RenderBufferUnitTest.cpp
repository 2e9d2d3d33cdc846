/*
 * Checks how pictures from the engine's image callback are stored, dropped and read back, and
 * which caption text goes with them. A test picks a mode with start(), which empties and prepares
 * the static buffer of RenderManager, passes made-up images to the callback with deliver(), and
 * then reads the result through RenderManager's getters or looks into the slots. The mode and size
 * are written straight into RenderManager without starting a render, so start() has to come before
 * deliver().
 */
#include "render/RenderBuffer.h"
#include "render/RenderManager.h"
#include "render/RenderStatistics.h"
#include "support/LinkedPluginFixture.h"

#include <vantor/ApiRenderEngine.h>

using namespace testing;
using namespace Vantor;
using Mode = RenderManager::RenderMode;

namespace {

class RenderBufferTest : public LinkedPluginFixture {
protected:
    void SetUp() override
    {
        LinkedPluginFixture::SetUp();
        // Runs idle work that is already queued, so that it cannot mix with the events a test
        // records.
        host::control::pumpIdle();
        start(Mode::Ipr);
    }

    void TearDown() override
    {
        // The mode is static and outlives the test. Left set, it would claim a running render
        // while the base fixture tears down.
        RenderManager::m_RenderMode = Mode::None;
        LinkedPluginFixture::TearDown();
    }

    void start(Mode::Mode mode)
    {
        RenderManager::m_RenderMode = mode;
        // Images of the previous mode have to go first, or holds() would report them for the new
        // one.
        buffer.clear();
        buffer.prepareForImages(mode == Mode::Viewport);
    }

    /// One column of two pixels, with an unused pixel after each.
    static ApiRenderImage column(ImageType type, const void* pixels, RenderPassId pass = Pass::Beauty)
    {
        // A pitch of 2 pixels puts the second row at value 8 for four channels, 4 for two and 2
        // for one. With the arrays below, RGBA rows are thus 1-4 and 9-12. The current change
        // level keeps the image from counting as outdated.
        return {.type = type,
                .size = {1, 2},
                .pitch = 2,
                .pixels = pixels,
                .passId = pass,
                .samplesPerPixel = 3.9f,
                .maxSamplesPerPixel = 10,
                .changeLevel = ApiRenderEngine::getCurrentChangeLevel()};
    }

    void deliver(const std::vector<ApiRenderImage>& images)
    {
        RenderBuffer::imageReadyCallback({images.data(), images.size()}, &buffer);
    }

    bool holds(RenderPassId pass) const { return !buffer.slots[passToIndex(pass)].empty(); }

    RenderBuffer& buffer = RenderManager::m_RenderBuffer;
    const std::uint8_t bytes[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const float floats[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
};

TEST_F(RenderBufferTest, EveryImageTypeBecomesRgbaWithItsBottomRowFirst)
{
    // Mono values are repeated into red, green and blue, and a missing alpha becomes opaque: 255
    // for bytes, 1 for floats. Bytes are not scaled to 0-1 here.
    const std::pair<ImageType, std::vector<float>> cases[] = {
        {ImageType::LdrRgba, {9, 10, 11, 12, 1, 2, 3, 4}},   {ImageType::HdrRgba, {9, 10, 11, 12, 1, 2, 3, 4}},
        {ImageType::LdrMono, {3, 3, 3, 255, 1, 1, 1, 255}},  {ImageType::HdrMono, {3, 3, 3, 1, 1, 1, 1, 1}},
        {ImageType::LdrMonoAlpha, {5, 5, 5, 6, 1, 1, 1, 2}}, {ImageType::HdrMonoAlpha, {5, 5, 5, 6, 1, 1, 1, 2}}};
    for (const auto& [type, expected] : cases) {
        // The cast gives both branches the common type const void*.
        deliver({column(type, isHdr(type) ? static_cast<const void*>(floats) : bytes)});
        RenderStatistics stats;
        EXPECT_EQ(RenderManager::getFloatRenderBuffer(stats), expected) << int(type);
        EXPECT_EQ(stats.isHdr, isHdr(type));
        // The 3.9 samples per pixel are cut to 3, not rounded to 4.
        EXPECT_THAT((Numbers{1.0 * stats.width, 1.0 * stats.height, 1.0 * stats.samples}), ElementsAre(1, 2, 3));
    }
}

TEST_F(RenderBufferTest, AViewportGetsBytesWithTheTopRowFirst)
{
    start(Mode::Viewport);
    RenderStatistics stats;
    EXPECT_THAT(RenderManager::getCharRenderBuffer(stats), IsEmpty());
    // Memory figures are filled in even while there is no image to return.
    EXPECT_GT(stats.memory.total, 0u);

    ApiRenderImage image = column(ImageType::LdrMono, bytes);
    // The region's count is reported in place of the 3 that samplesPerPixel would give.
    image.regionSamplesPerPixel = 7;
    deliver({image});
    EXPECT_THAT(RenderManager::getCharRenderBuffer(stats), ElementsAre(1, 1, 1, 255, 3, 3, 3, 255));
    EXPECT_EQ(stats.samples, 7u);
}

TEST_F(RenderBufferTest, StrangeImagesAreSkippedAndAnEmptyOneEndsTheDelivery)
{
    ApiRenderImage noTarget = column(ImageType::LdrMono, bytes, Pass::Diffuse);
    // A maximum of 0 samples marks the empty image. It ends the loop over the delivery, so the
    // Environment image behind it is not stored, whereas the unknown type and pass before it are
    // merely passed over.
    noTarget.maxSamplesPerPixel = 0;
    deliver({column(ImageType(6), bytes), column(ImageType::LdrMono, bytes, RenderPassId(19)),
             column(ImageType::LdrMono, bytes, Pass::Emitters), noTarget,
             column(ImageType::LdrMono, bytes, Pass::Environment)});
    EXPECT_TRUE(holds(Pass::Emitters));
    // Counts the slots whose empty() is false, so Emitters has to be the sole one filled.
    EXPECT_EQ(std::ranges::count(buffer.slots, false, &RenderBuffer::Slot::empty), 1);
}

TEST_F(RenderBufferTest, OnlyLiveRendersKeepOutdatedImages)
{
    // Takes its change level before the calls below, which leave the engine at a later one.
    const ApiRenderImage outdated = column(ImageType::LdrMono, bytes);
    RenderManager::setRenderTarget(nullptr);
    RenderManager::stopRender(true);
    for (const Mode::Mode mode : {Mode::Ipr, Mode::Frame, Mode::Sequence, Mode::Viewport}) {
        start(mode);
        deliver({outdated});
        EXPECT_EQ(holds(Pass::Beauty), mode == Mode::Ipr || mode == Mode::Viewport) << mode;
    }
}

TEST_F(RenderBufferTest, ABurstOfImagesPostsOneEvent)
{
    host::control::recordCalls();
    for (int i = 0; i < 3; ++i)
        deliver({column(ImageType::LdrMono, bytes)});
    // Exactly one recorded call for three deliveries: while an event is pending, further images do
    // not post another.
    EXPECT_THAT(host::control::takeRecordedCalls(), ElementsAre(HasSubstr("idleHigh")));
    // It is not of the Render View's size, so it is dropped without a word.
    host::control::pumpIdle();
}

TEST_F(RenderBufferTest, ACheckerboardStandsInForTheFirstImage)
{
    RenderStatistics stats;
    RenderManager::m_iRenderWidth = 400;
    RenderManager::m_iRenderHeight = 300;
    const std::vector<float> pixels = RenderManager::getFloatRenderBuffer(stats);
    // Stops here on a wrong size, because the lambda below indexes without a check.
    ASSERT_EQ(pixels.size(), 400u * 300 * 4);
    const auto red = [&](int x, int y) { return pixels[(y * 400 + x) * 4]; };
    // The squares are 10 pixels wide at this size: crossing x = 10 or y = 10 flips the colour, and
    // crossing both flips it back.
    EXPECT_THAT((std::vector{red(9, 9), red(10, 9), red(9, 10), red(10, 10)}), ElementsAre(0.01f, 0, 0, 0.01f));
    EXPECT_TRUE(stats.isHdr);

    RenderManager::m_iRenderWidth = 2;
    RenderManager::m_iRenderHeight = 1;
    // In a tiny image the squares shrink to one pixel instead of leaving a single flat colour.
    EXPECT_THAT(RenderManager::getFloatRenderBuffer(stats), ElementsAre(0.01f, 0.01f, 0.01f, 1, 0, 0, 0, 1));

    ApiRenderEngine::setAsyncTonemapRenderPasses({});
    // A stale count shows that the call resets the statistics when no pass is being rendered.
    stats.samples = 5;
    EXPECT_THAT(RenderManager::getFloatRenderBuffer(stats), IsEmpty());
    EXPECT_EQ(stats.width + stats.samples, 0u);
}

TEST_F(RenderBufferTest, TheCaptionShowsWhatTheSettingsAskFor)
{
    // The assignment yields m_Settings itself, so changes through this reference reach the caption
    // code.
    SettingsValues& show = NodeVantorSettings::m_Settings = SettingsValues();
    // The values differ within each group, so two swapped fields would show up in the text.
    RenderStatistics stats{{.samples = 25, .maxSamples = 100, .renderTime = 3725.4f, .samplesPerSecond = 500'000},
                           {1, 2, 3, 4},
                           {12'345'678'901, 2'000'000, 3'999'999, 0, 5'000'000},
                           {123'456'789, 2, 3, 4, 5, 6, 7}};
    EXPECT_THAT(RenderManager::getStatisticsText(stats), IsEmpty());

    show.rendInfoShowSamples = show.rendInfoShowTime = show.rendInfoShowSpeed = show.rendInfoShowTextures = true;
    const auto line = [&](int index) {
        return std::string(RenderManager::getStatisticsText(stats).at(index).asChar());
    };
    // The time is rounded to 3725 s before the estimate is made: 3725 * 100 / 25 = 14900 s, which
    // is 04:08:20. Unrounded it would be 04:08:21.
    EXPECT_EQ(line(0), " Samples: 25/100 Time: 01:02:05/04:08:20 Speed: 500.00 Ks/sec");
    EXPECT_EQ(line(1), " RGB32: 1 RGB64: 2 Gray8: 3 Gray16: 4");

    show.rendInfoShowMemory = show.rendInfoShowTriangles = show.rendInfoShowEmitTriangles = true;
    show.rendInfoShowEmitInstances = show.rendInfoShowDispTriangles = show.rendInfoShowHair = true;
    show.rendInfoShowMeshes = show.rendInfoShowVoxels = true;
    // The memory line now takes index 1 from the textures. Megabytes are millions of bytes, cut
    // off: 3'999'999 gives 3M.
    EXPECT_EQ(line(1), " Memory: Used:12345M/Free:2M/Tot:3M/OoC:0M/PtP:5M Triangles: 123456789 Emit. prim.: 6"
                       " Emit. inst.: 7 Disp. tri.: 2 Hair: 3 Meshes: 5 Voxels: 4");

    stats = {{.samples = 0, .maxSamples = 100, .renderTime = 59.5f, .samplesPerSecond = 999'999}};
    // 59.5 s rounds up and carries into the minutes. Without samples there is nothing to divide
    // by, so the estimate is zero. 999'999 would print as 1000.00 Ks, so the larger unit is used.
    EXPECT_EQ(line(0), " Samples: 0/100 Time: 00:01:00/00:00:00 Speed: 1.00 Ms/sec");
}

} // namespace
