// How the time for loading a scene, and for following one edit, grows with the number of objects.
#include "Ratio.h"
#include "support/PluginFixture.h"

#include <control/RenderControl.h>
#include <vantor/ApiRenderEngine.h>

using namespace bench;

namespace {

// The parameter chooses the scene: true puts the cubes under one parent, false leaves them flat.
// Each measurement restarts the host, so that no size inherits nodes from the one before.
class Translation : public PluginFixture, public testing::WithParamInterface<bool> {
protected:
    static std::string layout() { return GetParam() ? " under one parent" : " flat"; }

    void buildScene(int objects)
    {
        restartWithPlugin();
        engine::control::setRenderThreads(1);
        mel("setCurrentRenderer VantorRender; createNode transform -n root; string $cubes[];"
            "for ($i = 0; $i < " +
            std::to_string(objects) +
            "; ++$i) {"
            "  polyCube -ch 0 -n (\"cube\" + $i); setAttr (\"cube\" + $i + \".tx\") $i; $cubes[$i] = \"cube\" + $i; }");
        if (GetParam())
            mel("parent -r $cubes root");
        mel("select -clear");
        // Serves what building the scene has queued, so that it is not timed with the work that
        // follows.
        host::control::pumpIdle();
    }

    static void startIpr() { mel("vantor -ipr renderView 4 4 perspShape"); }

    double secondsToLoad(int objects)
    {
        buildScene(objects);
        // Evicted after the build, which could otherwise leave the small scene in the caches.
        evictCaches();
        return secondsOf(startIpr);
    }

    double secondsToMoveOne(int objects)
    {
        buildScene(objects);
        startIpr();
        host::control::pumpIdle();
        // On every push the engine would read the whole scene again, and that time is not the plug-in's.
        Vantor::ApiRenderEngine::setRenderTargetNode(nullptr);

        constexpr int moves = 200;
        // Each move is pumped on its own, so that the updates of two moves cannot merge into one.
        const auto moveOften = [&] {
            for (int move = 0; move < moves; ++move) {
                mel("setAttr cube" + std::to_string(objects - 1) + ".ty " + std::to_string(move));
                host::control::pumpIdle();
            }
        };
        engine::control::takeCounters();
        // Five runs of 200 moves, 1,000 in all; the result is the average time of one move in the
        // fastest run.
        const double seconds = leastOf(5, [&] { return secondsOf(moveOften) / moves; });
        const engine::control::Counters sent = engine::control::takeCounters();
        // These guard the timing: a plug-in that ignored the moves would look fast, and one that
        // sent geometry again would do more than follow a transform.
        EXPECT_GE(sent.updates, std::size_t{moves}) << "The moves were not followed";
        EXPECT_EQ(sent.arrayBytes, 0u) << "Geometry was sent again";
        return seconds;
    }
};

TEST_P(Translation, LoadingIsLinear)
{
    const auto sizes = [&] { return Round{secondsToLoad(20000), secondsToLoad(2000)}; };
    expectRatio("loading 20,000 objects against 2,000," + layout(), medianRound(7, sizes), 13);
}

TEST_P(Translation, MovingOneObjectTakesConstantTime)
{
    // Time that grew in proportion to the scene would give a ratio near 100 here, far above the
    // bound of 2.
    const auto sizes = [&] { return Round{secondsToMoveOne(20000), secondsToMoveOne(200)}; };
    expectRatio("moving one of 20,000 objects against one of 200," + layout(), medianRound(5, sizes), 2);
}

INSTANTIATE_TEST_SUITE_P(Scene, Translation, testing::Bool(),
                         [](const auto& info) { return info.param ? "UnderOneParent" : "Flat"; });

} // namespace
