// How a render starts, restarts, reports and stops.
#include "RenderFixture.h"

#include <vantor/ApiMainWindow.h>

#include <future>
#include <semaphore>
#include <thread>

using namespace rendertest;
using testing::ElementsAre;
using Engine = ApiRenderEngine;

namespace {

// Adds a scene with indirect light and a callback that can be swapped between renders. Tests that
// need exact pixel values replace the geometry with a glowing quad.
class RenderSession : public RenderTest {
protected:
    void SetUp() override
    {
        // Must come first, since it starts the engine and creates the target that is edited below.
        RenderTest::SetUp();
        material = make(Type::GlossyMaterial, {{Pin::Roughness, 0.3f}});
        set(target, {{Pin::Environment, make(Type::DaylightEnvironment)}});
        // The ball has a radius of 0.5 and so rests on the plane at y = -0.5.
        show(group({ball(material), moved(make(Type::Plane), 0, -0.5f, 0), moved(quad(glowing()), 1, 1, -1)}));
    }

    void onImage(std::function<void(const ApiRenderImage&)> handler)
    {
        // Removing the callback waits for a call in progress, so the engine's thread cannot be
        // inside the old handler while it is replaced.
        Engine::setOnNewImageCallback(nullptr, nullptr);
        m_handler = std::move(handler);
        // The engine takes a plain function and a pointer, so the fixture itself travels as the
        // pointer. The handler runs once for each image, not once for each delivery.
        Engine::setOnNewImageCallback(
            [](const ApiArray<ApiRenderImage>& images, void* self) {
                for (const ApiRenderImage& image : images)
                    static_cast<RenderSession*>(self)->m_handler(image);
            },
            this);
    }

    static RenderResultStatistics statistics()
    {
        RenderResultStatistics result;
        Engine::getRenderResultStatistics(result);
        return result;
    }

