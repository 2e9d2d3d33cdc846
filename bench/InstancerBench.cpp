// Instances should cost in proportion to their number, and little more than moving their bytes.
#include "Ratio.h"
#include "support/InstancerScript.h"
#include "support/RenderingFixture.h"
#include "support/TranslationFixture.h"
#include "translators/geometry/TranslatorInstancer.h"

#include <malloc.h>

namespace {

constexpr int kRuns = 5;

class Instancers : public TranslationFixture {
protected:
    struct Cost {
        double seconds = 0, secondsInMaya = 0;
        std::size_t bytes = 0;
    };

    static Cost costOf(int count)
    {
        std::string positions = std::to_string(count);
        for (int i = 0; i < count; ++i)
            positions += " 1 2 3";
        load(InstancerScript::vectors("position0", positions));

        const MObject instancer = nodeNamed("copies");
        Cost cost;
        cost.seconds = leastOnFreshMemory(
            [&] {
                TranslatorBase::deleteVntNode(instancer);
                engine::control::takeCounters();
            },
            [&] { EXPECT_EQ(TranslatorInstancer(instancer).translate(), 1); });
        cost.bytes = engine::control::takeCounters().arrayBytes;
        cost.secondsInMaya =
            leastOnFreshMemory([] {},
                               [&] {
                                   MDagPathArray paths;
                                   MMatrixArray matrices;
                                   MIntArray starts, indices, ids;
                                   MFnInstancer(instancer).allInstances(paths, matrices, starts, indices);
                                   MFnParticleSystem(nodeNamed("dots")).particleIds(ids);
                               });
        return cost;
    }

    static void measure(const std::string& what, const std::string& script)
    {
        mel(RenderingSteps::cubeScript("a", "1 1 1") + InstancerScript::instancerOf("a", 1) + script);
        const Cost few = costOf(100'000), many = costOf(1'000'000);
        ASSERT_GE(many.bytes, 52'000'000u) << "a matrix and an id each";
        bench::expectRatio("1,000,000 " + what + " against 100,000", many.seconds, few.seconds, 13);
        bench::expectRatio("1,000,000 " + what + ", without Maya's calls, against a copy of their bytes",
                           many.seconds - many.secondsInMaya, bench::secondsToCopy(many.bytes), 6);
    }

private:
    /// Otherwise only the small scene would get pages that were touched before.
    static double leastOnFreshMemory(const std::function<void()>& prepare, const std::function<void()>& work)
    {
        return bench::leastOf(kRuns, [&] {
            prepare();
            malloc_trim(0);
            return bench::secondsOf(work);
        });
    }
};

TEST_F(Instancers, TimeIsLinearAndNearThatOfACopy)
{
    measure("instances", "");
}

TEST_F(Instancers, SoItIsWithVirtualMaterials)
{
    measure("instances of two materials", "createNode vantorDiffuseMaterial -n other;"
                                          "connectAttr aMaterial.vMat other.vMat; setAttr aMaterial.vMt 1");
}

} // namespace
