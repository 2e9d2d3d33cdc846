/*
 * Draws light nodes through the plugin and checks the recorded shapes, once for each of the two
 * viewports. A test builds a light under two transforms, changes attributes by MEL and draws anew
 * for each check, so what it reads reflects the latest edit. The body comes out as triangles and
 * the rays or arrow as lines, while an IES solid can be either, by settings, light and display
 * style. Where the viewports differ, isLegacy() picks the expected value.
 */
#include "IesFiles.h"
#include "support/PluginFixture.h"

#include <control/Drawing.h>

using host::control::Drawing;
using host::control::drawLocator;
using host::control::DrawnShape;
using host::control::Viewport;

namespace {

class LightDrawing : public PluginFixture, public testing::WithParamInterface<Viewport> {
protected:
    // The selection is cleared last because createNode selects what it makes, and a selected light
    // has other colours. The script runs before that and can use the name bulb.
    static void create(const std::string& type, const std::string& script)
    {
        mel("createNode transform -n rig; createNode transform -n lamp -p rig; createNode " + type +
            " -n bulb -p lamp;" + script + "; select -clear");
    }
    static Drawing drawn(M3dView::DisplayStyle style = M3dView::kGouraudShaded)
    {
        return drawLocator("bulb", GetParam(), style);
    }
    static DrawnShape body() { return drawn().all(DrawnShape::Triangles); }
    static bool isLegacy() { return GetParam() == Viewport::Legacy; }
};

TEST_P(LightDrawing, SphereHasRaysAndShowsItsSelection)
{
    // The sphere takes its radius from the first size alone, 2 / 2 = 1; 5 and 7 change nothing.
    // Its volume is a little under 4/3 pi = 4.19 because it is made of flat triangles.
    create("vantorLight", "setAttr bulb.Size 2 5 7; setAttr bulb.On 0");
    EXPECT_EQ(drawn().bounds.max(), MPoint(1, 1, 1));
    EXPECT_NEAR(body().volume(), 4.12, 0.02);
    EXPECT_EQ(body().color.a, 0.1f);
    const DrawnShape rays = drawn().all(DrawnShape::Lines);
    // Six rays of two points each, from 1.3 to 2 radii. They reach beyond the bounds checked
    // above, which end at the body.
    ASSERT_EQ(rays.points.size(), 12u);
    EXPECT_EQ(rays.bounds().min(), MPoint(-2, -2, -2));
    EXPECT_NEAR(rays.points[0].z, 1.3, 1e-6);
    EXPECT_EQ(rays.lineWidth, 4);
    EXPECT_EQ(rays.color, body().color);

    // The selected node is two levels above the light, so the highlight has to come down through
    // the hierarchy.
    mel("select rig");
    EXPECT_EQ(body().color, MColor(0.99f, 0.99f, 0.99f, 0.5f));
    EXPECT_EQ(drawn().all(DrawnShape::Lines).color, MColor(1, 1, 0, 0.5f));
}

TEST_P(LightDrawing, PlanePointsDownItsZ)
{
    create("vantorLight", "setAttr bulb.Size 2 4 7; setAttr bulb.Geometry 1");
    EXPECT_EQ(drawn().bounds.min(), MPoint(-1, -2, 0));
    // The plane uses the first two sizes, 2 x 4 = 8, and leaves out the 7.
    EXPECT_DOUBLE_EQ(drawn().shapes.at(0).area(), 8);
    EXPECT_EQ(drawn().all(DrawnShape::Lines).points.at(1), MPoint(0, 0, -1.5));
    EXPECT_NEAR(drawn().shapes.at(2).bounds().min().z, isLegacy() ? -1.5 : -1.8, 1e-6);

    mel("setAttr bulb.Geometry 2");
    EXPECT_EQ(drawn().shapes.size(), isLegacy() ? 0u : 3u);
    // With beginGL failing, the legacy viewport draws nothing for a geometry that it does support,
    // while the other one doesn't depend on that call.
    host::control::injectFault({.call = "beginGL"});
    mel("setAttr bulb.Geometry 1");
    EXPECT_EQ(drawn().shapes.empty(), isLegacy());
}

TEST_P(LightDrawing, ToonLightsTakeTheirOneSize)
{
    create("vantorToonPointLight", "");
    EXPECT_NEAR(body().bounds().max().z, 0.05, 1e-6);
    // The second create uses the same names, so the first rig has to go.
    mel("delete rig");
    create("vantorToonDirectionalLight", "setAttr bulb.Size 3");
    EXPECT_DOUBLE_EQ(drawn().shapes.at(0).area(), 9);
}

TEST_P(LightDrawing, IesSolidFollowsTheLightAndTheSettings)
{
    writeFile("project/ies/wing.IES", kBatwing.text());
    create("vantorLight",
           "setAttr bulb.Size 2 2 2; setAttr bulb.Geometry 1; setAttr bulb.File -type string \"ies/wing.IES\"");
    // Geometry 1 would be flat and have no volume. With a file set the body is the sphere of
    // radius 1 instead, with the same 4.12 as above.
    EXPECT_NEAR(body().volume(), 4.12, 0.02); // the settings hide all solids at first

    mel("setAttr vantorSettings.SceneSpecificSettings 1");
    mel("setAttr vantorSettings.IesShowDistribution 1; setAttr vantorSettings.IesDrawShaded 1");
    EXPECT_NEAR(drawn().shapes.at(0).bounds().min().y, -10, 1e-5);
    EXPECT_TRUE(body().isShaded);
    EXPECT_EQ(body().color.a, 0.5f);
    EXPECT_EQ(drawn().all(DrawnShape::Text).text, isLegacy() ? "" : "Max: 400.0");
    // The opacity of the light replaces the 0.5 seen before, and it holds for the selected colour
    // too.
    mel("setAttr bulb.IesOpacity 0.25; setAttr vantorSettings.IesFontSize 20; select bulb");
    EXPECT_EQ(body().color, MColor(1, 0.986f, 0.297f, 0.25f));
    EXPECT_EQ(drawn().shapes.back().color, MColor(1, 0, 0));
    EXPECT_TRUE(isLegacy() || drawn().all(DrawnShape::Text).fontSize == 20);

    EXPECT_EQ(drawn(M3dView::kWireFrame).shapes.at(0).kind, DrawnShape::Lines);
    // The light's own switch turns the solid into lines even though the settings ask for shading.
    mel("setAttr bulb.IesDrawShaded 0");
    EXPECT_NEAR(drawn().all(DrawnShape::Lines).bounds().min().y, -10, 1e-5);

    // A material takes the place of the file: the first shape is again the plane, 2 x 2 = 4.
    mel("connectAttr (`createNode vantorDiffuseMaterial` + \".outMaterial\") bulb.emitterMaterial");
    EXPECT_DOUBLE_EQ(drawn().shapes.at(0).area(), 4);
}

TEST_P(LightDrawing, IesSolidOfAHalfMeasuredAcrossItsAxisIsMirrored)
{
    writeFile("project/ies/grazer.ies", kGrazer);
    create("vantorLight", "setAttr bulb.Size 2 2 2; setAttr bulb.Geometry 1; setAttr bulb.File -type string "
                          "\"ies/grazer.ies\"; setAttr vantorSettings.SceneSpecificSettings 1; setAttr "
                          "vantorSettings.IesShowDistribution 1; setAttr vantorSettings.IesDrawShaded 1");
    for (const M3dView::DisplayStyle style : {M3dView::kGouraudShaded, M3dView::kWireFrame}) {
        // Within these bounds lie the light itself and the arrow too.
        const DrawnShape solid =
            drawn(style).all(style == M3dView::kWireFrame ? DrawnShape::Lines : DrawnShape::Triangles);
        // Its deepest point, 1250 cd at 30 degrees toward 270, is 10 radii down, which puts 1300 cd at 45 degrees
        // 1300 sin 45 / (1250 cos 30) x 10 out along +X; toward 90 the most is 640 sin 30 on the same scale.
        const MBoundingBox bounds = solid.bounds();
        // The greatest intensity is not the deepest point: 1300 cos 45 = 919 against 1250 cos 30 =
        // 1083. The latter sets the scale.
        EXPECT_NEAR(bounds.min().y, -10, 1e-4);
        EXPECT_NEAR(bounds.max().x, 8.4916, 1e-3);
        EXPECT_NEAR(bounds.min().x, -2.9560, 1e-3);
        // 800 cd at 45 degrees toward 180 (-Z), mirrored toward 0.
        EXPECT_NEAR(bounds.max().z, 5.2256, 1e-3);
        // The file has no values on the +Z side, so equal extents show that the mirrored half is
        // there.
        EXPECT_NEAR(bounds.min().z, -bounds.max().z, 1e-5);
    }
    EXPECT_EQ(drawn().all(DrawnShape::Text).text, isLegacy() ? "" : "Max: 1300.0");
}

INSTANTIATE_TEST_SUITE_P(Both, LightDrawing, testing::Values(Viewport::Legacy, Viewport::Two),
                         [](const auto& info) { return info.param == Viewport::Legacy ? "Legacy" : "Two"; });

using BatchLightDrawing = BatchPluginFixture;

// Counts calls and not shapes, so even a call that leaves no shape would fail this.
TEST_F(BatchLightDrawing, DrawsNothingWithoutARenderer)
{
    mel("createNode vantorLight -n bulb");
    EXPECT_EQ(drawLocator("bulb", Viewport::Legacy).calls.size(), 0u);
}

} // namespace