    ApiNode* material = nullptr;

private:
    std::function<void(const ApiRenderImage&)> m_handler;
};

TEST_F(RenderSession, TheSameGraphGivesTheSameImageOnOneAndOnEightThreads)
{
    setResolution(48, 48);
    control::setRenderThreads(1);
    const Picture alone = render();
    control::setRenderThreads(8);
    // Compared without tolerance. Float sums depend on their order, so samples must be added up in
    // the same order whatever the number of threads.
    EXPECT_TRUE(render().pixels == alone.pixels);
}

TEST_F(RenderSession, ImagesComeOnAnEngineThreadAndAnIntermediateOneComesFirst)
{
    std::vector<float> samples;
    std::vector<uint64_t> updates;
    Engine::setAsyncUpdateCallback(
        [](uint64_t level, void* list) { static_cast<std::vector<uint64_t>*>(list)->push_back(level); }, &updates);
    // The capture `main` is set here, on the test's thread, while the body runs on the engine's.
    onImage([&, main = std::this_thread::get_id()](const ApiRenderImage& image) {
        EXPECT_NE(std::this_thread::get_id(), main);
        // Exactly one update has been reported before each image, and it carries the level of that
        // image.
        EXPECT_THAT(updates, ElementsAre(image.changeLevel));
        EXPECT_EQ(image.maxSamplesPerPixel, 16);
        // Holds for the last image too: the pass counts as finished only after its delivery.
        EXPECT_FALSE(statistics().finished(Pass::Beauty));
        samples.push_back(image.samplesPerPixel);
    });
    Engine::setRenderTargetNode(target);
    ApiMainWindow::runDispatchLoopUntil(1'000'000);

    EXPECT_EQ(statistics().state, RenderState::Finished);
    EXPECT_TRUE(statistics().finished(Pass::Beauty));
    // Ends the test if there are too few images, as `front` and `back` need a filled vector.
    ASSERT_GE(samples.size(), 2u);
    EXPECT_EQ(samples.front(), 1);
    EXPECT_EQ(samples.back(), 16);
}

TEST_F(RenderSession, OnlyAPushedRealChangeRestartsTheRender)
{
    const Picture before = render();
    // Three edits follow that must not raise the level: a field of view set to the value it has, a
    // node that nothing links to, and a real change that has not been pushed yet.
    const uint64_t level = Engine::getCurrentChangeLevel();
    set(camera, {{Pin::Fov, 90.0f}});
    make(Type::DiffuseMaterial, {{Pin::Diffuse, 0.1f}});
    ApiChangeManager::update();
    set(material, {{Pin::Diffuse, Float3{1, 0, 0}}});
    EXPECT_EQ(Engine::getCurrentChangeLevel(), level);

    ApiChangeManager::update();
    EXPECT_GT(Engine::getCurrentChangeLevel(), level);
    // This pixel is just right of and above the centre, at (0.125, 0.125) in the plane z = 0, and
    // so on the ball.
    const Pixel red = latest().at(4, 3);
    EXPECT_GT(red.x, before.at(4, 3).x);
    EXPECT_EQ(statistics().changeLevel, Engine::getCurrentChangeLevel());

    Engine::setClayMode(ClayMode::Grey);
    // The red material has hardly any green, and grey clay in its place brings it back. The mode
    // takes effect without an update.
    EXPECT_GT(latest().at(4, 3).y, 10 * red.y);

    target->destroy();
    EXPECT_EQ(Engine::getRenderTargetNode(), nullptr);
    EXPECT_EQ(statistics().state, RenderState::Stopped);
}

TEST_F(RenderSession, AnEditedMeshIsBuiltAnew)
{
    ApiNode* mesh = quad(glowing(), 4);
    show(mesh);
    EXPECT_THAT(render().at(0, 0), isGrey(1));
    // The reversed order turns the face towards -Z. The camera then sees its back, which gives no
    // light.
    setArray<int>(mesh, Attr::PointIndices, {3, 2, 1, 0});
    ApiChangeManager::update();
    EXPECT_THAT(latest().at(0, 0), isGrey(0));
}

TEST_F(RenderSession, APauseHoldsTheSamplesUntilItEnds)
{
    std::promise<void> paused;
    onImage([&](const ApiRenderImage& image) {
        // A promise can be fulfilled only once, so this relies on a single image with one sample.
        if (image.samplesPerPixel == 1) {
            Engine::pauseRendering();
            paused.set_value();
        }
    });
    Engine::setRenderTargetNode(target);
    paused.get_future().wait();
    // The wait gives up, because the paused render does not finish.
    EXPECT_FALSE(control::waitForRender(30));
    EXPECT_EQ(statistics().state, RenderState::Paused);
    EXPECT_EQ(statistics().samples, 1u);
    Engine::continueRendering();
    EXPECT_TRUE(control::waitForRender());
}

TEST_F(RenderSession, RemovingACallbackWaitsForItAndIsLegalInsideIt)
{
    // `entered` tells the test that the handler is running, and `mayReturn` keeps it there until
    // the test lets go.
    std::binary_semaphore entered(0), mayReturn(0);
    onImage([&](const ApiRenderImage&) {
        entered.release();
        mayReturn.acquire();
    });
    Engine::setRenderTargetNode(target);
    entered.acquire();
    // Needs its own thread, because the removal blocks for as long as the handler does.
    auto removal = std::async(std::launch::async, [] { Engine::setOnNewImageCallback(nullptr, nullptr); });
    EXPECT_EQ(removal.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // Detaching the target must not wait for the handler, which is released only on the next line.
    Engine::setRenderTargetNode(nullptr);
    mayReturn.release();
    removal.get();

    int calls = 0;
    // Inside its own call the removal cannot wait for that call to end. It takes effect at once,
    // so the later images of the render are not counted.
    onImage([&](const ApiRenderImage&) {
        ++calls;
        Engine::setOnNewImageCallback(nullptr, nullptr);
        Engine::setRenderTargetNode(target);
    });
    render();
    EXPECT_EQ(calls, 1);
}

TEST_F(RenderSession, ARegionRendersOverThePictureBefore)
{
    show(quad(glowing(), 4));
    setResolution(4, 3);
    // Both corners belong to the region: columns 1 to 2 and rows 0 to 1.
    Engine::setRenderRegion(true, {1, 0}, {2, 1}, 0);
    EXPECT_THAT(render().drawing(), ElementsAre(".##.", ".##.", "...."));
    // The far corner is cut to the film, which leaves pixel (3, 2). What the first region rendered
    // stays.
    Engine::setRenderRegion(true, {3, 2}, {99, 99}, 0);
    EXPECT_THAT(latest().drawing(), ElementsAre(".##.", ".##.", "...#"));
    Engine::setRenderRegion(false, {}, {}, 0);
    EXPECT_THAT(latest().drawing(), ElementsAre("####", "####", "####"));
}

TEST_F(RenderSession, EachToneMapTypeEncodesTheLightItsOwnWay)
{
    show(quad(glowing(Float3{0.25f, 0, 0}), 4));
    ApiNode* imager = make(Type::Imager, {{Pin::Exposure, 2.0f}});
    set(target, {{Pin::Imager, imager}});
    // Linear light ignores the exposure of 2. `Hdr` applies it and the sRGB curve: 0.25 * 2 = 0.5
    // becomes 0.7354. `Ldr` rounds that to a byte, 0.7354 * 255 = 187.5, so 188. The ACES image
    // has no exposure either, and its wider primaries spread the red over all three channels: 0.25
    // * 0.44 = 0.11 in the first.
    EXPECT_THAT(render().at(0, 0), isColor(0.25f, 0, 0));
    EXPECT_THAT(latest(Pass::Beauty, Tonemap::Hdr).at(0, 0), isColor(0.7354f, 0, 0));
    EXPECT_THAT(latest(Pass::Beauty, Tonemap::Ldr).at(0, 0), isColor(188.0f / 255, 0, 0));
    EXPECT_THAT(latest(Pass::Beauty, Tonemap::HdrAces).at(0, 0), isColor(0.1099f, 0.0224f, 0.0044f));

    // The quad covers half of the one pixel.
    show(moved(quad(glowing(), 4), 2, 0, 0));
    setResolution(1, 1);
    set(kernel, {{Pin::AlphaChannel, true}});
    // Without premultiplication the colour stays 1 and only alpha tells the coverage. With it the
    // colour is scaled by alpha, 1 * 0.5.
    EXPECT_EQ(render().at(0, 0), (Pixel{1, 1, 1, 0.5f}));
    set(imager, {{Pin::PremultipliedAlpha, true}});
    EXPECT_EQ(render().at(0, 0), (Pixel{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(RenderSession, AllSixImageTypesArriveWithTheirPitch)
{
    set(target, {{Pin::RenderPasses, make(Type::RenderPasses, {{Pin::PassZDepth, true}})}});
    const RenderPassId passes[] = {Pass::Beauty, Pass::ZDepth};
    Engine::setAsyncTonemapRenderPasses({passes, 2});
    control::setRowPadding(3);
    std::map<RenderPassId, Picture> delivered;
    std::set<ImageType> types;
    onImage([&](const ApiRenderImage& image) {
        // Eight pixels of width and three of padding.
        EXPECT_EQ(image.pitch, 11u);
        types.insert(image.type);
        // Each image replaces the one before, so the final one is left when `render` returns.
        delivered[image.passId] = toPicture(image);
    });
    for (const bool alpha : {false, true}) {
        for (const TonemapType tonemap : {Tonemap::Ldr, Tonemap::Hdr}) {
            set(kernel, {{Pin::AlphaChannel, alpha}});
            Engine::setAsyncTonemapType(tonemap);
            render();
            for (const RenderPassId pass : passes)
                EXPECT_EQ(delivered[pass].pixels, latest(pass, tonemap).pixels);
        }
    }
    // One, two or four channels, each as bytes or as floats.
    EXPECT_EQ(types.size(), 6u);
}

TEST_F(RenderSession, EditingPreviewingAndStoppingDuringARenderLeaveItSound)
{
    setResolution(32, 32);
    set(kernel, {{Pin::MaxSamples, 1'000'000}});
    onImage([](const ApiRenderImage& image) { toPicture(image); });
    std::jthread previewer([this](const std::stop_token& stop) {
        std::vector<uint8_t> pixels(8 * 8 * 4);
        // Previews at least once, even if the stop comes early.
        do {
            EXPECT_TRUE(Engine::previewMaterial(material, {8, 8}, {0, 0, 1, 1}, 8, 1, PreviewType::Ball, Tonemap::Ldr,
                                                pixels.data()));
            // The ball does not reach the corner pixel, whose alpha is 0, but covers pixel (4, 4).
            EXPECT_EQ(pixels[3], 0);
            EXPECT_EQ(pixels[(4 * 8 + 4) * 4 + 3], 255);
        } while (!stop.stop_requested());
    });
    for (int round = 0; round < 30; ++round) {
        // Every fifth round runs without a target, so edits and picks also meet a stopped engine.
        Engine::setRenderTargetNode(round % 5 == 4 ? nullptr : target);
        control::waitForRender(2);
        // In round 0 the side is 0 and the face has no area.
        ApiNode* mesh = quad(material, 0.1f * static_cast<float>(round));
        show(mesh);
        set(material, {{Pin::Diffuse, 0.03f * static_cast<float>(round)}});
        ApiChangeManager::update();
        Engine::PickIntersection hit;
        Engine::pick(16, 16, true, &hit, 1);
        mesh->destroy();
    }
    // Assigning an empty thread requests the stop and joins, so no preview runs past this line.
    previewer = {};
    // The engine exits with a render running.
    Engine::setRenderTargetNode(target);
}

TEST_F(RenderSession, DevicesAreReportedAndBadChoicesRefused)
{
    control::setDevices({{.name = "Display", .canRender = false}, {.name = "Compute", .memory = 1 << 20}}, {{0, 1}});
    EXPECT_STREQ(Engine::getDeviceName(1), "Compute");
    EXPECT_TRUE(Engine::isDeviceUsedForRendering(1));
    render();
    ApiDeviceMemoryUsage usage;
    Engine::getMemoryUsage(1, usage);
    EXPECT_GT(usage.used, 0u);
    EXPECT_EQ(usage.used + usage.free, 1u << 20);

    const unsigned devices[] = {0, 1, 2};
    const Vec2<unsigned> pair{0, 1};
    EXPECT_TRUE(Engine::setDevicesActivity(devices + 1, 1, nullptr, 0, devices, 1, devices, 2, &pair, 1));
    // Device 0 cannot render and device 2 does not exist.
    EXPECT_FALSE(Engine::setDevicesActivity(devices, 3, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0));
    // Also takes the error away, which `TearDown` would otherwise report.
    EXPECT_EQ(control::takeErrors().size(), 1u);
    // Still the choice accepted first: the refused call has changed nothing.
    EXPECT_THAT(control::deviceActivity(), testing::FieldsAre(ElementsAre(1), ElementsAre(), ElementsAre(0),
                                                              ElementsAre(0, 1), ElementsAre(pair)));
}

} // namespace
