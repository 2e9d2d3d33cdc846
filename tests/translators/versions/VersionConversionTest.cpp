// Scenes saved by older versions.
#include "support/RenderingFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The stamps that a converted scene ends up with. They also serve as the value that switches off
// the steps tied to the other stamp.
constexpr int kCurrentPlugin = 0x110019, kCurrentEngine = 8010400;

// Writes a scene's text to a file and opens it in the host, which runs the conversion, then looks
// at the outcome through MEL. Scenes can be varied by adding commands to their text, as a text
// scene is run from top to bottom and a later setAttr wins.
class OldScene : public RenderingFixture {
protected:
    static std::string scene(const std::string& name)
    {
        return readFile(TEST_SOURCE_FOLDER "/translators/versions/scenes/" + name);
    }

    void open(const std::string& text) { mel("file -f -o \"" + writeFile("old.ma", text) + "\""); }

    /// The oldest scene under other stamps.
    void openAs(int plugin, int engine)
    {
        // Added at the end, the stamps replace those written in the file before the conversion
        // looks at them.
        open(scene("oldest.ma") + "setAttr vantorSettings.pluginVersion " + std::to_string(plugin) +
             "; setAttr vantorSettings.vntVersion " + std::to_string(engine) + ";");
    }

    /// A scene from just before the pipeline nodes, with nothing but the settings node and `script`.
    void openWith(const std::string& script)
    {
        // The stamp is 0x90020 in hexadecimal. The attribute without a node name belongs to the
        // node just created.
        open("createNode vantorSettings -n vantorSettings; setAttr \".pluginVersion\" 589856;" + script);
    }

    std::string saved()
    {
        // The same name each time, so that the texts of two saves can be compared whole.
        mel("file -rename \"" + tempPath("saved.ma") + "\"; file -save -type mayaAscii");
        return readFile(tempPath("saved.ma"));
    }

    // The text goes straight behind getAttr, so flags such as -size can be passed along with the
    // plug.
    static double value(const std::string& plug) { return melNumber("getAttr " + plug); }

    // Gives the first node that feeds the plug, or an empty text if there is none. Shapes are
    // asked for, since otherwise the transform above a shape would be named.
    static std::string source(const std::string& plug)
    {
        const Strings nodes = melStrings("listConnections -source 1 -destination 0 -shapes 1 " + plug);
        return nodes.empty() ? "" : nodes[0];
    }

    static void expectValues(const std::vector<std::pair<std::string, double>>& expected)
    {
        for (const auto& [plug, number] : expected)
            EXPECT_NEAR(value(plug), number, 1e-4) << plug;
    }
};

TEST_F(OldScene, TheOldestOpensWithTodaysValuesAndNodes)
{
    open(scene("oldest.ma"));
    // The conversion makes these nodes and chooses their names, so they are looked up through
    // their connections.
    const std::string layer = source("vantorSettings.RenderLayer"), kernel = source("vantorSettings.Kernel");
    // Values that look alike take different paths: spare and sky are both environments, but end
    // with powers of 1.25 and 1.6667 and with different models.
    expectValues({{"vantorSettings.pluginVersion", kCurrentPlugin},
                  {"vantorSettings.vntVersion", kCurrentEngine},
                  {"vantorSettings.vntShutterPercent", 29},
                  {"shotImager.vntExposure", 0.5902},
                  {"shotImager.vntResponse", 3},
                  {"shotPostProc.vntCamPPglareRayCnt", 5},
                  {"shotShape.vntStereoOut", 0},
                  {"stereoShape.vntStereo", 2},
                  {"stereoShape.vntStereoOut", 3},
                  {"shotShape.nearClipPlane", 0.5},
                  {"spare.Power", 1.25},
                  {"spare.DaylightModel", 0},
                  {"skies|sky.Power", 1.6667},
                  {"skies|sky.DaylightModel", 1},
                  {"gradient.colorEntryList[0].position", 0},
                  {"volumeGradient.colorEntryList[0].position", 0.25},
                  {"cubeShape.vntAnimData", 2},
                  {"lampShape.vntAnimData", 0},
                  {layer + ".Enabled", 0},
                  {layer + ".LayerId", 7},
                  {layer + ".Invert", 1},
                  {layer + ".Mode", 2},
                  {kernel + ".OldVolumeBehavior", 1},
                  {"defaultRenderGlobals.imageFormat", 40}});
    EXPECT_EQ(melString("getAttr defaultRenderGlobals.imfPluginKey"), "");
    EXPECT_THAT(melNumbers("vantor -gpc shotImager.vntWhiteBalance"), ElementsAre(1, 0.5, 0.25));
    EXPECT_THAT(melNumbers("vantor -gpc backdrop.SkyColorTex"), ElementsAre(0.25, 0.5, 0.75));
    EXPECT_THAT(melNumbers("vantor -gpc late.SunSetColTex"), ElementsAre(1, 0.5, 0));
    EXPECT_THAT(melNumbers("vantor -gpc lampShape.OpacityTexture"), ElementsAre(0.25, -1, -1));

    // The connection has moved to the kernel node, and the old plug is left free.
    EXPECT_EQ(source(kernel + ".Texture"), "ambient");
    EXPECT_EQ(source("vantorSettings.Texture"), "");
    EXPECT_EQ(source("vantorSettings.Imager"), "perspImager");
    EXPECT_EQ(source("vantorSettings.PostProcessor"), "perspPostProc");
    EXPECT_EQ(melStrings("ls -type vantorImager").size(), 6u);
    EXPECT_THAT(source("vantorSettings.Environment"), testing::EndsWith("sky"));
    EXPECT_EQ(source("vantorSettings.VisEnvironment"), "backdrop");

    // A conversion that works is announced as information and gives no cause for a warning.
    EXPECT_THAT(takeWarnings(), IsEmpty());
    const Strings infos = takeInfos();
    EXPECT_THAT(infos, Contains(R"(Vantor: Converted to the new "vntExposure" attribute value of the camera "shot".)"));
    EXPECT_THAT(infos, Contains(R"(Vantor: Converted to the new "Model" attribute value of the environment "late".)"));
}

