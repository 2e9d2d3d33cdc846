// Which pixels the cameras give to which geometry.
#include "RenderFixture.h"

#include <cmath>

using namespace rendertest;
using testing::ElementsAre;

namespace {

using RenderCamera = RenderTest;
using RenderGeometry = RenderTest;

TEST_F(RenderCamera, AUnitQuadCoversThePixelsThatTheProjectionPredicts)
{
    setResolution(8, 6);
    // The picture is 2 units wide at the quad's distance, so a unit is 4 pixels. The quad spans x
    // from -0.25 to 0.75, which is columns 3 to 6, and y up to 0.75, the top edge of the picture.
    show(moved(quad(glowing()), 0.25f, 0.25f, 0));
    EXPECT_THAT(render().drawing(),
                ElementsAre("...####.", "...####.", "...####.", "...####.", "........", "........"));

    // A quarter of the width to the right and a sixth of the height up.
    set(camera, {{Pin::LensShift, Float2{0.25f, 1.0f / 6}}});
    // The shift moves the view, so the quad goes the other way: 2 columns to the left and 1 row
    // down.
    EXPECT_THAT(render().drawing(),
                ElementsAre("........", ".####...", ".####...", ".####...", ".####...", "........"));

    set(camera, {{Pin::LensShift, Float2{}}, {Pin::Position, Float3{0, 0, 2}}});
    // From twice the distance the quad is half as large. The orthographic camera below gets the
    // same picture from a width of 4 units over 8 pixels, whatever its distance.
    show(quad(glowing()));
    const auto halfSize = render().drawing();
    EXPECT_THAT(halfSize, ElementsAre("........", "........", "...##...", "...##...", "........", "........"));

    set(camera, {{Pin::Position, Float3{0, 0, 9}}, {Pin::Orthographic, true}, {Pin::OrthographicWidth, 4.0f}});
    EXPECT_EQ(render().drawing(), halfSize);

    // The quad is 9 away from the camera, so the first range starts just behind it and the second
    // ends just before it.
    for (const auto& [near, far] : {std::pair(9.1f, 20.0f), std::pair(1.0f, 8.9f)}) {
        set(camera, {{Pin::NearClip, near}, {Pin::FarClip, far}});
        EXPECT_THAT(render().mean(), isGrey(0));
    }
}

TEST_F(RenderCamera, OnlyThePlaneOfFocusIsSharp)
{
    setResolution(8, 1);
    show(quad(glowing()));
    // A lens of radius 0.5 focused at twice the distance spreads each point over a radius of one pixel.
    set(camera, {{Pin::Aperture, 50.0f}, {Pin::Autofocus, false}, {Pin::FocalDepth, 2.0f}});
    set(kernel, {{Pin::MaxSamples, 64}});
    // Each edge of the quad lies between two pixels, and the blur of one pixel leaves both of them
    // partly lit. Only the middle two stay full.
    EXPECT_THAT(render().drawing(), ElementsAre(".++##++."));
    set(camera, {{Pin::Autofocus, true}});
    // Autofocus overrides the focal depth of 2 that is still set, and puts the plane of focus on
    // the quad.
    EXPECT_THAT(render().drawing(), ElementsAre("..####.."));
}

TEST_F(RenderCamera, APanoramaShowsTheEnvironmentAsItsTextureHasIt)
{
    set(environment, {{Pin::Texture, make(Type::ChecksTexture)}});
    ApiNode* panorama = make(Type::PanoramicCamera,
                             {{Pin::Position, Float3{}}, {Pin::Target, Float3{0, 0, -1}}, {Pin::Aperture, 0.0f}});
    set(target, {{Pin::Camera, panorama}});
    setResolution(4, 2);
    EXPECT_THAT(render().drawing(), ElementsAre("..##", "##.."));

    // A quad that fills the -Z side of a cube around the camera, which is the last of the six.
    set(environment, {{Pin::Texture, 0.0f}});
    set(panorama, {{Pin::PanoramaMode, 2}});
    show(moved(quad(glowing(), 2), 0, 0, -1));
    setResolution(6, 1);
    // Six pixels in a row give each side of the cube one pixel, so a lit last pixel shows both the
    // order of the sides and that the quad does not spill into others.
    EXPECT_THAT(render().drawing(), ElementsAre(".....#"));
}

TEST_F(RenderGeometry, WhatMovesBlursOverThePredictedSpan)
{
    ApiTimeSampling sampling;
    sampling.times = {0, 1};
    // Two ways to the same motion: the placement moves a rigid quad half a unit wide from x = -0.5
    // to 0.5, and the deforming mesh moves its points so that they cover the same ground.
    const Matrix<float> path[] = {translation(-0.5f, 0, 0), translation(0.5f, 0, 0)};
    ApiNode* placement = moved(quad(glowing(), 0.5f), 0, 0, 0);
    placement->inputNode(Pin::Transform)->setAnim(Attr::Transform, sampling, path, 2, true);

    ApiNode* deforming = quad(glowing());
    // The two samples of a point stand side by side, not one whole mesh after the other: the first
    // point goes from x = -0.75 to 0.25, the second from -0.25 to 0.75.
    const std::vector<Float3> points{{-0.75f, -1, 0}, {0.25f, -1, 0}, {-0.25f, -1, 0}, {0.75f, -1, 0},
                                     {-0.25f, 1, 0},  {0.75f, 1, 0},  {-0.75f, 1, 0},  {0.25f, 1, 0}};
    deforming->setAnim(Attr::Points, sampling, 2, points.data(), points.size(), true);
    deforming->set(Attr::ConstantTopology, true);

    ApiRootNodeGraph* root = ApiProjectManager::rootNodeGraph();
    EXPECT_THAT(root->animationTimeSpan(), testing::FieldsAre(0, 1));
    // Halfway through the animation the quad is centred, which is why the closed shutter below
    // lights the middle two pixels.
    root->updateTime(0.5f, false);
    // At one frame a second, a shutter time of 0.5 lasts half a second.
    ApiRenderEngine::setFps(1);
    ApiNode* shutter = target->createInternal(Pin::AnimationSettings, Type::AnimationSettings);
    set(kernel, {{Pin::MaxSamples, 512}});
    setResolution(8, 1);

    // The quad is two pixels wide, and travels two pixels in half a frame.
    const std::tuple<float, int, std::vector<float>> cases[] = {
        {0.0f, ShutterAlignment::After, {0, 0, 0, 1, 1, 0, 0, 0}},
        {0.5f, ShutterAlignment::After, {0, 0, 0, 0.25f, 0.75f, 0.75f, 0.25f, 0}},
        {0.5f, ShutterAlignment::Symmetric, {0, 0, 0.25f, 0.75f, 0.75f, 0.25f, 0, 0}},
        {0.5f, ShutterAlignment::Before, {0, 0.25f, 0.75f, 0.75f, 0.25f, 0, 0, 0}},
    };
    // With the shutter open after the frame time, the quad's left edge goes from pixel 3 to pixel
    // 5. Pixel 3 is uncovered during the first half, which averages to 0.25, and pixel 4 during
    // the second, which leaves 0.75. The other alignments give the same profile one and two pixels
    // further left.
    for (ApiNode* geometry : {placement, deforming}) {
        show(geometry);
        for (const auto& [open, alignment, expected] : cases) {
            set(shutter, {{Pin::ShutterTime, open}, {Pin::ShutterAlignment, alignment}});
            const Picture picture = render();
            // Pixels outside the path must be exactly black, so their tolerance is 0. The others
            // are sampled over time and get some room for noise.
            for (unsigned x = 0; x < 8; ++x)
                EXPECT_NEAR(picture.at(x, 0).x, expected[x], expected[x] ? 0.05f : 0) << alignment << " at " << x;
        }
    }
}

TEST_F(RenderGeometry, ConcaveFacesKeepTheirOutline)
{
    setResolution(4, 4);
    // An L that leaves the top right quarter empty. A plain fan from the first corner would put a
    // triangle over (1, 0), (0, 0) and (0, 1), right in the gap.
    show(polygon({{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}}, glowing()));
    EXPECT_THAT(render().drawing(), ElementsAre("##..", "##..", "####", "####"));
}

TEST_F(RenderGeometry, EachInstanceBindsItsOwnMaterialsToTheFaces)
{
    ApiNode* mesh = make(Type::Mesh);
    setArray<Float3>(mesh, Attr::Points, {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {-1, 1, 0}, {0, 1, 0}, {1, 1, 0}});
    setArray<int>(mesh, Attr::FaceVertexCounts, {4, 4});
    setArray<int>(mesh, Attr::PointIndices, {0, 1, 4, 3, 1, 2, 5, 4});
    // The left face takes the second material and the right face the first, so a mix-up of face
    // order and material order shows.
    setArray<int>(mesh, Attr::FaceMaterialIndices, {1, 0});
    setArray<const char*>(mesh, Attr::MaterialNames, {"m0", "m1"});
    mesh->connectToIx(0, glowing(0.1f));
    mesh->connectToIx(1, glowing(0.2f));
    ApiNode* map = make(Type::MaterialMap, {{Pin::Geometry, mesh}});
    map->addDynamicPinForLoading(PinType::Material, "m0");
    map->addDynamicPinForLoading(PinType::Material, "m1");
    // Index 2 is the pin for m1. The pin for m0 stays empty, so that the right face of the mapped
    // copy keeps the 0.1 of the mesh.
    map->connectToIx(2, glowing(0.3f));

    setResolution(2, 2);
    show(group({mesh, moved(map, 0, -1, 0)}));
    // The upper row is the mesh with its own materials, the lower one the copy under the map. Only
    // the left face of the copy changes.
    EXPECT_THAT(render().pixels, ElementsAre(isGrey(0.2f), isGrey(0.1f), isGrey(0.3f), isGrey(0.1f)));

    ApiGeometryStatistics statistics;
    ApiRenderEngine::getGeometryStatistics(statistics);
    // FieldsAre compares the fields in the order of their declaration and needs one value for
    // each, so a change to the struct has to be followed here.
    EXPECT_THAT(statistics, testing::FieldsAre(4, 0, 0, 0, 2, 8, 2));
}

TEST_F(RenderGeometry, TransformsApplyFromTheInsideOut)
{
    ApiNode* scatter = make(Type::Scatter, {{Pin::Geometry, quad(glowing(), 0.5f)}});
    // The empty matrix in the middle draws nothing. The other two quads are one pixel in size.
    setArray<Matrix<float>>(scatter, Attr::Transforms,
                            {translation(0.75f, 0.25f, 0), {}, translation(0.25f, 0.25f, 0)});
    ApiNode* turn =
        make(Type::Transform3D, {{Pin::Rotation, Float3{0, 0, 90}}, {Pin::Translation, Float3{0, -0.5f, 0}}});
    show(make(Type::Placement, {{Pin::Geometry, scatter}, {Pin::Transform, turn}}));
    setResolution(4, 4);
    // The scatter goes first, then the rotation, then the translation: (0.75, 0.25) turns to
    // (-0.25, 0.75) and drops to (-0.25, 0.25), which is column 1 of row 1. In another order the
    // quads would land elsewhere.
    EXPECT_THAT(render().drawing(), ElementsAre("....", ".#..", ".#..", "...."));
}

TEST_F(RenderGeometry, ObjectAndRenderLayersDecideWhatTheCameraSees)
{
    // Layer 2 hides the left half of layer 1.
    ApiNode* front = withObjectLayer(moved(quad(glowing(0.5f), 4), -2, 0, 0.1f), {{Pin::LayerId, 2}});
    show(group({front, quad(glowing(), 4)}));
    setResolution(2, 1);
    set(kernel, {{Pin::MaxSamples, 256}});
    // Red and alpha of the left pixel, then of the right one. Alpha tells a black surface from a
    // pixel with nothing in it.
    const auto reds = [&] {
        const Picture picture = render();
        return std::vector{picture.at(0, 0).x, picture.at(0, 0).w, picture.at(1, 0).x, picture.at(1, 0).w};
    };
    EXPECT_THAT(reds(), ElementsAre(0.5f, 1, 1, 1));

    ApiNode* layer = make(Type::RenderLayer);
    set(target, {{Pin::RenderLayer, layer}});
    // The front quad is not in the rendered layer but still covers what lies behind it, so the
    // left pixel is empty.
    EXPECT_THAT(reds(), ElementsAre(0, 0, 1, 1));
    set(layer, {{Pin::Invert, true}});
    EXPECT_THAT(reds(), ElementsAre(0.5f, 1, 0, 0));
    // In these modes the front quad no longer covers anything, and layer 1 shows through on the
    // left as well.
    for (const int hidingMode : {1, 3}) {
        set(layer, {{Pin::Invert, false}, {Pin::Mode, hidingMode}});
        EXPECT_THAT(reds(), ElementsAre(1, 1, 1, 1));
    }

    set(layer, {{Pin::Enabled, false}});
    set(front->inputNodeIx(1), {{Pin::GeneralVisibility, 0.5f}});
    // Half of the samples see the front at 0.5 and half pass through to the 1 behind it, which
    // makes 0.75.
    EXPECT_NEAR(reds()[0], 0.75f, 0.02f);
    set(front->inputNodeIx(1), {{Pin::CameraVisibility, false}});
    EXPECT_THAT(reds(), ElementsAre(1, 1, 1, 1));
}

TEST_F(RenderGeometry, InfoPassesDescribeTheSurface)
{
    show(moved(quad(nullptr, 8), 0, 0, -1));
    setResolution(2, 2);
    set(kernel, {{Pin::MaxSamples, 256}});
    set(target, {{Pin::RenderPasses, make(Type::RenderPasses, {{Pin::PassGeometricNormals, true},
                                                               {Pin::PassPosition, true},
                                                               {Pin::PassUvCoordinates, true},
                                                               {Pin::PassZDepth, true},
                                                               {Pin::ZDepthMax, 8.0f}})}});
    // The quad is 2 away, where the picture is 4 wide, so each of the four pixels spans 2 units.
    // Their centres lie at x and y of -1 and 1, which gives the values of all passes below.
    EXPECT_THAT(render(Pass::GeometricNormals).at(1, 0), isColor(0, 0, 1));
    EXPECT_THAT(latest(Pass::Position).at(1, 0), isColor(1, 1, -1, 0.01f));
    // The coordinates run on beyond 0 to 1 on a larger quad: here they are the position plus 0.5.
    EXPECT_THAT(latest(Pass::UvCoordinates).at(0, 0), isColor(-0.5f, 1.5f, 0, 0.01f));
    // A depth of 2 out of the maximum of 8.
    EXPECT_THAT(latest(Pass::ZDepth, Tonemap::Ldr).at(0, 1), isGrey(0.25f, 0.003f));

    ApiRenderEngine::PickIntersection hit;
    ASSERT_EQ(ApiRenderEngine::pick(1, 0, true, &hit, 1), 1u);
    // Depth is measured along the viewing direction. The length of the ray to this corner would be
    // about 2.45.
    EXPECT_NEAR(hit.depth, 2, 1e-4f);
    EXPECT_NEAR(hit.position.y, 1, 1e-4f);
    // Column 2 is just outside the picture, which is 2 wide.
    EXPECT_EQ(ApiRenderEngine::pick(2, 0, true, &hit, 1), 0u);

    set(target, {{Pin::Kernel, make(Type::InfoChannelKernel, {{Pin::InfoChannel, 2}, {Pin::MaxSamples, 256}})}});
    EXPECT_THAT(render().at(0, 1), isColor(-1, -1, -1, 0.01f));
}

TEST_F(RenderGeometry, BrokenInputIsLeftOutAndTheRestRenders)
{
    ApiNode* broken = quad(glowing());
    setArray<Float3>(broken, Attr::Points,
                     {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {NAN, 0, 0}});
    // A face uses up its indices even when it is dropped: 0 and -3 take none, 2 takes two, and the
    // two threes take a point that is not finite and indices out of range. Only then do the last
    // four indices meet the count of 4, the one good face. The 1000 runs past the end.
    setArray<int>(broken, Attr::FaceVertexCounts, {0, -3, 2, 3, 3, 4, 1000});
    setArray<int>(broken, Attr::PointIndices, {0, 1, 0, 1, 4, 0, -1, 99, 0, 1, 2, 3});
    // The entry for the good face is -7, and it must still be drawn.
    setArray<int>(broken, Attr::FaceMaterialIndices, {0, 0, 0, 0, 0, -7});
    setArray<Float3>(broken, Attr::Normals, {{NAN, 0, 0}});
    setArray(broken, Attr::NormalIndices, std::vector<int>(12, 0));
    ApiNode* cover = quad(glowing(), 4);
    // Each cover would fill the picture if it were drawn, so a transform that slips through cannot
    // go unnoticed.
    show(group({broken, make(Type::Mesh), nullptr, moved(cover, NAN, 0, 0), moved(cover, 1e30f, 0, 0),
                make(Type::Placement, {{Pin::Geometry, cover}, {Pin::Transform, Matrix<float>()}})}));
    setResolution(4, 4);
    for (const bool useNormals : {true, false}) {
        broken->set(Attr::UseNormals, useNormals);
        EXPECT_THAT(render().drawing(), ElementsAre("....", ".##.", ".##.", "...."));
    }

    set(camera, {{Pin::Target, Float3{0, 0, 1}}, {Pin::Up, Float3{}}, {Pin::Fov, NAN}, {Pin::PixelAspect, 0.0f}});
    // The camera has its target at its own position, no up vector and a field of view that is not
    // a number. No particular picture is asked for, only a finite one.
    EXPECT_TRUE(std::isfinite(render().mean().x));
}

} // namespace
