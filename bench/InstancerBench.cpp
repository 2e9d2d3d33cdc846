// Instances should cost in proportion to their number, and little more than moving their bytes.
#include "Ratio.h"
#include "support/InstancerScript.h"
#include "support/RenderingFixture.h"
#include "support/TranslationFixture.h"
#include "translators/geometry/TranslatorInstancer.h"

#include <malloc.h>

namespace {

constexpr int kRounds = 9;

/// The instancer "copies" shows 100,000 instances and "manyCopies" 1,000,000, so that the rounds can take the two in
/// turn.
class Instancers : public TranslationFixture {
protected:
    // The first half bounds how time grows from 100,000 to 1,000,000 instances, the second what is
    // left of a translation once Maya's own queries are subtracted. The script runs last, so it
    // can refer to nodes that the cube and instancer scripts made.
    static void measure(const std::string& what, const std::string& script)
    {
        mel(RenderingSteps::cubeScript("a", "1 1 1") + InstancerScript::instancerOf("a", 1) +
            InstancerScript::instancerOf("a", 1, "manyDots", "manyCopies") + script);
        load(positions("dots", 100'000) + positions("manyDots", 1'000'000));
        {
            // Lives for this block only, since the copy rounds below depend on freed pages going
            // back to the system.
            const bench::KeptMemory kept;
            const auto sizes = [] {
                return bench::Round{secondsToTranslate("manyCopies", false), secondsToTranslate("copies", false)};
            };
            // Linear time gives about 10, and 13 allows 30 percent above it.
            bench::expectRatio("1,000,000 " + what + " against 100,000", bench::medianRound(kRounds, sizes), 13);
        }

        secondsToTranslate("manyCopies", true);
        const std::size_t bytes = engine::control::takeCounters().arrayBytes;
        // At 1,000,000 instances the bound is 52 bytes for each; fewer would mean that the run did
        // not send them all.
        ASSERT_GE(bytes, 52'000'000u) << "a matrix and an id each";
        // Each of these runs warm, as it does after the one before, and like the copy gets fresh pages.
        const bench::Copy copy(bytes);
        const auto againstCopy = [&] {
            const double whole = bench::leastOf(2, [] { return secondsToTranslate("manyCopies", true); });
            // Both terms are the least of two runs, so that one disturbed run on either side does
            // not skew the difference.
            return bench::Round{whole - bench::leastOf(2, secondsInMaya),
                                bench::leastOf(2, [&] { return copy.seconds(); })};
        };
        bench::expectRatio("1,000,000 " + what + ", without Maya's calls, against a copy of their bytes",
                           bench::medianRound(kRounds, againstCopy), 6);
    }

private:
    static std::string positions(const std::string& particles, int count)
    {
        // The list starts with its length, so a count of 2 gives 2 1 2 3 1 2 3.
        std::string values = std::to_string(count);
        for (int i = 0; i < count; ++i)
            values += " 1 2 3";
        return InstancerScript::vectors("position0", values, particles);
    }

    static double secondsToTranslate(const std::string& name, bool onFreshPages)
    {
        const MObject instancer = nodeNamed(name);
        TranslatorBase::deleteVntNode(instancer);
        // Emptied before the run so that the counters read after it hold this translation's bytes
        // alone.
        engine::control::takeCounters();
        if (onFreshPages)
            malloc_trim(0);
        else
            bench::evictCaches();
        return bench::secondsOf([&] { EXPECT_EQ(TranslatorInstancer(instancer).translate(), 1); });
    }

    static double secondsInMaya()
    {
        // Trimmed first, as before a translation on fresh pages, so that the one time can be
        // subtracted from the other.
        malloc_trim(0);
        return bench::secondsOf([] {
            MDagPathArray paths;
            MMatrixArray matrices;
            MIntArray starts, indices, ids;
            MFnInstancer(nodeNamed("manyCopies")).allInstances(paths, matrices, starts, indices);
            MFnParticleSystem(nodeNamed("manyDots")).particleIds(ids);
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
