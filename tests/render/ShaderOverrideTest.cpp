/*
 * Checks the viewport's material preview, from the first draw to the unloading of the plug-in.
 * Drawing a material queues a job for a worker thread, whose colour and texture arrive later
 * through idle events, so the tests keep drawing and pumping until the expected picture appears. A
 * frame holds two shader variants: the untextured one gives the plain colour and the textured one
 * the preview map. Edits, renames, failures and deletions are made between draws to see that the
 * right picture wins and that nothing is left behind.
 */
#include "support/ViewportFixture.h"

namespace control = host::control;
using namespace testing;

namespace {

class ViewportPreview : public PluginFixture {
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        engine::control::setRenderThreads(2);
        mel("setAttr vantorSettings.SceneSpecificSettings 1");
        addMaterial("paint");
    }

    // Makes a red material with a 4x4 preview at 2 samples, small enough to arrive quickly.
    static void addMaterial(const std::string& name)
    {
        mel("createNode vantorDiffuseMaterial -name " + name + "; vantor -tcp \"" + name + ".Diffuse\" 1 0 0;" +
            "setAttr " + name + ".vntVpTexRes 4; setAttr " + name + ".vntVpTexSpp 2");
    }

    /// Draws until the preview texture is as wide as that and has that hue.
    static control::MaterialFrame awaitPreview(unsigned width, const std::string& hue,
                                               const std::string& name = "paint")
    {
        control::MaterialFrame frame;
        // Draws anew in every round, because the preview arrives between draws and an earlier
        // frame would not show it. On a timeout the check fails and the last frame is returned.
        EXPECT_TRUE(control::pumpIdleUntil([&] {
            frame = control::drawMaterial(name);
            const Picture picture = mapOf(frame.textured);
            return picture.width == width && picture.centreHue() == hue;
        })) << width
            << " " << hue;
        return frame;
    }

    static std::vector<float> colorOf(const control::MaterialFrame& frame)
    {
        // value() throws when nothing was drawn, which fails the test instead of reading an empty
        // optional.
        return frame.untextured.value().numbers.at("diffuseColor");
    }
};

TEST_F(ViewportPreview, IsRedAndFollowsEdits)
{
    control::MaterialFrame frame = control::drawMaterial("paint");
    EXPECT_EQ(frame.key, "vntShdrOvrpaint");
    // Black stands in until the first result arrives.
    EXPECT_THAT(colorOf(frame), ElementsAre(0, 0, 0));
    EXPECT_THAT(frame.drawing.callsOf("addGeometryRequirement"), SizeIs(3));

    frame = awaitPreview(4, "red");
    EXPECT_THAT(colorOf(frame), ElementsAre(Gt(0.5), Lt(0.1), Lt(0.1)));
    EXPECT_THAT(frame.drawing.callsOf("drawGeometry"), SizeIs(1));
    EXPECT_THAT(control::liveTextures(), ElementsAre("vntTex_paint_4x4"));
    // The arrival of a preview has to ask the panels for a redraw, since nothing else would make
    // them show it. Other panels may be refreshed too.
    EXPECT_THAT(control::takeViewRefreshes(), IsSupersetOf({"modelPanel1", "modelPanel4"}));

    mel("vantor -tcp \"paint.Diffuse\" 0 0 1");
    EXPECT_THAT(colorOf(awaitPreview(4, "blue")), ElementsAre(Lt(0.1), Lt(0.1), Gt(0.5)));
    mel("setAttr paint.vntVpTexRes 2");
    awaitPreview(2, "blue");
    // A new size needs a new texture, and the old 4x4 one must have been released.
    EXPECT_THAT(control::liveTextures(), ElementsAre("vntTex_paint_2x2"));
}

TEST_F(ViewportPreview, ARenamedMaterialKeepsItsLookWhenAnotherTakesItsName)
{
    awaitPreview(4, "red");
    // From here on the name paint belongs to another material. A preview kept by name alone would
    // give primer the blue look or paint the red one.
    mel("rename paint primer");
    addMaterial("paint");
    mel("vantor -tcp \"paint.Diffuse\" 0 0 1");
    awaitPreview(4, "blue");
    awaitPreview(4, "red", "primer");
    // Drawing primer in between must not have changed what paint shows.
    EXPECT_EQ(mapOf(control::drawMaterial("paint").textured).centreHue(), "blue");
}

TEST_F(ViewportPreview, EveryEffectDeclaresWhatIsSet)
{
    const struct {
        MHWRender::DrawAPI api;
        bool multiDraw;
        // A piece of source expected in this variant. The core profile appears twice because its
        // source differs with multi-draw.
        const char* mark;
    } effects[] = {{MHWRender::kOpenGL, true, "MipFilter = Point"},
                   {MHWRender::kDirectX11, true, "ps_4_0"},
                   {MHWRender::kOpenGLCoreProfile, false, ": WorldViewProjection;"},
                   {MHWRender::kOpenGLCoreProfile, true, "[64] : WorldViewProjMD;"}};
    mel("setAttr vantorSettings.vntVpShininess 3");
    for (const auto& [api, multiDraw, mark] : effects) {
        SCOPED_TRACE(mark);
        control::setDrawApi(api);
        addMaterial("coat");
        // The material has no shininess of its own yet, so the 3 from the settings applies.
        EXPECT_THAT(awaitPreview(4, "red", "coat").textured->numbers["shininess"], ElementsAre(3));
        mel("setAttr coat.vntVpShininess 2");
        // Drawn once without waiting: the new shininess takes effect at once and the finished red
        // map is kept.
        const auto effect = control::drawMaterial("coat", {.multiDraw = multiDraw}).textured;
        EXPECT_THAT(effect.value().source, AllOf(HasSubstr(mark), HasSubstr(": LightDirection;")));
        EXPECT_THAT(effect->numbers.at("shininess"), ElementsAre(2));
        EXPECT_EQ(mapOf(effect).centreHue(), "red");
        // The name is used again in the next round, which needs a fresh material made under the
        // next draw API.
        mel("delete coat");
    }
}

