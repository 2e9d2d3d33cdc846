/*
 * Tests the material preview: a viewer that renders one object with one material through the same
 * engine that the viewport and live renders use. The fixture builds a small Maya scene and a
 * description of what to preview. A test changes either of them and shows it, then checks the
 * viewer's pixels or the engine nodes below the "Material preview" target. A finished preview
 * hands the engine back only while idle work is pumped, so tests that need the picture or the next
 * render wait for that, and the others look at the nodes straight after showing.
 */
#include "support/ViewportFixture.h"

#include <control/Hypershade.h>
#include <maya/MFnMesh.h>

namespace control = host::control;
using namespace testing;
using namespace Vantor;

namespace {

// Maya multiplies row vectors from the left, so the translation stands in the last row. The rest
// stays the identity that MMatrix starts with.
MMatrix movedBy(double x, double y, double z)
{
    MMatrix matrix;
    matrix[3][0] = x;
    matrix[3][1] = y;
    matrix[3][2] = z;
    return matrix;
}

/// The viewer's camera is like "shot", and its object is a cube like the scene's, of the red material "paint".
class MaterialViewer : public ViewportFixture {
protected:
    void SetUp() override
    {
        ViewportFixture::SetUp();
        // The film is 1 inch wide and the focal length 12.7 mm, half an inch, so the lens sees 90
        // degrees across. From z = 10 the front face of the cube, at z = 2, is 8 units away, where
        // the view is 16 units wide and 12 high. At 32 by 24 pixels that makes 2 pixels per unit.
        // The cube is hidden so that renders of the scene itself don't show it.
        mel("polyCube -width 4 -height 4 -depth 4 -name ball; setAttr ball.visibility 0;"
            "createNode camera -name lens; setAttr lens.focalLength 12.7;"
            "setAttr lens.horizontalFilmAperture 1; setAttr lens.verticalFilmAperture 0.75;"
            "createNode pointLight -name lamp; setAttr lamp.intensity 2;"
            "createNode vantorDiffuseMaterial -name paint; vantor -tcp \"paint.Diffuse\" 1 0 0");
    }

    void show() { EXPECT_TRUE(control::showInViewer("Vantor Viewer", scene)); }

    /// Shows the scene and waits until the viewer has given the engine back.
    Picture preview()
    {
        show();
        EXPECT_EQ(target(), "Material preview");
        // The engine is given back by idle work on this thread, so merely waiting for the render
        // would never end the preview.
        EXPECT_TRUE(control::pumpIdleUntil([] { return target() != "Material preview"; }));
        const control::ViewerState state = control::viewerState();
        return {state.width, state.height, state.pixels};
    }

    static ApiNode* input(PinId pin) { return engineNode("Material preview").inputNode(pin); }
    // Index 0 is the previewed object, and the cubes of the lights follow from 1. Each input is a
    // placement, with the mesh as its geometry.
    static ApiNode* meshAt(unsigned index) { return input(Pin::Mesh)->inputNodeIx(index)->inputNode(Pin::Geometry); }

    control::ViewerScene scene{
        .mesh = {"ball"}, .camera = {"lens", movedBy(0, 0, 10)}, .material = "paint", .width = 32, .height = 24};
};

TEST_F(MaterialViewer, ShowsTheMaterialOnItsObjectAndFollowsEdits)
{
    engine::control::setRowPadding(3);
    // The front face now spans x 3 to 7 and y 2 to 6, thus columns 22 to 30 and rows 16 to 24
    // counted from the bottom. A picture that is flipped either way fails one of the three hue
    // checks.
    scene.mesh.matrix = movedBy(5, 4, 0);
    const Picture picture = preview();
    ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(32u, 24u));
    EXPECT_EQ(picture.hueAt(24, 18), "red");
    EXPECT_EQ(picture.hueAt(24, 5), "grey");
    EXPECT_EQ(picture.hueAt(7, 18), "grey");
    EXPECT_THAT(control::viewerState().progress, AllOf(Contains(0.25f), Each(Lt(1))));
    EXPECT_EQ(target(), "none");

    mel("vantor -tcp \"paint.Diffuse\" 0 0 1");
    EXPECT_EQ(preview().hueAt(24, 18), "blue");

    control::stopViewer();
    EXPECT_EQ(control::viewerState().progress.back(), -1);
    EXPECT_EQ(control::viewerState().description, "Vantor Material preview");
}

TEST_F(MaterialViewer, RendersAtEachSizeItIsGiven)
{
    scene.mesh.matrix = movedBy(5, 4, 0);
    for (const auto& [width, height] : {std::pair{32u, 24u}, {16u, 12u}, {40u, 30u}}) {
        scene.width = width;
        scene.height = height;
        const Picture picture = preview();
        ASSERT_EQ(std::pair(picture.width, picture.height), std::pair(width, height));
        EXPECT_EQ(picture.hueAt(width * 3 / 4, height * 3 / 4), "red") << width;
        EXPECT_EQ(picture.hueAt(width * 3 / 4, height / 4), "grey") << width;
    }
}

