/*
 * Turns the cameras of a scene into render targets in a separate graph, as an export does, and
 * looks at the nodes that come out. The fixture sets up two cameras that share an imager, and a
 * bare target with a kernel. Each test then alters the scene, the target or the engine before it
 * calls the conversion. Messages are read back at the end, since failures show up there as well as
 * in the return value.
 */
#include "support/LinkedPluginFixture.h"
#include "translators/camera/TranslatorCamera.h"

#include <vantor/ApiNode.h>

using namespace Vantor;
using testing::ElementsAre;

namespace {

class CameraExport : public LinkedPluginFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because the commands below need the host it prepares.
        LinkedPluginFixture::SetUp();
        mel("createNode camera -name fisheye; setAttr fisheye.vntCamType 5;"
            "createNode camera -name dome; setAttr dome.vntCamType 1;"
            "createNode vantorImager -name look;"
            "connectAttr look.outImager dome.vntImager; connectAttr look.outImager fisheye.vntImager");
        host::control::pumpIdle();

        // The target and the kernel are created inside this graph, so destroying it in TearDown is
        // all the clean-up they get.
        m_graph = ApiRootNodeGraph::create();
        m_target = ApiNode::create(Type::RenderTarget, m_graph);
        m_kernel = ApiNode::create(Type::PathTraceKernel, m_graph);
        m_target->connectTo(Pin::Kernel, m_kernel);
    }

    void TearDown() override
    {
        // The graph goes before the base takes down its own set-up.
        m_graph->destroy();
        LinkedPluginFixture::TearDown();
    }

    bool convert()
    {
        m_targets.clear();
        return TranslatorCamera::convertCamerasToTargets(m_target, m_graph, m_targets, 300, 200);
    }

    ApiRootNodeGraph* m_graph = nullptr;
    ApiNode *m_target = nullptr, *m_kernel = nullptr;
    std::vector<ApiNode*> m_targets;
};

TEST_F(CameraExport, GivesEveryCameraATargetWithItsOverrides)
{
    // The target's own camera is a copy inside the export graph, and its target comes first in the
    // result.
    m_target->connectTo(Pin::Camera, m_graph->copyFrom(&engineNode("perspShape"))->toNode());
    ASSERT_TRUE(convert());

    Strings names;
    for (const ApiNode* target : m_targets) {
        names.push_back(target->name());
        EXPECT_EQ(target->inputNode(Pin::Camera)->name(), target->name());
        EXPECT_EQ(target->inputNode(Pin::Camera)->graphOwner(), m_graph);
        EXPECT_EQ(target->inputNode(Pin::Kernel), m_kernel);
        EXPECT_EQ(target->inputNode(Pin::FilmSettings)->getPinInt2(Pin::Resolution), (Vec2<int>{300, 200}));
    }
    ASSERT_THAT(names, ElementsAre("perspShape", "dome", "topShape", "frontShape", "sideShape", "fisheye"));

    const ApiNode* imager = m_targets[1]->inputNode(Pin::Imager);
    ASSERT_TRUE(imager);
    EXPECT_EQ(imager->name(), "look");
    EXPECT_EQ(imager->graphOwner(), m_graph);
    // Both cameras must get the same node: the shared imager is copied once, not once per camera.
    EXPECT_EQ(m_targets[5]->inputNode(Pin::Imager), imager);
    EXPECT_FALSE(m_targets[2]->inputNode(Pin::Imager));
}

TEST_F(CameraExport, GoesOnWithoutACameraOnTheTargetOrBehindAName)
{
    // The engine's camera now has a name that no camera in the scene bears. It costs a warning,
    // not the export.
    engineNode("dome").setName("stranger");
    mel("createNode vantorSettings -name extra; connectAttr extra.Kernel fisheye.vntKernel");
    ASSERT_TRUE(convert());
    // One more than the six targets of the test above.
    EXPECT_EQ(m_targets.size(), 7u);
    EXPECT_EQ(m_targets.back()->inputNode(Pin::Kernel), m_kernel);
    EXPECT_THAT(takeWarnings(), ElementsAre(R"(Vantor: no camera named "stranger" found.)"));
}

TEST_F(CameraExport, StopsAtWhatTheEngineCannotMake)
{
    engine::control::setFailures({.copying = true});
    EXPECT_FALSE(convert());
    // The camera "dome" has an imager, so this call fails at copying that one.
    EXPECT_FALSE(TranslatorCamera::setCameraSpecificSettingsToExportTarget("dome", m_graph, m_target, 4, 3));

    // With this input empty a film settings node has to be created, which is the step that now
    // fails.
    m_target->connectTo(Pin::FilmSettings, nullptr);
    engine::control::setFailures({.nodeCreation = {Type::FilmSettings}});
    EXPECT_FALSE(TranslatorCamera::setCameraSpecificSettingsToExportTarget("dome", m_graph, m_target, 4, 3));
    EXPECT_THAT(takeErrors(),
                ElementsAre("Vantor: internal error during camera copying. The export has been interrupted.",
                            "Vantor: internal error during camera's imager copying. The export has been interrupted.",
                            "Vantor: Error setting render resolution"));
}

} // namespace
