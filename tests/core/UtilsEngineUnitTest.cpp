/*
 * Runs Utils against a started engine, without loading the plug-in: laying an image texture on a
 * camera's frame, and collecting file names from a node graph. UtilsInEngine starts the engine
 * after the host and ends it before the host. The camera tests change one set of nodes step by
 * step, so their statements depend on the order.
 */
#include "core/Utils.h"

#include "support/HostFixture.h"

#include <control/EngineControl.h>
#include <gmock/gmock.h>
#include <maya/MStringArray.h>
#include <vantor/ApiMode.h>
#include <vantor/ApiProjectManager.h>

#include <numbers>

namespace {

using namespace Vantor;
using testing::ElementsAre;

class UtilsInEngine : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ASSERT_TRUE(apiMode_Shared_start("test", false, nullptr, nullptr, nullptr, true));
        root = ApiProjectManager::rootNodeGraph();
    }

    void TearDown() override
    {
        // Clears the injected failures first, so that they cannot disturb the shutdown. Errors are
        // taken after the exit and thus include those of the shutdown.
        engine::control::setFailures({});
        apiMode_Shared_exit(nullptr);
        EXPECT_THAT(engine::control::takeErrors(), testing::IsEmpty());
        HostFixture::TearDown();
    }

    ApiNodeGraph* root = nullptr;
};

// A camera at (1, 2, 3) that looks down -z with 90 degrees across a 2:1 frame.
class CameraMapping : public UtilsInEngine {
protected:
    void SetUp() override
    {
        UtilsInEngine::SetUp();
        texture = ApiNode::create(Type::ImageTexture, root);
        target = ApiNode::create(Type::RenderTarget, root);
        camera = ApiNode::create(Type::ThinLensCamera, root);
        camera->setPinValue(Pin::Position, Vec3<float>{1, 2, 3});
        camera->setPinValue(Pin::Target, Vec3<float>{1, 2, -7});
        // Neither of unit length nor at right angles to the view, so the mapping has to correct it
        // before using it as an axis.
        camera->setPinValue(Pin::Up, Vec3<float>{0, 5, 1});
        camera->setPinValue(Pin::Fov, 90.0f);
        camera->setPinValue(Pin::LensShift, Vec2<float>{0.25f, -0.5f});
        target->inputNode(Pin::FilmSettings)->setPinValue(Pin::Resolution, Vec2<int>{200, 100});
    }

    // Where the image's upper right corner lies one unit in front of the camera.
    void expectCornerAt(const std::vector<float>& expected)
    {
        std::vector<float> corner;
        const Matrix<float> matrix = texture->inputNode(Pin::Projection)->getPinMatrix(Pin::Transform);
        // The sum of a row is that row applied to the point (1, 1, 1), which stands for the corner
        // at unit depth.
        for (const auto& row : matrix.m)
            corner.push_back(row[0] + row[1] + row[2] + row[3]);
        EXPECT_THAT(corner, testing::Pointwise(testing::FloatNear(1e-5f), expected));
    }

    ApiNode *texture, *target, *camera;
};

TEST_F(CameraMapping, LaysTheImageOnTheFrame)
{
    Utils::mapImageTexToCamera(texture, camera, target, false, -1, -1, 0);
    // Half the width is tan(45°) = 1 and half the height 1 / 2 = 0.5, which puts the corner at (1
    // + 1, 2 + 0.5, 3 - 1).
    expectCornerAt({2, 2.5, 2});
    EXPECT_EQ(texture->inputNode(Pin::Projection)->getPinInt(Pin::CoordinateSpace), CoordinateSpace::World);
    // The lens shift ends up in the texture's own transform, as an offset, and not in the
    // projection.
    EXPECT_EQ(texture->getPinMatrix(Pin::Transform), (Matrix<float>{{{1, 0, 0, 0.25}, {0, 1, 0, -0.5}, {0, 0, 1, 0}}}));

    Utils::mapImageTexToCamera(texture, camera, target, true, -1, -1, 0); // without a size the image counts as square
    expectCornerAt({1.5, 2.5, 2});
    // The sizes multiply the halves: 1 * 2 = 2 across and 0.5 * 3 = 1.5 up.
    Utils::mapImageTexToCamera(texture, camera, target, false, 2, 3, 0);
    expectCornerAt({3, 3.5, 2});
    // A quarter turn takes the corner's offset from (1, 0.5) to (0.5, -1).
    Utils::mapImageTexToCamera(texture, camera, target, false, -1, -1, std::numbers::pi_v<float> / 2);
    expectCornerAt({1.5, 1, 2});
    // An up vector along the view leaves no sideways direction, so the image shrinks to the view
    // axis; the result must still be finite numbers.
    camera->setPinValue(Pin::Up, Vec3<float>{0, 0, 1});
    Utils::mapImageTexToCamera(texture, camera, target, false, -1, -1, 0);
    expectCornerAt({1, 2, 2});
}

TEST_F(CameraMapping, GivesUpWithoutAFrameOrAProjection)
{
    const auto expectNoChange = [&] {
        const std::string before = engine::control::dump(texture);
        Utils::mapImageTexToCamera(texture, camera, target, false, -1, -1, 0);
        EXPECT_EQ(engine::control::dump(texture), before);
    };
    target->inputNode(Pin::FilmSettings)->setPinValue(Pin::Resolution, Vec2<int>{0, 100});
    expectNoChange();
    // With the settings disconnected and their creation failing, there is no resolution to read at
    // all.
    target->connectTo(Pin::FilmSettings, nullptr);
    engine::control::setFailures({.nodeCreation = {Type::FilmSettings}});
    expectNoChange();
    // Film settings can be created again from here on, but the projection cannot.
    engine::control::setFailures({.nodeCreation = {Type::PerspectiveProjection}});
    expectNoChange();
}

TEST_F(UtilsInEngine, CollectsFilesDepthFirst)
{
    const auto addImage = [](ApiNodeGraph* graph, const char* file) {
        ApiNode::create(Type::ImageTexture, graph)->set(Attr::FileName, file, false);
    };
    // The second image sits in a nested graph and must appear between the two others, where that
    // graph is reached. The empty name and the float texture add nothing, while the repeated file
    // is listed twice.
    addImage(root, "/maps/a.png");
    addImage(ApiNodeGraph::create(GraphType::Standard, root), "maps/b.png");
    addImage(root, "");
    ApiNode::create(Type::FloatTexture, root);
    addImage(root, "/maps/a.png");

    const auto collect = [&](bool shortName, bool unresolvedName, bool markSequence) {
        MStringArray files;
        Utils::collectFilesFromGraph(root, files, shortName, unresolvedName, markSequence);
        return files;
    };
    EXPECT_THAT(collect(true, true, true), ElementsAre("a.png*", "b.png*", "a.png*"));
    EXPECT_THAT(collect(false, true, false), ElementsAre("/maps/a.png", "maps/b.png", "/maps/a.png"));
    // With the unresolved name not asked for, the relative path is completed with the project
    // folder.
    EXPECT_EQ(collect(false, false, false)[1], tempPath("project/maps/b.png").c_str());
}

} // namespace
