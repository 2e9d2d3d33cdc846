// A large mesh should cost little more than moving its bytes.
#include "Ratio.h"
#include "support/TranslationFixture.h"
#include "translators/geometry/TranslatorMesh.h"

#include <malloc.h>

#include <fstream>

namespace {

constexpr int kRounds = 5;

/// A figure of the process, such as "VmRSS:", in bytes.
double memoryFigure(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != name) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024;
}

/// Gives freed memory back, so that what comes next gets fresh pages, and starts a new high-water mark.
void startAfresh()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

using Meshes = TranslationFixture;

TEST_F(Meshes, AMillionQuadsCostLittleMoreThanACopy)
{
    // This also has Maya build the mesh and its normals, which is not the plug-in's time.
    load("polyPlane -n grid -sx 1000 -sy 1000");
    const MObject shape = nodeNamed("gridShape");

    TranslatorBase::deleteVntNode(shape);
    engine::control::takeCounters();
    EXPECT_EQ(TranslatorMesh(shape).translate(), 1);
    const std::size_t bytes = engine::control::takeCounters().arrayBytes;
    ASSERT_GE(bytes, 96'000'000u) << "points, normals and UVs, an index to each for every corner, three ints a face";

    const bench::Copy copy(bytes);
    double extraMemory = 0;
    const bench::Round round = bench::medianRound(kRounds, [&] {
        TranslatorBase::deleteVntNode(shape);
        startAfresh();
        const double before = memoryFigure("VmRSS:");
        const double taken = bench::secondsOf([&] { EXPECT_EQ(TranslatorMesh(shape).translate(), 1); });
        extraMemory = std::max(extraMemory, memoryFigure("VmHWM:") - before);
        return bench::Round{taken, copy.seconds()};
    });
    bench::expectRatio("translating a million quads against a copy of their bytes", round, 6);
    std::printf("extra memory: %.2f times the %zu bytes that the engine received (at most 4)\n", extraMemory / bytes,
                bytes);
    EXPECT_LE(extraMemory, 4.0 * bytes);
}

} // namespace