TEST_F(MaterialViewer, KeepsItsObjectsUntilItIsClosed)
{
    // Computed beforehand, so that the engine items these two need are in the count and don't look
    // like leftovers of the viewer.
    computed("paint.outMaterial");
    computed("kernel.outKernel");
    const std::size_t itemsBefore = engine::control::liveItemCount();
    show();
    const ApiNode* first = meshAt(0);
    scene.swatchObjectId = 1;
    show();
    const ApiNode* second = meshAt(0);
    EXPECT_NE(second, first);
    // The material is the mesh's first input.
    EXPECT_EQ(second->inputNodeIx(0), &engineNode("paint"));

    // Going back to object 0 must find the mesh made for it earlier. The new material has no
    // engine node, and both meshes let go of the old one, also the one that isn't shown.
    scene.swatchObjectId = 0;
    scene.material = "lambert1";
    show();
    EXPECT_EQ(meshAt(0), first);
    EXPECT_EQ(first->inputNodeIx(0), nullptr);
    EXPECT_EQ(second->inputNodeIx(0), nullptr);

    control::closeViewer();
    EXPECT_EQ(engine::control::liveItemCount(), itemsBefore);
}

TEST_F(MaterialViewer, ADeletedMaterialIsNotUsedAgain)
{
    show();
    mel("delete paint");
    scene.material = "";
    scene.swatchObjectId = 1;
    EXPECT_EQ(preview().centreHue(), "grey");
}

TEST_F(MaterialViewer, LightsBecomeGlowingCubesAndAllIsToScale)
{
    mel("setAttr vantorSettings.sf 2");
    takeWarnings();
    scene.lights = {{"lamp", movedBy(1, 2, 3)}};
    show();
    const auto placement = input(Pin::Mesh)->inputNodeIx(1)->getElements<Matrix<float>>(Attr::Transforms);
    // The engine's matrix has the translation in its last column. The scale of 2 is on the
    // diagonal and doubles the light's position from (1, 2, 3) to (2, 4, 6).
    EXPECT_THAT(placement, ElementsAre(Matrix<float>{{{2, 0, 0, 2}, {0, 2, 0, 4}, {0, 0, 2, 6}}}));
    EXPECT_THAT(meshAt(1)->getElements<Vec3<float>>(Attr::Points), Contains(Vec3<float>{0.12f, -0.12f, 0.12f}));
    // The power is ten times the light's intensity: 20 for 2, and 30 for 3 below.
    EXPECT_EQ(meshAt(1)->inputNodeIx(0)->inputNode(Pin::Emission)->getPinFloat(Pin::Power), 20);
    EXPECT_EQ(input(Pin::Camera)->getPinFloat3(Pin::Position), (Vec3<float>{0, 0, 20}));
    // Up is a direction, so unlike the position it isn't scaled.
    EXPECT_EQ(input(Pin::Camera)->getPinFloat3(Pin::Up), (Vec3<float>{0, 1, 0}));

    // A light that is kept for the next preview takes its new intensity.
    mel("setAttr lamp.intensity 3");
    show();
    EXPECT_EQ(meshAt(1)->inputNodeIx(0)->inputNode(Pin::Emission)->getPinFloat(Pin::Power), 30);
}

TEST_F(MaterialViewer, TheFieldOfViewFollowsTheFilmFit)
{
    // A square picture that spans the film's height sees 2 atan(0.75).
    scene.width = scene.height = 8;
    // Fits 1 and 3 span the film's width instead, which gives 2 atan(1), or 90 degrees.
    for (const auto& [filmFit, degrees] : {std::pair{"0", 73.74f}, {"1", 90}, {"2", 73.74f}, {"3", 90}}) {
        mel(std::string("setAttr lens.filmFit ") + filmFit);
        show();
        EXPECT_NEAR(input(Pin::Camera)->getPinFloat(Pin::Fov), degrees, 0.01) << filmFit;
    }
}

TEST_F(MaterialViewer, AnImageGoesIntoACopyOfTheEnvironment)
{
    mel("createNode vantorSunSky -name sky; connectAttr -force sky.outEnv vantorSettings.Environment");
    show();
    ApiNode& sky = engineNode("sky");
    EXPECT_EQ(input(Pin::Environment), &sky);

    const unsigned char green[] = {0, 200, 0, 255};
    MImage image;
    image.setPixels(green, 1, 1);
    scene.environmentImage = tempPath("studio.png");
    image.writeToFile(scene.environmentImage.c_str(), "png");
    // The image must not change the scene's own node, which other renders use, so its whole state
    // is compared before and after.
    const std::string before = engine::control::dump(&sky);
    // This corner lies outside the cube, so it shows the environment.
    EXPECT_EQ(preview().hueAt(2, 2), "green");
    EXPECT_EQ(engine::control::dump(&sky), before);

    // Without an environment in the settings, the preview has none either.
    mel("disconnectAttr sky.outEnv vantorSettings.Environment");
    for (const std::string& image : {tempPath("studio.png"), std::string()}) {
        scene.environmentImage = image;
        show();
        EXPECT_EQ(input(Pin::Environment), nullptr) << image;
    }
}

