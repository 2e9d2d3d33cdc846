// Subdivision surfaces and instancers in rendered pictures.
#include "support/InstancerScript.h"
#include "support/RenderingFixture.h"

using namespace InstancerScript;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using GeometryRender = RenderingFixture;

/// At x = -5, 0 and 5.
std::vector<std::string> hues(const Picture& picture)
{
    return {picture.hueAt(8, 12), picture.hueAt(16, 12), picture.hueAt(24, 12)};
}

TEST_F(GeometryRender, InstancesOfAHiddenObjectFollowEditsAndTime)
{
    addCube("a", "1 0 0");
    mel("setAttr a.visibility 0;" + instancerOf("a", 1) + vectors("position0", "1 -5 0 0") +
        vectors("velocity0", "1 12 0 0"));
    EXPECT_THAT(hues(startIpr()), ElementsAre("red", "grey", "grey"));
    mel(vectors("position0", "2 -5 0 0 5 0 0"));
    EXPECT_THAT(hues(finishedPicture()), ElementsAre("red", "grey", "red"));
    mel("currentTime 11");
    EXPECT_THAT(hues(finishedPicture()), ElementsAre("grey", "red", "red"));
    mel("delete a");
    EXPECT_THAT(hues(finishedPicture()), ElementsAre("grey", "grey", "grey"));
    mel("delete copies");
}

// Its copies come from the cube's own place, and hang under the group. At y = 5 the picture's row is 20.
TEST_F(GeometryRender, AnObjectBelowAnInstancerStandsWhereTheTransformsAboveItPutIt)
{
    addCube("proto", "1 0 0");
    mel(instancerOf("proto", 1) + "group -em -n grp; setAttr grp.ty 5; parent -r copies grp; parent -r proto copies");
    const Picture first = startIpr();
    EXPECT_EQ(first.hueAt(16, 20), "red");
    EXPECT_EQ(first.hueAt(16, 12), "grey");
    mel("setAttr copies.tx -5");
    const Picture moved = finishedPicture();
    EXPECT_EQ(moved.hueAt(8, 20), "red");
    EXPECT_EQ(moved.hueAt(16, 20), "grey");
    mel("setAttr grp.ty 0");
    EXPECT_THAT(hues(finishedPicture()), ElementsAre("red", "grey", "red"));
}

// A load translates the shape before the instancer, which then has no placement for what is below it yet. At y = 3 the
// row is 18.
TEST_F(GeometryRender, AShapeBelowAnInstancerStandsWhereTheInstancerPutsIt)
{
    addCube("proto", "1 0 0");
    mel(instancerOf("proto", 1) + "parent -s -r protoShape copies; delete proto; setAttr copies.ty 3");
    const Picture picture = startIpr();
    EXPECT_EQ(picture.hueAt(16, 18), "red");
    EXPECT_NEAR(picture.at(16, 10)[1], 0.735f, 0.02f) << "the background, whose light of 0.5 is 0.735 in sRGB";
}

// Maya's shaders are not the engine's: the mesh shows a diffuse grey of 0.7, which the light of 0.5 makes 0.35, or
// 0.627 in sRGB. The background is 0.735. A mesh in no shading group shows the same grey.
TEST_F(GeometryRender, InstancesOfAMeshThatWearsMayasOwnShaderShowAsTheMeshDoes)
{
    mel("polyCube -w 4 -h 4 -d 4 -n a;" + instancerOf("a", 2) + vectors("position0", "2 -5 0 0 5 0 0"));
    const auto brightness = [](const Picture& picture) {
        std::vector<float> values;
        for (const unsigned x : {8u, 16u, 24u})
            values.push_back(picture.at(x, 12)[1]);
        return values;
    };
    const auto fallback = testing::FloatNear(0.627f, 0.02f);
    const std::string edits[] = {
        "",
        "shadingNode -asShader lambert -n paint; setAttr paint.color 1 0 0; sets -r true -nss true -em -n paintSG;"
        "connectAttr paint.outColor paintSG.surfaceShader; sets -e -fe paintSG a",
        "sets -e -remove paintSG aShape",
        "group -n g a; connectAttr -f g.matrix copies.inputHierarchy[0]",
    };
    for (const std::string& edit : edits) {
        mel(edit);
        EXPECT_THAT(brightness(renderFrame()), ElementsAre(fallback, fallback, fallback)) << edit;
    }
}

TEST_F(GeometryRender, ASubdivisionSurfaceFollowsItsCage)
{
    addCube("cage", "0 0 1");
    mel("setAttr cage.visibility 0; createNode polyToSubdiv -n refine; connectAttr cageShape.outMesh refine.inMesh;"
        "createNode subdiv -n blob; connectAttr refine.outSubdiv blob.create; sets -e -fe cageSG blob");
    EXPECT_THAT(hues(startIpr()), ElementsAre("grey", "blue", "grey"));
    mel("setAttr polyCube1.width 16");
    EXPECT_THAT(hues(finishedPicture()), ElementsAre("blue", "blue", "blue"));
}

TEST_F(GeometryRender, ASkinnedMeshStandsWhereItsTransformPutsIt)
{
    // A cube of side 4 whose geometry passes through a tweak and a skin cluster, as Maya saves it.
    addCube("paint", "1 0 0");
    mel("setAttr paint.visibility 0; file -import \"" TEST_SOURCE_FOLDER "/platform/host/scenes/skinnedBox.ma\";"
        "setAttr box.t 5 0 0; sets -e -fe paintSG boxShape");
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("shown without their unknown history: boxShape")));
    EXPECT_THAT(hues(renderFrame()), ElementsAre("grey", "grey", "red"));
}

TEST_F(GeometryRender, EachFaceShowsItsOwnMaterial)
{
    // Three faces, 5 wide, facing the camera; the cubes that bring the materials stand behind it.
    addCube("red", "1 0 0");
    addCube("blue", "0 0 1");
    mel("setAttr red.tz 50; setAttr blue.tz 50; polyPlane -n strip -w 15 -h 4 -sx 3 -sy 1; setAttr strip.rx 90;"
        "sets -e -fe redSG strip.f[0] strip.f[2]; sets -e -fe blueSG strip.f[1]");
    EXPECT_THAT(hues(startIpr()), ElementsAre("red", "blue", "red"));
    mel("sets -e -fe blueSG strip.f[0]");
    EXPECT_THAT(hues(finishedPicture()), ElementsAre("blue", "blue", "red"));
}

using GeometryExample = BatchRenderingFixture;

TEST_F(GeometryExample, ShowsTheRingAndPebblesOfSeveralColours)
{
    mel("file -f -o \"" TEST_SOURCE_FOLDER "/../examples/pebbles.ma\"; setAttr kernel.MaxSamples 4;"
        "setAttr defaultResolution.width 120; setAttr defaultResolution.height 50");
    renderBatch();
    EXPECT_THAT(takeWarnings(), testing::IsEmpty());

    const Picture picture = readPicture(imagePath("pebbles.png"));
    EXPECT_EQ(picture.hueAt(51, 37), "green");
    EXPECT_EQ(picture.hueAt(58, 13), "red");
    EXPECT_EQ(picture.hueAt(53, 10), "blue");
}

} // namespace
