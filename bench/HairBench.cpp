// Strands should cost in proportion to their number, and little more than moving their bytes.
#include "Ratio.h"
#include "support/HairScript.h"
#include "support/TranslationFixture.h"
#include "translators/hair/TranslatorOrnatrix.h"
#include "translators/hair/TranslatorPfxGeo.h"
#include "translators/hair/TranslatorXgen.h"

#include <malloc.h>
#include <maya/MFnPfxGeometry.h>
#include <maya/MFnPluginData.h>
#include <xgen/SgCurve.h>
#include <xgen/XgSplineAPI.h>

using namespace HairScript;

namespace {

constexpr int kRuns = 5;
constexpr int kPointsPerStrand = 8;

/// The calls that the translator has to make of Maya.
void readLines(const MObject& stroke, int strands)
{
    MRenderLineArray lines[3];
    MFnPfxGeometry(stroke).getLineData(lines[0], lines[1], lines[2], true, false, true, false, false, true, false,
                                       false, false);
    for (int i = 0; i < strands; ++i) {
        lines[0].renderLine(i).getLine();
        const MRenderLine line = lines[0].renderLine(i);
        line.getLine();
        line.getWidth();
        line.getColor();
    }
    for (MRenderLineArray& array : lines)
        array.deleteArray();
}

/// Those that it has to make of XGen.
void readSplines(const MObject& description, int strands)
{
    std::stringstream stream;
    MFnPluginData(MFnDependencyNode(description).findPlug("outRenderData").asMObject()).data()->writeBinary(stream);
    XGenSplineAPI::XgFnSpline().load(stream, stream.tellp(), 1);
    const std::vector<SgVec3d> curve(kPointsPerStrand);
    SgVec3d point;
    for (int i = 0; i < strands * kPointsPerStrand; ++i)
        SgCurve::eval(curve, 0.5, point);
}

class Strands : public TranslationFixture {
protected:
    using SourceCalls = void (*)(const MObject& shape, int strands);

    template <class Translator>
    static void measure(const Source& source, SourceCalls sourceCalls)
    {
        mel(source.create());
        const double few = secondsOnKeptMemory<Translator>(source, 20'000);
        const double many = secondsOnKeptMemory<Translator>(source, 200'000);
        const std::string what = "200,000 strands of a " + source.nodeType;
        bench::expectRatio(what + " against 20,000", many, few, 13);

        // Like the copy, these get fresh pages.
        const double whole = bench::leastOf(kRuns, [] { return secondsToTranslate<Translator>(true); });
        const std::size_t bytes = engine::control::takeCounters().arrayBytes;
        ASSERT_GE(bytes, 200'000u * (16 + 24 * kPointsPerStrand));
        const double inSource = bench::leastOf(kRuns, [&] {
            malloc_trim(0);
            return bench::secondsOf([&] { sourceCalls(nodeNamed("hair"), 200'000); });
        });
        bench::expectRatio(what + ", without the source's calls, against a copy of their bytes", whole - inSource,
                           bench::secondsToCopy(bytes), 6);
    }

private:
    template <class Translator>
    static double secondsOnKeptMemory(const Source& source, int strands)
    {
        std::string counts, points;
        for (int i = 0; i < strands; ++i)
            counts += " " + std::to_string(kPointsPerStrand);
        for (int i = 0; i < strands * kPointsPerStrand; ++i)
            points += " 1 2 3";
        load(source.strands(counts, points));
        const bench::KeptMemory kept;
        return bench::leastOf(kRuns, [] { return secondsToTranslate<Translator>(false); });
    }

    template <class Translator>
    static double secondsToTranslate(bool onFreshPages)
    {
        const MObject shape = nodeNamed("hair");
        TranslatorBase::deleteVntNode(shape);
        engine::control::takeCounters();
        // Against the copy, which runs warm like the source's calls, the translation does too.
        if (onFreshPages)
            malloc_trim(0);
        else
            bench::evictCaches();
        return bench::secondsOf([&] { EXPECT_EQ(Translator(shape).translate(), 1); });
    }
};

TEST_F(Strands, OfPaintEffects)
{
    measure<TranslatorPfxGeo>(kStroke, readLines);
}

// Its queries are copies, and are left in.
TEST_F(Strands, OfOrnatrix)
{
    measure<TranslatorOrnatrix>(kOrnatrix, [](const MObject&, int) {});
}

TEST_F(Strands, OfXgen)
{
    measure<TranslatorXgen>(kXgen, readSplines);
}

} // namespace