TEST_F(OldScene, ALaterOneKeepsItsKernelAndGainsNodesForEdgesAndWeights)
{
    open(scene("with-kernel-node.ma"));
    // The kernel node that the scene already has is kept, and no second one is made beside it.
    EXPECT_THAT(melStrings("ls -type vantorKernel"), ElementsAre("kernel"));
    EXPECT_THAT(melStrings("ls -type vantorSunSky"), ElementsAre("sky_1", "sky"));
    EXPECT_EQ(source("sharp.RoundEdges"), "");
    EXPECT_EQ(source("mixer.Displacement2"), "");
    // The slots are packed as they move: the texture from Displacement4 becomes entry 1, directly
    // after the one from Displacement2, so the list has two entries and no gap.
    EXPECT_EQ(source("mixer.displacementsList[0].Displacement"), "dents");
    EXPECT_EQ(source("mixer.displacementsList[1].Displacement"), "waves");
    // The blend weights are now inputs, so the former numbers live in the value nodes connected to
    // them.
    expectValues({{"-size mixer.displacementsList", 2},
                  {source("mixer.displacementsList[0].BlendWeight") + ".Value", 0.25},
                  {source("mixer.displacementsList[1].BlendWeight") + ".Value", 0.75},
                  {source("rounded.RoundEdges") + ".Radius", 0.5},
                  {"kernel.MaxSamples", 4},
                  {"kernel.OldVolumeBehavior", 1}});
}

TEST_F(OldScene, EachStepEndsAtItsVersion)
{
    // A row tests one stamp and keeps the other out of the way: with the current plug-in stamp the
    // engine stamp decides, and with an engine stamp of -1 the plug-in stamp does.
    struct Limit {
        int plugin, engine; // the last versions that need the step
        const char* hasRun;
    };
    // The expressions are true only if the step has run on the oldest scene.
    const Limit limits[] = {
        {kCurrentPlugin, 2149999, "`getAttr shotShape.vntExposure` < 1"},
        {kCurrentPlugin, 2159999, "`getAttr spare.Power` > 1"},
        {kCurrentPlugin, 2219999, "`getAttr shotShape.vntStereo` == 1"},
        {kCurrentPlugin, 3040299, "`getAttr gradient.GradInterp` == 3"},
        {kCurrentPlugin, 3040299, "`getAttr shotShape.nearClipPlane` == 0.5"},
        {0x9001E, -1, "`getAttr -size gradient.colorEntryList` == 3"},
        {0x90020, -1, "`getAttr shotShape.horizontalFilmOffset` != 0"},
        {0xBFFFF, -1, "`objExists shotImager`"},
        {0xCFFFF, -1, "`getAttr late.DaylightModel` == 0"},
        {0xDFFFF, -1, "`getAttr kernel.OldVolumeBehavior`"},
        {0xEFFFF, -1, "size(`ls -type vantorRoundEdgesNode`)"},
        {0x100000, -1, "`getAttr vantorSettings.SceneSpecificSettings`"},
        {0x110003, -1, "`getAttr -size mixer.displacementsList`"},
        {0x11000C, -1, "$opacity[0] < 1"},
    };
    for (const auto& [plugin, engine, hasRun] : limits) {
        // The scene is opened once at the limit, where the step must run, and once a version
        // later, where it must not.
        for (const int later : {0, 1}) {
            openAs(engine < 0 ? plugin + later : plugin, engine < 0 ? engine : engine + later);
            // The opacity is read in front of each expression because the last row needs an array;
            // the assignment gives melInt its result.
            EXPECT_EQ(melInt(std::string("float $opacity[] = `vantor -gpc lampShape.ot`; int $hasRun = ") + hasRun),
                      !later)
                << hasRun;
        }
    }
    // A far older plug-in stamp leaves the gradient with two entries, where 0x9001E gives three,
    // so the version also decides how that list is converted.
    openAs(9, -1);
    expectValues({{"-size gradient.colorEntryList", 2}, {"shotShape.horizontalFilmOffset", 0.15}});
    // An engine stamp of -1 does not count as very old: the power and the exposure stay at 1.
    openAs(-1, -1);
    expectValues({{"spare.Power", 1}, {"shotImager.vntExposure", 1}});
}

