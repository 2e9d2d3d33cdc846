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
    static void measure(const std::string& what, const std::string& script)
    {
        mel(RenderingSteps::cubeScript("a", "1 1 1") + InstancerScript::instancerOf("a", 1) + script);
        const double few = secondsOnKeptMemory(100'000), many = secondsOnKeptMemory(1'000'000);
        bench::expectRatio("1,000,000 " + what + " against 100,000", many, few, 13);

        // Like the copy, these get fresh pages.
        const double whole = bench::leastOf(kRuns, [] { return secondsToTranslate(true); });
        const std::size_t bytes = engine::control::takeCounters().arrayBytes;
        ASSERT_GE(bytes, 52'000'000u) << "a matrix and an id each";
        bench::expectRatio("1,000,000 " + what + ", without Maya's calls, against a copy of their bytes",
                           whole - bench::leastOf(kRuns, secondsInMaya), bench::secondsToCopy(bytes), 6);
    }

private:
    static double secondsOnKeptMemory(int count)
    {
        std::string positions = std::to_string(count);
        for (int i = 0; i < count; ++i)
            positions += " 1 2 3";
        load(InstancerScript::vectors("position0", positions));
        const bench::KeptMemory kept;
        return bench::leastOf(kRuns, [] { return secondsToTranslate(false); });
    }

    static double secondsToTranslate(bool onFreshPages)
    {
        const MObject instancer = nodeNamed("copies");
        TranslatorBase::deleteVntNode(instancer);
        engine::control::takeCounters();
        if (onFreshPages)
            malloc_trim(0);
        return bench::secondsOf([&] { EXPECT_EQ(TranslatorInstancer(instancer).translate(), 1); });
    }

    static double secondsInMaya()
    {
        malloc_trim(0);
        return bench::secondsOf([] {
            MDagPathArray paths;
            MMatrixArray matrices;
            MIntArray starts, indices, ids;
            MFnInstancer(nodeNamed("copies")).allInstances(paths, matrices, starts, indices);
            MFnParticleSystem(nodeNamed("dots")).particleIds(ids);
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