TEST_F(MaterialViewer, AMeshWithoutUvsGetsOne)
{
    MFloatPointArray points;
    MIntArray corners;
    for (const MFloatPoint& point : {MFloatPoint(-4, -4, 0), MFloatPoint(4, -4, 0), MFloatPoint(0, 4, 0)}) {
        // The length before the append is the index of the point about to be added.
        corners.append(static_cast<int>(points.length()));
        points.append(point);
    }
    MFnMesh mesh;
    mesh.create(3, 1, points, MIntArray(1, 3), corners);
    scene.mesh.shape = mesh.name().asChar();
    EXPECT_EQ(preview().centreHue(), "red");
    EXPECT_THAT(takeWarnings(), Contains(AnyOf(HasSubstr("Wrong UV data"), HasSubstr("has no UV sets..."))));
    // A single value serves all corners.
    EXPECT_THAT(meshAt(0)->getElements<Vec3<float>>(Attr::Uvs), ElementsAre(Vec3<float>{0.1f, 0.1f, 0.1f}));
}

TEST_F(MaterialViewer, AMeshWhoseUvsCannotBeReadGetsOneAndIsNamed)
{
    // Here the mesh does have a UV set, but reading it fails.
    control::injectFault({"MFnMesh::getUVs", "map1"});
    EXPECT_EQ(preview().centreHue(), "red");
    EXPECT_THAT(takeWarnings(),
                ElementsAre(StartsWith("Vantor: No UV mapping in object: \"ballShape (UV set \"map1\"): ")));
    EXPECT_THAT(meshAt(0)->getElements<Vec3<float>>(Attr::Uvs), ElementsAre(Vec3<float>{0.1f, 0.1f, 0.1f}));
}

TEST_F(MaterialViewer, IprViewportAndViewerTakeTheEngineInTurn)
{
    addCube("cube", "0 1 0");
    EXPECT_EQ(viewportPicture().centreHue(), "green");
    const std::string sceneTarget = target();
    EXPECT_EQ(preview().centreHue(), "red");
    EXPECT_EQ(target(), sceneTarget);
    mel("vantor -tcp \"cubeMaterial.Diffuse\" 0 0 1");
    EXPECT_EQ(viewportPicture().centreHue(), "blue");

    EXPECT_EQ(startIpr().centreHue(), "blue");
    // The viewport can't draw while the live render holds the engine.
    EXPECT_FALSE(draw().ok);
    EXPECT_EQ(preview().centreHue(), "red");
    // The live render must pick up an edit made after the preview, which shows that it runs on and
    // wasn't just left with its old picture.
    mel("vantor -tcp \"cubeMaterial.Diffuse\" 0 1 0");
    EXPECT_EQ(finishedPicture().centreHue(), "green");

    // A preview that is stopped or closed half-way gives the engine back too.
    for (const auto end : {control::stopViewer, control::closeViewer}) {
        show();
        end();
        EXPECT_EQ(target(), sceneTarget);
        EXPECT_EQ(finishedPicture().centreHue(), "green");
    }

    mel("vantor -ie");
    EXPECT_EQ(viewportPicture().centreHue(), "green");
}

TEST_F(MaterialViewer, TheEndOfOnePreviewDoesNotEndTheNextRender)
{
    addCube("cube", "0 1 0");
    show();
    // This waits without pumping idle work, so the render is over while the preview still holds
    // the engine.
    ASSERT_TRUE(engine::control::waitForRender());
    EXPECT_EQ(target(), "Material preview") << "The engine's thread must not give the engine back";

    mel("startIprRendering renderView shot");
    // Closing the viewer after another render has taken over must not touch the engine, or the
    // change level would rise.
    const std::uint64_t level = ApiRenderEngine::getCurrentChangeLevel();
    EXPECT_EQ(finishedPicture().centreHue(), "green");
    control::closeViewer();
    EXPECT_EQ(ApiRenderEngine::getCurrentChangeLevel(), level);
}

TEST_F(MaterialViewer, MayBeResizedClosedAndUnloadedWhileItRenders)
{
    // With so many samples, a render is likely still under way when the next step comes.
    mel("setAttr kernel.MaxSamples 10000");
    for (unsigned round = 0; round < 20; ++round) {
        scene.width = 4 + round % 3;
        show();
        // Closes in rounds 1, 5, 9, 13 and 17. The last round is 19, so the viewer is still open
        // when the scene is replaced and the plug-in unloaded.
        if (round % 4 == 1)
            control::closeViewer();
    }
    mel("file -force -new");
    unloadPlugin();
}

} // namespace
