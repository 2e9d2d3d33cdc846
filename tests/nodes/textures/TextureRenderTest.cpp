// Textures from their Maya nodes to the pixels of a quad that faces the camera.
#include "support/RenderingFixture.h"

#include <vantor/ApiNode.h>

namespace {

// Holds the scene that the tests share. They either edit what feeds image or connect another
// texture to paint.Diffuse, then compare hues at fixed pixels, which leaves room for shading and
// noise that exact colours would not.
class TextureRender : public RenderingFixture {
protected:
    /// The quad reaches from -5 to 5, and shows the image texture "image" of four coloured corners.
    void SetUp() override
    {
        // This override hides the base set-up, so it has to call it, and does so before writing
        // project files and building the scene.
        RenderingFixture::SetUp();
        // The file lists its rows from the top: red and green, then blue and black.
        writeFile("project/corners.ppm", "P3 2 2 255  255 0 0  0 255 0  0 0 255  0 0 0\n");
        // A polyPlane lies flat and faces up; the turn by 90 degrees about X stands it upright,
        // facing along +Z.
        mel(R"(polyPlane -w 10 -h 10 -sx 1 -sy 1 -n quad; setAttr quad.rotateX 90;
            shadingNode -asShader vantorDiffuseMaterial -n paint;
            sets -renderable true -noSurfaceShader true -empty -n paintSG;
            connectAttr paint.outColor paintSG.surfaceShader; sets -e -forceElement paintSG quad;
            createNode vantorImageTexture -n image; setAttr -type "string" image.File "corners.ppm";
            connectAttr image.outTex paint.Diffuse)");
    }

    /// The hues in the middle of the quad's quarters: the upper two, then the lower two.
    static std::string quarters(const Picture& picture = finishedPicture())
    {
        // Pixel rows count from the bottom, so y 16 is the upper half and y 8 the lower. The four
        // points lie evenly around the quad's middle at (16, 12).
        return picture.hueAt(12, 16) + " " + picture.hueAt(20, 16) + " " + picture.hueAt(12, 8) + " " +
               picture.hueAt(20, 8);
    }

    // A single pixel fills the whole texture, so the hue at any point of the quad tells which file
    // was used.
    void writeColor(const std::string& name, const std::string& rgb) const
    {
        writeFile("project/" + name, "P3 1 1 255 " + rgb + "\n");
    }

