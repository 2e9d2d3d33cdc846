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

constexpr int kRounds = 9;
constexpr int kPointsPerStrand = 8;

/// The calls that the translator has to make of Maya.
void readLines(const MObject& stroke, int strands)
{
    // Maya fills the three arrays with the main, leaf and flower lines. Of the nine flags, those
    // for lines, width and colour are set; twist, flatness and the rest are not asked for.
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
    // An MRenderLineArray does not free its lines when it goes out of scope, so they are released
    // by hand; otherwise the repeated runs would pile them up.
    for (MRenderLineArray& array : lines)
        array.deleteArray();
}

/// Those that it has to make of XGen.
void readSplines(const MObject& description, int strands)
{
    std::stringstream stream;
    MFnPluginData(MFnDependencyNode(description).findPlug("outRenderData").asMObject()).data()->writeBinary(stream);
    // The stream was empty before the write, so tellp is the number of bytes written, which load
    // takes as the size.
    XGenSplineAPI::XgFnSpline().load(stream, stream.tellp(), 1);
    const std::vector<SgVec3d> curve(kPointsPerStrand);
    SgVec3d point;
    for (int i = 0; i < strands * kPointsPerStrand; ++i)
        SgCurve::eval(curve, 0.5, point);
}

class Strands : public TranslationFixture {
protected:
    using SourceCalls = void (*)(const MObject& shape, int strands);

    /// The shape "hair" holds 20,000 strands and "many" 200,000, so that the rounds can take the two in turn.
    template <class Translator>
    static void measure(const Source& source, SourceCalls sourceCalls)
    {
        mel(source.create() + source.create("many"));
        load(strands(source, "hair", 20'000) + strands(source, "many", 200'000));
        const std::string what = "200,000 strands of a " + source.nodeType;
        {
            // Ends with this block: the scaling rounds reuse heap pages, while the comparison with
            // a copy below needs malloc_trim to give them back.
            const bench::KeptMemory kept;
            const auto sizes = [] {
                return bench::Round{secondsToTranslate<Translator>("many", false),
                                    secondsToTranslate<Translator>("hair", false)};
            };
            // Ten times the strands give a ratio near 10 when time is linear, so 13 leaves 30
            // percent for noise; quadratic work would give near 100.
            bench::expectRatio(what + " against 20,000", bench::medianRound(kRounds, sizes), 13);
        }

        secondsToTranslate<Translator>("many", true);
        // secondsToTranslate empties the counters just before it translates, so this is what the
        // one untimed run above sent.
        const std::size_t bytes = engine::control::takeCounters().arrayBytes;
        // That is 200,000 * (16 + 192) = 41,600,000 bytes. A smaller count ends measure here,
        // before a copy that is too small could distort the ratio.
        ASSERT_GE(bytes, 200'000u * (16 + 24 * kPointsPerStrand));
        // Each of these runs warm, as it does after the one before, and like the copy gets fresh pages.
        const bench::Copy copy(bytes);
        const auto againstCopy = [&] {
            const double whole = bench::leastOf(2, [] { return secondsToTranslate<Translator>("many", true); });
            const double inSource = bench::leastOf(2, [&] {
                malloc_trim(0);
                return bench::secondsOf([&] { sourceCalls(nodeNamed("many"), 200'000); });
            });
            return bench::Round{whole - inSource, bench::leastOf(2, [&] { return copy.seconds(); })};
        };
        bench::expectRatio(what + ", without the source's calls, against a copy of their bytes",
                           bench::medianRound(kRounds, againstCopy), 6);
    }

private:
    static std::string strands(const Source& source, const std::string& shape, int count)
    {
        // Each strand has 8 points, so "hair" gets 160,000 point triples and "many" gets
        // 1,600,000, all with the same coordinates.
        std::string counts, points;
        for (int i = 0; i < count; ++i)
            counts += " " + std::to_string(kPointsPerStrand);
        for (int i = 0; i < count * kPointsPerStrand; ++i)
            points += " 1 2 3";
        return source.strands(counts, points, "1", shape);
    }

    template <class Translator>
    static double secondsToTranslate(const std::string& name, bool onFreshPages)
    {
        const MObject shape = nodeNamed(name);
        // The node of the last run is dropped so that translate does not find it. This and the
        // clearing of memory or caches stay outside the timed call.
        TranslatorBase::deleteVntNode(shape);
        engine::control::takeCounters();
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
    // Nothing is subtracted here, so the whole translation has to stay within six copies.
    measure<TranslatorOrnatrix>(kOrnatrix, [](const MObject&, int) {});
}

TEST_F(Strands, OfXgen)
{
    measure<TranslatorXgen>(kXgen, readSplines);
}

} // namespace
