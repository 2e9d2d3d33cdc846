// Properties of the translation of whole scenes, in a running IPR.
#include "support/RandomEdits.h"
#include "support/ReachedScene.h"
#include "support/RenderingFixture.h"

#include <vantor/ApiRenderEngine.h>

#include <cmath>

using host::control::pumpIdle;
using Vantor::ApiRenderEngine;

namespace {

class WholeScene : public PluginFixture {
protected:
    static void startIpr(int size, const std::string& camera = "perspShape")
    {
        const std::string side = std::to_string(size) + " ";
        mel("setCurrentRenderer VantorRender; vantor -ipr renderView " + side + side + camera);
        pumpIdle();
    }

    static ReachedScene rendered()
    {
        const Vantor::ApiNode* target = ApiRenderEngine::getRenderTargetNode();
        EXPECT_TRUE(target) << "Nothing renders";
        return target ? reachedScene(*target) : ReachedScene();
    }

    static std::vector<float> picture(const std::string& scene)
    {
        mel("file -f -new;" + scene);
        startIpr(32, "viewShape");
        const Picture finished = RenderingSteps::finishedPicture();
        std::vector<float> values;
        for (const Picture::Pixel& pixel : finished.pixels)
            values.push_back(pixel[1]);
        return values;
    }
};

class LiveEdits : public WholeScene, public testing::WithParamInterface<unsigned> {};

TEST_P(LiveEdits, LeaveTheSceneThatAFreshLoadGives)
{
    RandomEdits edits(GetParam());
    startIpr(4);
    for (int round = 0; round < 6; ++round) {
        if (round > 0) {
            edits.changeLayer();
            mel("vantor -ipreload");
        }
        for (int edit = 1; edit <= 20; ++edit) {
            edits.editObject();
            if (edit % (1 + round % 3) == 0) // some rounds edit in bursts, as a script does
                pumpIdle();
        }
        pumpIdle();
        const ReachedScene live = rendered();

        mel("file -rename edited.ma; file -s; file -f -o edited.ma");
        startIpr(4);
        ASSERT_EQ(differences(live, rendered()), "") << edits.script();
    }
}

INSTANTIATE_TEST_SUITE_P(Random, LiveEdits, testing::Range(0u, 8u));

// In one script Maya is not idle between a time change and the edits after it, which the translators pass over
// until the change is settled. A render that starts in between, or the change's own idle event, must take them in.
TEST_F(WholeScene, AnEditRightAfterATimeChangeShows)
{
    const auto shows = [](const std::string& path) {
        return std::ranges::any_of(rendered(), [&](const ReachedObject& object) { return object.path == path; });
    };
    mel("setCurrentRenderer VantorRender; currentTime 2; polyCube -n box; vantor -ipr renderView 4 4 perspShape;"
        "hide box");
    pumpIdle();
    EXPECT_FALSE(shows("box/boxShape")) << "A render started after the change shows the box it hid";

    mel("showHidden box");
    pumpIdle();
    ASSERT_TRUE(shows("box/boxShape"));
    mel("currentTime 2; hide box"); // the same frame, so nothing else reloads
    pumpIdle();
    EXPECT_FALSE(shows("box/boxShape")) << "The change's idle event forgets the box it hid";
}

// A render that stops before the change's idle event leaves the edits to the next one.
TEST_F(WholeScene, AnEditRightAfterATimeChangeShowsInTheNextRenderWhenTheRenderStopsMeanwhile)
{
    const auto shows = [](const std::string& path) {
        return std::ranges::any_of(rendered(), [&](const ReachedObject& object) { return object.path == path; });
    };
    mel("polyCube -n box; hide box");
    startIpr(4);
    mel("currentTime 1; showHidden box; polyCube -n late; vantor -stop"); // the same frame, so nothing reloads
    pumpIdle();
    startIpr(4);
    EXPECT_TRUE(shows("box/boxShape")) << "The render forgets that the box was shown";
    EXPECT_TRUE(shows("late/lateShape")) << "The render forgets the box that was made";
}

// A render started again before Maya is idle loads the scene before the change's idle event does, and so has to take
// the edits in itself.
TEST_F(WholeScene, AnEditRightAfterATimeChangeShowsWhenTheRenderIsStartedAgainAtOnce)
{
    const std::string edits[] = {
        "setAttr box.tx 3", "setAttr twin.ry 51",      "instance -n third box",           "hide box",
        "parent box shelf", "sets -e -fe paintSG box", "vantor -tcp paint.Diffuse 0 0 1",
    };
    for (const std::string& edit : edits) {
        SCOPED_TRACE(edit);
        mel("file -f -new; polyCube -ch 0 -n box -w 2; instance -n twin box; group -em -n shelf; setAttr shelf.ty 2;"
            "createNode vantorDiffuseMaterial -n paint; sets -r true -em -n paintSG;"
            "connectAttr -f paint.outColor paintSG.surfaceShader; file -rename shelf.ma; file -s; file -f -o shelf.ma");
        startIpr(4);
        // The frame that the scene stands at, so the change itself reloads nothing.
        mel("currentTime 1; " + edit + "; vantor -stop; vantor -ipr renderView 4 4 perspShape");
        pumpIdle();
        const ReachedScene live = rendered();

        mel("file -rename edited.ma; file -s; file -f -o edited.ma");
        startIpr(4);
        EXPECT_EQ(differences(live, rendered()), "");
    }
}

// A plane takes its one material on a pin of its own, where a mesh has a pin per slot. A mesh turned into a plane must
// not keep the mesh's pins, of which the engine would give the plane the first, and turned back must wear its material.
TEST_F(WholeScene, AMeshTurnedIntoAPlaneAndBackWearsItsMaterialAsAFreshLoadDoes)
{
    const std::string takeIn[] = {"", "vantor -stop; vantor -ipr renderView 4 4 perspShape", "vantor -ipreload",
                                  "currentTime 2"};
    for (const std::string& step : takeIn) {
        SCOPED_TRACE(step);
        mel("file -f -new; polyCube -ch 0 -n box; createNode vantorDiffuseMaterial -n paint;"
            "sets -r true -em -n paintSG; connectAttr -f paint.outColor paintSG.surfaceShader; sets -e -fe paintSG box");
        startIpr(4);
        for (const char* plane : {"1", "0"}) {
            mel(std::string("setAttr boxShape.vntPlaneGeometry ") + plane + "; " + step);
            pumpIdle();
            const ReachedScene live = rendered();
            const auto box = std::ranges::find(live, "box/boxShape", &ReachedObject::path);
            ASSERT_NE(box, live.end()) << "plane " << plane;
            EXPECT_THAT(box->description, testing::HasSubstr(": DiffuseMaterial")) << "plane " << plane;

            mel("file -rename edited.ma; file -s; file -f -o edited.ma");
            startIpr(4);
            EXPECT_EQ(differences(live, rendered()), "") << "plane " << plane;
        }
    }
}

// The Z-up scene is the other one turned by 90 degrees about X: (x, y, z) becomes (x, -z, y), at every level.
TEST_F(WholeScene, AZUpSceneGivesThePictureOfItsYUpTwin)
{
    const std::string hierarchy = "group -em -n inner; group -em -n outer; parent -r box inner; parent -r inner outer;"
                                  "parent -r free inner; setAttr free.inheritsTransform 0;"
                                  "createNode transform -n view; createNode camera -n viewShape -p view;";
    const std::vector<float> yUp =
        picture("polyCube -n box -w 1 -h 2 -d 3; polyCube -n free;" + hierarchy +
                "setAttr box.t 1 0.5 0; setAttr inner.t 0 1 -1; setAttr inner.ry 30; setAttr outer.t -2 0 1;"
                "setAttr outer.rx 20; setAttr free.t 2 -2 1; setAttr view.t 0 1 12");
    const std::vector<float> zUp =
        picture("upAxis -ax z; polyCube -n box -w 1 -h 3 -d 2; polyCube -n free;" + hierarchy +
                "setAttr box.t 1 0 0.5; setAttr inner.t 0 1 1; setAttr inner.rz 30; setAttr outer.t -2 -1 0;"
                "setAttr outer.rx 20; setAttr free.t 2 -1 -2; setAttr view.t 0 -12 1; setAttr view.rx 90");

    ASSERT_EQ(yUp.size(), 32u * 32);
    const auto isObject = [&](float value) { return std::abs(value - yUp.front()) > 0.02f; };
    EXPECT_GT(std::ranges::count_if(yUp, isObject), 40);
    EXPECT_THAT(zUp, testing::Pointwise(testing::FloatNear(0.03f), yUp));
}

} // namespace