TEST_F(OldScene, ACurrentOrConvertedSceneIsLeftAlone)
{
    open(scene("oldest.ma"));
    const std::string converted = saved();
    // Drops the messages of the first conversion, so that the check below sees only those of the
    // second opening.
    takeInfos();
    open(converted);
    // Saving, opening and saving again must give the same text, so a second conversion would show
    // in any value or node it touched.
    EXPECT_EQ(saved(), converted);
    EXPECT_THAT(takeInfos(), testing::Not(Contains(testing::HasSubstr("Converted"))));

    // The contents are as old as ever, but the stamps alone decide, so no nodes appear and the old
    // values stay.
    openAs(kCurrentPlugin, kCurrentEngine);
    EXPECT_THAT(melStrings("ls -type vantorImager -type vantorPasses -type vantorRoundEdgesNode"), IsEmpty());
    expectValues({{"spare.Power", 1}, {"cubeShape.vntAnimData", 0}, {"defaultRenderGlobals.imageFormat", 13}});
}

TEST_F(OldScene, EveryKernelAndPassSettingReachesItsNode)
{
    const Strings all = melStrings("listAttr vantorSettings");
    const auto at = [&](const char* name) { return std::ranges::find(all, name); };
    // The attributes are listed in the order they were declared, and a range ends just before its
    // second name. PNoiseEn is therefore the first of the passes and not the last of the kernel.
    Strings kernel(at("KernelType"), at("PNoiseEn")), passes(at("PNoiseEn"), at("LayersEn"));
    // A texture is a connection and not a number that could be set here.
    std::erase(kernel, "Texture");
    std::erase_if(passes, [](const std::string& name) { return name == "PLayCShEn" || name == "pchname_cshad"; });
    passes.push_back("UvSet");
    // Guards the ranges: an attribute added, removed or moved has to be noticed here before the
    // comparison silently covers less.
    ASSERT_EQ(kernel.size(), 45u);
    ASSERT_EQ(passes.size(), 126u);

    // Each gets a value that is not its default.
    std::string script;
    for (const Strings& names : {kernel, passes}) {
        for (const std::string& name : names) {
            const std::string plug = "vantorSettings." + name, type = melString("getAttr -type " + plug);
            const double old = type == "string" ? 0 : value(plug);
            // Numbers stay close to the old value to remain within their limits: a whole number
            // above 2 goes down by one, a smaller one goes up, and a float is cut by a tenth, or
            // set to 0.5 if it was 0.
            const double other = type == "bool"    ? !old
                                 : type == "enum"  ? (old == 0 ? 1 : 4)
                                 : type == "float" ? (old == 0 ? 0.5 : old * 0.9)
                                                   : (old > 2 ? old - 1 : old + 1);
            // A text attribute gets its own name as its value, so that two mixed-up attributes
            // would differ.
            script +=
                "setAttr " + plug + (type == "string" ? " -type \"string\" " + name : " " + std::to_string(other));
            script += ";\n";
        }
    }
    openWith(script);
    for (const auto& [input, names] : {std::pair("Kernel", kernel), std::pair("Passes", passes)}) {
        const std::string node = source(std::string("vantorSettings.") + input);
        // The old attributes keep their values after the conversion, so they can serve as the
        // expectation. Comparing as text covers all the types.
        for (const std::string& name : names)
            EXPECT_EQ(melString("getAttr " + node + "." + name), melString("getAttr vantorSettings." + name)) << name;
    }
}