TEST_F(ViewportPreview, DrawsInAPlainColourPassOnly)
{
    // No semantic at all is not enough, and a depth semantic rules the pass out even next to
    // colorPass.
    for (const Strings& semantics : {Strings{}, {"colorPass", "depthPass"}, {"colorPass", "normalDepthPass"}})
        EXPECT_FALSE(control::drawMaterial("paint", {semantics}).textured);
    EXPECT_FALSE(control::drawMaterial("paint", {.hasShaderOverride = true}).textured);
    // A further semantic that is not about depth does no harm.
    EXPECT_TRUE(control::drawMaterial("paint", {{"colorPass", "opaqueGeometry"}}).textured);
}

TEST_F(ViewportPreview, AFailedPreviewIsGreyUntilTheRefreshCommand)
{
    engine::control::setPreviewsFail(true);
    const control::MaterialFrame frame = awaitPreview(4, "grey");
    // A failure gives mid grey in both variants, which sets it apart from the black of a preview
    // still on its way.
    EXPECT_THAT(colorOf(frame), Each(128 / 255.0f));
    EXPECT_THAT(mapOf(frame.textured).pixels, Each(ElementsAre(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1)));

    engine::control::setPreviewsFail(false);
    // The command asks for the preview again now that the engine can deliver it.
    mel("vntvr -r");
    awaitPreview(4, "red");
}

TEST_F(ViewportPreview, NothingIsQueuedWithoutSamplesOrACopy)
{
    // Has the material computed first, so that the items it creates are part of the count below.
    computed("paint.outMaterial");
    const std::size_t items = engine::control::liveItemCount();
    // Zero in the settings wins over the 2 samples set on the material itself.
    mel("setAttr vantorSettings.vntVpTexSpp 0");
    control::drawMaterial("paint");
    // Without its refresh flag the command queues nothing, even though samples are allowed again.
    mel("setAttr vantorSettings.vntVpTexSpp 1; vntvr");
    // A refresh needs a copy of the material for the worker. When copying fails, no job may be
    // queued and no item may be left over.
    engine::control::setFailures({.copying = true});
    mel("vntvr -refresh");
    engine::control::setFailures({});

    // The worker takes its jobs in order, so any of these would be done before another material's.
    addMaterial("coat");
    awaitPreview(4, "red", "coat");
    mel("delete coat");
    EXPECT_EQ(mapOf(control::drawMaterial("paint").textured).width, 0u);
    // Items of the deleted material may be released a little later, so this allows up to five
    // seconds. The result is ignored because the next check prints the actual count.
    control::pumpIdleUntil([&] { return engine::control::liveItemCount() == items; }, std::chrono::seconds(5));
    EXPECT_EQ(engine::control::liveItemCount(), items);
}

TEST_F(ViewportPreview, ACameraMappedImageLeavesOneColour)
{
    // The image reaches the material through a second texture, so the search for camera mapping
    // has to follow the connections upstream.
    mel("createNode vantorImageTexture -name image; setAttr image.camMapped 1;"
        "createNode vantorInvertTexture -name invert;"
        "connectAttr image.outTex invert.Texture; connectAttr invert.outTex paint.Roughness");
    // Such an image depends on the camera, which a flat preview cannot show, so the map shrinks to
    // a single pixel.
    awaitPreview(1, "red");
    mel("setAttr image.camMapped 0");
    awaitPreview(4, "red");
}

TEST_F(ViewportPreview, FastEditsEndInTheLastOne)
{
    for (int edit = 0; edit < 50; ++edit) {
        // Green runs from 0.5 to 0.99, so each edit differs from the one before and outdates its
        // preview.
        mel("vantor -tcp \"paint.Diffuse\" 0 " + std::to_string(0.5 + edit / 100.0) + " 0");
        control::drawMaterial("paint");
        // Idle work runs after every seventh edit, so results can arrive in the midst of the edits
        // as well as after them.
        if (edit % 7 == 0)
            control::pumpIdle();
    }
    mel("vantor -tcp \"paint.Diffuse\" 0 0 1");
    awaitPreview(4, "blue");
}

// Colours are rendered first, so the worker is at a slow texture when the colour has arrived, and has another waiting.
TEST_F(ViewportPreview, TheWorkerSurvivesDeletionANewSceneAndTheUnload)
{
    const auto keepWorkerBusy = [] {
        for (const std::string name : {"slow", "slower"}) {
            addMaterial(name);
            // 32 * 32 * 16 = 16384 samples instead of 32 keep the worker busy long enough for what
            // follows.
            mel("setAttr " + name + ".vntVpTexRes 32; setAttr " + name + ".vntVpTexSpp 16");
            control::drawMaterial(name);
        }
        // Red above zero means that the colour of the second material has arrived, while the
        // textures are still to be done.
        EXPECT_TRUE(control::pumpIdleUntil([] { return colorOf(control::drawMaterial("slower"))[0] > 0; }));
    };
    keepWorkerBusy();
    // Takes away both the material being rendered and the one waiting.
    mel("delete slow slower");
    keepWorkerBusy();
    mel("file -force -new");
    // A new scene must release the textures at once, even with a job still running.
    EXPECT_THAT(control::liveTextures(), IsEmpty());
    keepWorkerBusy();
    // The worker has to end before the plug-in's code goes away, although it still has work.
    unloadPlugin();
}

} // namespace