    static constexpr const char* kUpright = "red green blue black";
};

TEST_F(TextureRender, AnImageLandsTheRightWayUpAndFollowsEveryTransform)
{
    EXPECT_EQ(quarters(startIpr()), kUpright);
    const char* turnedLeft = "green black red blue";
    // The expected strings follow from moving the four corners. A scale of -1 in X swaps the
    // columns, and a shift of half the image in Y swaps the rows. A quarter turn to the left
    // brings green to the upper left and red to the lower left. For vantorTransform3D, flipping
    // the rows first and then turning left gives black, green, blue, red.
    const std::array<const char*, 3> cases[] = {
        {"vantorScaleTransform", "setAttr t.Scale -1 1 1", "green red black blue"},
        {"vantorRotationTransform", "setAttr t.Rotation 0 0 90", turnedLeft},
        {"vantorFullTransform", "setAttr t.Translation 0 0.5 0", "blue black red green"},
        {"vantorTransform3D", "setAttr t.Rotation 0 0 90; setAttr t.Scale 1 -1 1", "black green blue red"},
        {"vantorTransform2D", "setAttr t.Rotation 90 0", turnedLeft},
    };
    for (const auto& [type, edit, expected] : cases) {
        mel(std::string("createNode ") + type + " -n t; connectAttr t.outTransform image.Transform;" + edit);
        EXPECT_EQ(quarters(), expected) << type;
        mel("delete t");
    }
    // With the last transform deleted the image must return to its own placement, not keep the
    // final edit.
    EXPECT_EQ(quarters(), kUpright);
}

TEST_F(TextureRender, ProjectionsPlaceItInTheWorld)
{
    // One unit of each projection is as large as the quad, and starts at its middle.
    mel("createNode vantorScaleTransform -n size; setAttr size.Scale 10 10 10");
    startIpr();
    // Linear and Box start the image at the quad's middle, so it repeats with a shift of half its
    // size both ways. Each quarter then shows the corner diagonally opposite: black comes to the
    // upper left and red to the lower right.
    const std::pair<std::string, const char*> cases[] = {
        {"Linear", "black blue green red"},
        {"Box", "black blue green red"},
        {"Spherical", kUpright},
        {"Cylindrical", kUpright},
    };
    for (const auto& [kind, expected] : cases) {
        mel("createNode vantor" + kind + "Projection -n p; setAttr p.PosType 1;" +
            "connectAttr size.outTransform p.Transform; connectAttr p.outProj image.Projection");
        EXPECT_EQ(quarters(), expected) << kind;
        mel("delete p");
    }
    // The UV projection ignores the world placement used above and goes back to the quad's own
    // UVs, hence upright again.
    mel("createNode vantorUVProjection -n p; connectAttr p.outProj image.Projection");
    EXPECT_EQ(quarters(), kUpright);
}

TEST_F(TextureRender, PatternsDriveAGradient)
{
    // The stops turn a pattern's value into a band of colour: red for low values, green around the
    // middle between 0.35 and 0.65, blue for high ones. A pattern that is low on the left and high
    // on the right thus reads red, blue, red, blue.
    mel(R"(createNode vantorGradientTexture -n ramp; connectAttr -f ramp.outTex paint.Diffuse;
        setAttr ramp.GradInterp 1; setAttr ramp.cel[0].color 1 0 0; setAttr ramp.cel[1].color 0 0 1;
        setAttr ramp.cel[2].position 0.35; setAttr ramp.cel[2].color 0 1 0;
        setAttr ramp.cel[3].position 0.65; setAttr ramp.cel[3].color 0 0 1)");
    startIpr();
    const std::pair<std::string, const char*> cases[] = {
        {"SawWave", "red blue red blue"},
        {"SineWave", "blue red blue red"},
        {"TriangleWave", "green green green green"},
        {"Checks", "red blue blue red"},
    };
    for (const auto& [kind, expected] : cases) {
        mel("createNode vantor" + kind + "Texture -n pattern; connectAttr pattern.outTex ramp.Input");
        EXPECT_EQ(quarters(), expected) << kind;
        mel("delete pattern");
    }
    mel("connectAttr image.outTex ramp.cel[0].Texture");
    EXPECT_EQ(quarters(), "red blue blue blue");
}

TEST_F(TextureRender, EditsOfStopsAndTilesReachARunningRender)
{
    writeColor("red.ppm", "255 0 0");
    writeColor("green.ppm", "0 255 0");
    mel(R"(createNode vantorGradientTexture -n ramp; connectAttr -f ramp.outTex paint.Diffuse;
        setAttr ramp.GradInterp 1; createNode vantorImageTilesTexture -n tiles;
        setAttr -type "string" tiles.euvt[0].eutn "red.ppm"; setAttr -type "string" tiles.euvt[1].eutn "green.ppm")");
    startIpr();
    // The edits build on each other, so their order matters. Removing stop 2 brings back the blue
    // given to stop 0 by the first edit, and so does deleting tiles, since the stop falls back to
    // its own colour. Removing tile 0 makes the green tile 1 the first one. Without the ramp,
    // paint shows its unconnected grey.
    const std::pair<const char*, const char*> edits[] = {
        {"setAttr ramp.cel[0].colorB 1", "blue"},
        {"setAttr ramp.cel[2].position 0.2; setAttr ramp.cel[2].color 0 1 0", "green"},
        {"removeMultiInstance ramp.cel[2]", "blue"},
        {"connectAttr tiles.outTex ramp.cel[0].Texture", "red"},
        {"removeMultiInstance tiles.euvt[0]", "green"},
        {R"(setAttr -type "string" tiles.euvt[1].eutn "red.ppm")", "red"},
        {"delete tiles", "blue"},
        {"delete ramp", "grey"},
    };
    for (const auto& [edit, hue] : edits) {
        mel(edit);
        EXPECT_EQ(finishedPicture().centreHue(), hue) << edit;
    }
}

TEST_F(TextureRender, ConstantsOperatorsAndChannelsShadeAsTheirFormulasSay)
{
    writeColor("white.ppm", "255 255 255");
    // The node "expected" holds a plain constant that is shaded by the same material under the
    // same light as the texture being tested. Comparing the two pictures avoids having to know how
    // a texture value turns into a pixel value.
    mel(R"(createNode vantorRGBSpectrumTexture -n expected;
        createNode vantorRGBSpectrumTexture -n a; setAttr a.inColor 0.2 0.4 0.6;
        createNode vantorFloatTexture -n b; setAttr b.Value 0.25)");
    const std::string both = "connectAttr a.outTex t.Texture1; connectAttr b.outTex t.Texture2;";
    const std::string white = R"(setAttr -type "string" t.File "white.ppm"; connectAttr b.outTex t.Power)";
    // The colours are worked out from a = (0.2, 0.4, 0.6) and b = 0.25. Mix moves a quarter of the
    // way from a to b: 0.2 * 0.75 + 0.25 * 0.25 = 0.2125. CosineMix first eases the amount to (1 -
    // cos(45°)) / 2, about 0.146, which gives 0.2073. Subtract expects 0 in red, where 0.2 - 0.25
    // would be negative. A gamma of 2 squares each channel, and Clamp lifts only the red, from 0.2
    // to 0.25.
    const std::array<std::string, 3> cases[] = {
        {"Add", both, "0.45 0.65 0.85"},
        {"Subtract", both, "0 0.15 0.35"},
        {"Multiply", both, "0.05 0.1 0.15"},
        {"Mix", both + "connectAttr b.outTex t.Amount", "0.2125 0.3625 0.5125"},
        {"CosineMix", both + "connectAttr b.outTex t.Amount", "0.2073 0.378 0.5487"},
        {"Compare", both + "connectAttr a.outTex t.Texture4", "0.2 0.4 0.6"},
        {"Invert", "connectAttr a.outTex t.Texture", "0.8 0.6 0.4"},
        {"Clamp", "connectAttr a.outTex t.Input; connectAttr b.outTex t.Min", "0.25 0.4 0.6"},
        {"ColorCorrect", "connectAttr a.outTex t.vntTexture; setAttr t.Gamma 2", "0.04 0.16 0.36"},
        {"UvwTransform", "connectAttr a.outTex t.InputTexture", "0.2 0.4 0.6"},
        {"Triplanar", "setAttr t.CoordSpace 1", "0 0 1"},
        {"AlphaImage", white, "0.25 0.25 0.25"},
        {"FloatImage", white, "0.25 0.25 0.25"},
        {"PolygonSide", "", "1 1 1"},
        {"PolygonSide", "setAttr t.Invert 1", "0 0 0"},
        {"Falloff", "setAttr t.Normal 0.2; setAttr t.Grazing 0.9", "0.2 0.2 0.2"},
    };
    startIpr();
    for (const auto& [kind, edit, color] : cases) {
        // The constant is rendered before the tested node exists; -f then lets that node take over
        // the connection to Diffuse.
        mel("setAttr expected.inColor " + color + "; connectAttr -f expected.outTex paint.Diffuse");
        const Picture::Pixel expected = finishedPicture().centre();
        mel("createNode vantor" + kind + "Texture -n t; connectAttr -f t.outTex paint.Diffuse;" + edit);
        EXPECT_THAT(finishedPicture().centre(), testing::Pointwise(testing::FloatNear(0.005f), expected)) << kind;
        mel("delete t");
    }
}

TEST_F(TextureRender, NoisesVaryAndFollowTheirTransform)
{
    // Takes the spread between the brightest and darkest red channel in a block of 10 by 10
    // pixels, x from 11 to 20 and y from 7 to 16, which lies on the quad.
    const auto contrast = [] {
        const Picture picture = finishedPicture();
        std::vector<float> greys;
        for (unsigned i = 0; i < 100; ++i)
            greys.push_back(picture.at(11 + i % 10, 7 + i / 10)[0]);
        return std::ranges::max(greys) - std::ranges::min(greys);
    };
    // At a million times the size, the block covers so little of the pattern that it looks almost
    // flat. A spread that stays high would mean the transform never arrived.
    mel("createNode vantorScaleTransform -n vast; setAttr vast.Scale 1e6 1e6 1e6");
    startIpr();
    for (const std::string kind : {"Noise", "Marble", "RidgedFractal", "Turbulence"}) {
        mel("createNode vantor" + kind + "Texture -n t; connectAttr -f t.outTex paint.Diffuse");
        EXPECT_GT(contrast(), 0.1) << kind;
        // The Noise node names this input Transform, while the other three call it Scale.
        mel(std::string("connectAttr vast.outTransform t.") + (kind == "Noise" ? "Transform" : "Scale"));
        EXPECT_LT(contrast(), 0.02) << kind;
        mel("delete t");
    }
}

TEST_F(TextureRender, VertexAttributesComeFromTheMeshsColourSets)
{
    // Red at the bottom and blue at the top. The one set fills a colour and a float slot, which both bear its name.
    const std::string scene = writeFile("painted.ma", R"(//Maya ASCII 2017 scene
        createNode transform -n "painted";
        createNode mesh -n "paintedShape" -p "painted";
        setAttr ".clst[0].clsn" -type "string" "A";
        setAttr ".clst[0].clsp[0:1]" 1 0 0 1 0 0 1 1;
        setAttr ".vt[0:3]" -5 -5 0 5 -5 0 5 5 0 -5 5 0;
        setAttr ".ed[0:3]" 0 1 1 1 2 1 2 3 1 3 0 1;
        setAttr ".fc[0]" -type "polyFaces" f 4 0 1 2 3 mc 0 4 0 0 1 1;)");
    // The imported mesh takes the quad's place and its material. Each slot finds its data by set
    // name; the float slot asks for channel R of the same set.
    mel("delete quad; file -import \"" + scene + R"("; sets -e -forceElement paintSG painted;
        setAttr -type "string" paintedShape.vntColorAttr1Name "A";
        setAttr -type "string" paintedShape.vntFloatAttr1Name "A.R";
        createNode vantorColorVertexAttrTexture -n color; setAttr -type "string" color.Name "A";
        createNode vantorFloatVertexAttrTexture -n red; setAttr -type "string" red.Name "A";
        connectAttr -f color.outTex paint.Diffuse)");
    const Picture colors = startIpr();
    EXPECT_EQ(colors.hueAt(16, 4) + " " + colors.hueAt(16, 19), "red blue");
    mel("connectAttr -f red.outTex paint.Diffuse");
    const Picture picture = finishedPicture();
    // Red is 1 at the bottom and 0 at the top, so as a grey value the lower pixel is the brighter
    // one. The blue channel tells the two textures apart: with the colour texture still connected,
    // blue would grow towards the top and the comparison would fail.
    EXPECT_GT(picture.at(16, 8)[2], picture.at(16, 16)[2] + 0.2);
}

TEST_F(TextureRender, SequencesAndTilesPickTheirFiles)
{
    writeColor("a.01.ppm", "255 0 0");
    writeColor("a.02.ppm", "0 255 0");
    writeColor("b.01.ppm", "0 0 255");
    writeColor("b.02.ppm", "255 0 0");
    // The expression ties the frame extension to the current time, so changing the time alone must
    // swap a.01.ppm for a.02.ppm.
    mel(R"(playbackOptions -min 1 -max 2; currentTime 1; setAttr -type "string" image.File "a.01.ppm";
        setAttr image.useFrameExtension 1; expression -s "image.frameExtension=frame")");
    EXPECT_EQ(startIpr().centreHue(), "red");
    mel("currentTime 2");
    EXPECT_EQ(finishedPicture().centreHue(), "green");

    // Scaling by half makes the quad show the whole grid of two by two tiles. Entries count from
    // the lower left, row by row, so entries 2 and 3 are the upper ones. The lower right stays
    // blue in all three pictures, which is the colour set in tiles.etc.
    mel(R"(createNode vantorImageTilesTexture -n tiles; setAttr tiles.GridSize 2 2; setAttr tiles.etc 0 0 1;
        setAttr -type "string" tiles.euvt[0].eutn "a.01.ppm"; setAttr -type "string" tiles.euvt[1].eutn "";
        setAttr -type "string" tiles.euvt[2].eutn "b.02.ppm"; setAttr -type "string" tiles.euvt[3].eutn "a.02.ppm";
        createNode vantorScaleTransform -n half; setAttr half.Scale 0.5 0.5 1;
        connectAttr half.outTransform tiles.Transform; connectAttr -f tiles.outTex paint.Diffuse)");
    EXPECT_EQ(quarters(), "red green red blue");
    mel("setAttr tiles.useFrameExtension 1; expression -s \"tiles.frameExtension=frame\"");
    // At frame 2 only the lower left changes, from a.01 to a.02, since entries 2 and 3 already
    // name their second file. Back at frame 1 those three tiles show b.01, a.01 and a.01.
    EXPECT_EQ(quarters(), "red green green blue");
    mel("currentTime 1");
    EXPECT_EQ(quarters(), "blue red red blue");
}

TEST_F(TextureRender, AMissingOrCorruptImageIsReportedAndTheRenderGoesOn)
{
    // The header promises 9 by 9 binary pixels, but a single byte follows, so the file opens and
    // then fails while its pixels are read.
    writeFile("project/corrupt.ppm", "P6 9 9 255 x");
    startIpr();
    for (const std::string name : {"missing.ppm", "corrupt.ppm"}) {
        mel("setAttr -type \"string\" image.File \"" + name + "\"");
        EXPECT_EQ(finishedPicture().centreHue(), "grey");
        // The log is flushed before idle work is pumped, and only then are the messages collected;
        // taken earlier, the report might not have come through yet.
        engine::control::flushLog();
        host::control::pumpIdle();
        std::string shown = takePrinted();
        // All channels are joined, because the test only asks that the file's name is reported
        // somewhere, not at which severity.
        for (const Strings& messages : {takeInfos(), takeWarnings(), takeErrors()})
            shown += testing::PrintToString(messages);
        EXPECT_THAT(shown, testing::HasSubstr(name));

        // The same name now holds a valid green image. The File attribute has not changed, so
        // ReloadFile is what asks for another read.
        writeColor(name, "0 255 0");
        mel("setAttr image.ReloadFile 1");
        EXPECT_EQ(finishedPicture().centreHue(), "green");
    }
}

TEST_F(TextureRender, ABakedFileTextureKeepsItsPlacement)
{
    mel(R"(setAttr -type "string" image.File ""; setAttr image.bakingSize 0;
        createNode file -n photo; setAttr -type "string" photo.fileTextureName "corners.ppm";
        createNode place2dTexture -n place; connectAttr place.outUV photo.uvCoord;
        connectAttr photo.outColor image.bakingInput)");
    EXPECT_EQ(quarters(startIpr()), kUpright);
    mel("setAttr place.offsetU 0.5");
    // Half an image of offset in U swaps the left and right columns, which shows that
    // place2dTexture takes part in the baking.
    EXPECT_EQ(quarters(), "green red black blue");
}

TEST_F(TextureRender, ACameraMappedImageStaysPutInTheView)
{
    // A square image that fills the frame's height has the middles of its quarters 6 pixels from the centre.
    mel("setAttr quad.scale 5 5 5; setAttr quad.rotateY 20; setAttr image.camMapped 2; setAttr image.BorderMode 2");
    // Three points lie inside the square image's quarters. The fourth, at x 1, is left of it: 24
    // pixels wide around x 16, the image starts at about x 4, so grey is expected there.
    const auto view = [](const Picture& picture) {
        return picture.hueAt(10, 18) + " " + picture.hueAt(21, 18) + " " + picture.hueAt(10, 6) + " " +
               picture.hueAt(1, 18);
    };
    EXPECT_EQ(view(startIpr()), "red green blue grey");
    // The camera rolls and moves while the quad stays put, so only a mapping tied to the camera
    // gives the same picture again.
    mel("setAttr shot.rotateZ 90; setAttr shot.translateX 3; vantor -ipd");
    EXPECT_EQ(view(finishedPicture()), "red green blue grey");

    writeFile("project/wide.ppm", "P3 2 1 255  255 0 0  0 255 0\n");
    mel("setAttr -type \"string\" image.File \"wide.ppm\"");
    // Twice as wide as high, this image covers the full width at the same height, so x 1 now falls
    // on its red half.
    EXPECT_EQ(view(finishedPicture()), "red green red red");

    mel("setAttr image.camMapped 0");
    // The picture itself is not needed; the call lets the edit reach the engine before its pins
    // are inspected.
    finishedPicture();
    EXPECT_FALSE(engineNode("image").inputNode(Vantor::Pin::Projection));
    EXPECT_FALSE(engineNode("image").inputNode(Vantor::Pin::Transform));
}

class BatchTextureRender : public TextureRender {
    void configure(host::control::Options& options) override { options.batch = true; }
};

TEST_F(BatchTextureRender, ACameraMappedImageFollowsEachCamera)
{
    // The camera's name in the prefix gives each camera its own file. A mapping taken from the
    // upright camera would appear upside down in the turned one, showing black and green on the
    // left instead of red and blue.
    mel("setAttr quad.scale 5 5 5; setAttr -type \"string\" defaultRenderGlobals.imageFilePrefix \"<Camera>\";"
        "setAttr image.camMapped 1; duplicate -n turned shot; setAttr turned.rotateZ 180");
    renderBatch();
    // Stops the test here if an image is absent, since the loop below would otherwise pass without
    // having checked both cameras.
    ASSERT_EQ(imageFiles().size(), 2u);
    for (const std::string& file : imageFiles()) {
        const Picture picture = readPicture(imagePath(file));
        EXPECT_EQ(picture.hueAt(8, 18) + " " + picture.hueAt(8, 6), "red blue") << file;
    }
}

TEST_F(BatchTextureRender, TheExampleOpensWholeAndRenders)
{
    // Few samples and a small picture keep the render short; the pixel positions below hold only
    // for 90 by 50.
    mel("file -f -o \"" TEST_SOURCE_FOLDER "/../examples/textures.ma\"; setAttr kernel.MaxSamples 4;"
        "setAttr defaultResolution.width 90; setAttr defaultResolution.height 50; setAttr baked.bakingSize 0");
    renderBatch();
    EXPECT_THAT(takeWarnings(), testing::IsEmpty());
    const Picture picture = readPicture(imagePath("textures.png"));
    // Counts the pixels of a hue in a block of 10 by 10 around a ball's centre, reaching from 5
    // below it to 4 above. The coordinates are unsigned, so a centre must be at least 5 from the
    // left and bottom edges.
    const auto count = [&](unsigned ballX, unsigned ballY, const std::string& hue) {
        int pixels = 0;
        for (unsigned i = 0; i < 100; ++i)
            pixels += picture.hueAt(ballX - 5 + i % 10, ballY - 5 + i / 10) == hue;
        return pixels;
    };
    // Out of 100 pixels, the low thresholds ask only that the hue is clearly present, as both
    // patterns mix it with others.
    EXPECT_GT(count(45, 35, "red"), 20) << "turbulence through a gradient";
    EXPECT_GT(count(45, 18, "red"), 10) << "the baked checker";
}

} // namespace