TEST_F(OldScene, LensShiftFollowsTheFilmFit)
{
    // The film is 1.5 by 1, and the shift a tenth of the image each way.
    struct Case {
        int fit, width;
        double x, y;
    };
    // The offset is a tenth of the film area that the picture shows. Fit 0 at 200 by 100 shows 1.5
    // by 0.75, giving 0.15 and 0.075; at 100 by 100 it shows 1 by 1. Fit 3 shows the whole film
    // and more: 2 by 1, or 1.5 by 1.5.
    for (const auto& [fit, width, x, y] : {Case{0, 200, 0.15, 0.075}, Case{0, 100, 0.1, 0.1}, Case{1, 100, 0.15, 0.15},
                                           Case{2, 200, 0.2, 0.1}, Case{3, 200, 0.2, 0.1}, Case{3, 100, 0.15, 0.15}}) {
        SCOPED_TRACE(testing::Message() << "fit " << fit << ", width " << width);
        open(scene("oldest.ma") + "setAttr shotShape.filmFit " + std::to_string(fit) +
             "; setAttr defaultResolution.height 100; setAttr defaultResolution.width " + std::to_string(width) + ";");
        expectValues({{"shotShape.horizontalFilmOffset", x}, {"shotShape.verticalFilmOffset", y}});
    }
}

TEST_F(OldScene, WithoutAMainEnvironmentOfItsOwnItGetsOne)
{
    // Neither node serves as the main environment: one sits in a namespace, the other is of the
    // kind that goes to the visible slot.
    openWith(R"(createNode vantorSunSky -n "prop:sky"; createNode vantorSunSky -n seen; setAttr ".Kind" 1;)");
    EXPECT_EQ(source("vantorSettings.VisEnvironment"), "seen");
    // Three nodes in all, so the main environment is a new one and neither of the two from the
    // scene.
    EXPECT_THAT(melStrings("ls -type vantorSunSky"),
                testing::UnorderedElementsAre("prop:sky", "seen", source("vantorSettings.Environment")));
}

TEST_F(OldScene, CamerasThatShareANameGetTheirImagers)
{
    // Both the cameras and their parents share their names, so only the full path tells them
    // apart, and the imagers' names need the part that differs.
    openWith(R"(createNode transform -n a; createNode transform -n eye -p a; createNode camera -n lens -p "a|eye";
                createNode transform -n b; createNode transform -n eye -p b; createNode camera -n lens -p "b|eye";)");
    EXPECT_THAT(melStrings("ls -type vantorImager"), testing::IsSupersetOf({"a_eyeImager", "b_eyeImager"}));
}

TEST_F(OldScene, AFailureCostsOnlyItsOwnObject)
{
    // Set before the opening, because the conversion runs within it. It makes the creation of one
    // imager fail, and the locked attribute makes one value impossible to set.
    host::control::injectFault({"MDGModifier::createNode", "vantorImager"});
    open(scene("oldest.ma") + "setAttr -lock on spare.Power;");
    EXPECT_THAT(takeErrors(), ElementsAre(R"(Vantor: Can't set the "Power" attribute of the environment "spare" )"
                                          "to convert it to the new value."));
    // The imager of the next camera steps in for the one that could not be made.
    EXPECT_EQ(source("vantorSettings.Imager"), "topImager");
    // The other environment is still converted, and the scene is stamped as current despite the
    // two failures.
    expectValues({{"late.Power", 1.6667}, {"vantorSettings.pluginVersion", kCurrentPlugin}});
}

TEST_F(OldScene, ASlotWhoseConnectionCantBeReadEndsTheConversionUnstamped)
{
    host::control::injectFault({"MPlug::connectedTo", "Displacement3"});
    open(scene("with-kernel-node.ma"));
    // Without this, a fault that never fired would let the checks below speak of an ordinary
    // conversion.
    ASSERT_EQ(host::control::firedFaults(), 1);
    // What came before stays done, and the next opening tries again.
    EXPECT_EQ(source("mixer.displacementsList[0].Displacement"), "dents");
    // The slot after the unreadable one was not reached and keeps its connection.
    EXPECT_EQ(source("mixer.Displacement4"), "waves");
    EXPECT_NE(source("rounded.RoundEdges"), "");
    // The stamps are those of the file, which is what lets the next opening start the conversion
    // again.
    expectValues({{"vantorSettings.pluginVersion", 0xD0000}, {"vantorSettings.vntVersion", 3040300}});
}

TEST_F(OldScene, ItRendersInBatchMode)
{
    // The host has to be started anew, as batch mode is chosen at its start.
    restartWithPlugin(true);
    open(scene("oldest.ma"));
    // Set after the opening, because the conversion puts its own image format there.
    mel("setAttr defaultRenderGlobals.imageFormat 32");
    renderBatch();
    const Picture picture = readPicture(imagePath(imageFiles().at(0)));
    // One pixel on a red object and one off it, so a picture that is red all over would fail too.
    EXPECT_EQ(picture.hueAt(13, 5), "red");
    EXPECT_NE(picture.hueAt(30, 14), "red");
}

} // namespace
