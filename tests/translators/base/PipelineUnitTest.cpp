// When and at which times translate() and the moving-time pass run a translator, shown with one that takes notes.
#include "core/Scoped.h"
#include "settings/NodeVantorSettings.h"
#include "support/LinkedPluginFixture.h"
#include "translators/base/MovingTimePass.h"
#include "translators/base/TranslatorKinds.h"

#include <control/Progress.h>
#include <maya/MAnimControl.h>
#include <maya/MNodeClass.h>

#include <optional>

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

namespace {

// What the probes leave behind for a test to read. Only "refused" goes the other way: a test sets
// it to the name of the node whose compile() is to fail.
struct Notes {
    // The first list has the frames that were passed to the probe, the second where Maya's own
    // time stood at that moment.
    std::vector<double> frames, mayaFrames;
    std::vector<float> seconds;
    std::vector<std::string> compiled;
    std::string refused;
};
// Global because the moving-time pass creates its own probes, which a test cannot reach.
Notes g_Notes;

// Stands in for a real translator: it builds nothing in the engine and only records when it is
// called.
class Probe : public TranslatorBase {
public:
    explicit Probe(const MObject& node) : TranslatorBase(node, attributes(node)) {}

    std::unique_ptr<TranslatorBase> create(const MObject& node) override { return std::make_unique<Probe>(node); }
    // Lets the moving-time pass take up this translator's objects.
    bool isObjectAnimationIdiot() const override { return true; }

private:
    static CommonAttributes attributes(const MObject& node)
    {
        // Cameras and transforms keep the two attributes under different names. The prototype's
        // null node is no camera and takes the transform's.
        if (const MNodeClass camera("camera"); node.hasFn(MFn::kCamera))
            return {camera.attribute("vntSampPerFrame"), camera.attribute("vntAnimData")};
        const MNodeClass transform("transform");
        return {transform.attribute("vntTrSampPerFrame"), transform.attribute("vntTrAnimData")};
    }

    // The assignment is also the result: the node counts as created, and data is asked for,
    // without which there would be no sampling to note.
    bool createVantorNode(bool& needsData) override { return needsData = true; }
    // A joint counts as moving even without keys, which several tests use to get an object that is
    // sampled regardless of its settings.
    bool alwaysLoadAnimation() const override { return m_Node.hasFn(MFn::kJoint); }
    bool preSamplingProcessing() override { return true; }
    void clearCollectedData() override {}

    bool processOneSample(double frame, std::size_t) override
    {
        g_Notes.frames.push_back(frame);
        g_Notes.mayaFrames.push_back(MAnimControl::currentTime().value());
        return true;
    }

    bool compile() override
    {
        // The times are replaced at each compile, while the names add up. Both are noted before
        // the refusal, so a refused node is in the list too.
        g_Notes.seconds = m_TimeSampling.times;
        g_Notes.compiled.push_back(m_NodeName.asChar());
        return g_Notes.refused != m_NodeName.asChar();
    }
};

class Pipeline : public LinkedPluginFixture {
protected:
    void SetUp() override
    {
        LinkedPluginFixture::SetUp();
        // Frame 14 lies inside the usual span of 10 to 20 but is neither of its ends, so a sample
        // at 14 shows that the object was taken as not moving.
        mel("currentTime 14");
        g_Notes = {};
    }

    /// A batch render stands at `opening` while the span is loaded, by default its start.
    static void setSpan(double start, double end, std::optional<double> opening = std::nullopt)
    {
        NodeVantorSettings::m_Settings.spanStartFrame = start;
        NodeVantorSettings::m_Settings.spanEndFrame = end;
        NodeVantorSettings::m_Settings.openingFrame = opening.value_or(start);
    }

    /// Makes a transform "a" with one sample for each frame, runs the script and translates "a".
    static std::vector<double> framesAfter(const std::string& script, double start = 10, double end = 20,
                                           std::optional<double> opening = std::nullopt)
    {
        // Calling keys() sets vntTrAnimData to 1, so a script that wants another value has to set
        // it after that call.
        mel("file -f -new; currentTime 14; createNode transform -n a; setAttr a.vntTrSampPerFrame 1;"
            "proc keys(string $plug, float $from, float $to) {"
            "  setKeyframe -t $from -v 0 $plug; setKeyframe -t $to -v 1 $plug; setAttr a.vntTrAnimData 1; }" +
            script);
        setSpan(start, end, opening);
        g_Notes = {};
        EXPECT_EQ(Probe(nodeNamed("a")).translate(), 1) << script;
        return g_Notes.frames;
    }

    static bool runMovingTimePass(double start = 1, double end = 2)
    {
        // The notes are not cleared here; a test that calls this sees earlier entries as well.
        setSpan(start, end);
        Probe prototype(MObject::kNullObj);
        return MovingTimePass::translateAnimationIdiots(prototype, {"transform", MFn::kTransform});
    }

    /// Only the transforms "a" and "b" are sampled over time, with 3 and 1 samples for each frame.
    static void makeTwoTransforms()
    {
        // This loop has to run before "a" and "b" are made, or it would switch off their animation
        // too.
        mel("for ($t in `ls -type transform`) setAttr ($t + \".vntTrAnimData\") 0;"
            "createNode transform -n a; setAttr a.vntTrSampPerFrame 3;"
            "createNode transform -n b; setAttr b.vntTrSampPerFrame 1");
    }
};

TEST_F(Pipeline, SamplesCoverTheFramesInWhichTheObjectMoves)
{
    struct Case {
        const char* script;
        double start, end;
        std::vector<double> frames;
    };
    // Keys from 12 to 15 with two samples give the span's ends 10 and 20 and, between them, 12 to
    // 15.5: the last frame gets its half step as well. Keys at 12.5 and 15.2 are widened to the
    // whole frames 12 and 16. Keys that all lie after the span leave the object still, and so does
    // a span that is empty or runs backwards. Zero samples per frame means the number in the
    // settings. The pair of transforms that drive each other shows that the search for keys ends
    // in a circle.
    const Case cases[] = {
        {"", 10, 20, {14}},
        {"keys a.tx 12 15; setAttr a.vntTrSampPerFrame 2", 10, 20, {10, 12, 12.5, 13, 13.5, 14, 14.5, 15, 15.5, 20}},
        {"keys a.tx 12.5 15.2", 10, 20, {10, 12, 13, 14, 15, 16, 20}},
        {"keys a.tx 1 5", 10, 12, {10, 11, 12}},
        {"keys a.tx 30 40", 10, 12, {14}},
        {"keys a.tx 12 12", 10, 20, {14}},
        {"keys a.tx 12 15", 14, 14, {14}},
        {"keys a.tx 12 15; setAttr a.vntTrAnimData 0", 10, 20, {14}},
        {"keys a.tx 12 15; setAttr a.vntTrAnimData 2", 20, 10, {14}},
        {"setAttr a.vntTrAnimData 2; setAttr a.vntTrSampPerFrame 4", 1, 2, {1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75}},
        {"keys a.tx 12 13; setAttr a.vntTrSampPerFrame 0; setAttr vantorSettings.MBsamples 2",
         10,
         20,
         {10, 12, 12.5, 13, 13.5, 20}},
        {"keys a.tx 11 12; setAttr a.vntTrSampPerFrame 2", 11, 12.25, {11, 11.5, 12, 12.5, 12.5}},
        {"setKeyframe -t 1 -v 1 a.vntTrSampPerFrame; setKeyframe -t 2 -v 2 a.vntTrSampPerFrame", 1, 2, {1, 2, 2.5}},
        {"createNode transform -n b; keys b.tx 12 13; connectAttr b.tx a.tx; connectAttr a.ty b.ty",
         10,
         20,
         {10, 12, 13, 20}},
        {"createNode joint -n b; connectAttr b.tx a.tx", 10, 12, {10, 11, 12}},
        {"expression -s \"a.tx = frame\"", 10, 12, {10, 11, 12}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(framesAfter(test.script, test.start, test.end), test.frames) << test.script;
}

TEST_F(Pipeline, ACameraMovesWithEveryTransformAboveIt)
{
    framesAfter("keys a.tx 12 13; createNode transform -n b -p a; createNode camera -n view -p b;"
                "setAttr view.vntSampPerFrame 1");
    // With this setting only cameras are sampled over time. The camera still follows the keys on
    // "a", two levels above it, while "a" translated by itself stays at one sample.
    NodeVantorSettings::m_Settings.cameraAnimOnly = true;
    g_Notes = {};
    EXPECT_EQ(Probe(nodeNamed("view")).translate(), 1);
    // Takes the notes and clears them in one step, so that the next check sees only the second
    // probe.
    EXPECT_THAT(std::exchange(g_Notes, {}).frames, ElementsAre(10, 12, 13, 20));
    EXPECT_EQ(Probe(nodeNamed("a")).translate(), 1);
    EXPECT_THAT(g_Notes.frames, ElementsAre(14));
}

// Where the render stands while the span is loaded: the span's start, or the frame above it that the span was loaded
// for.
TEST_F(Pipeline, InBatchModeWhatDoesNotMoveIsSampledAtTheFrameThatTheSpanWasLoadedFor)
{
    const ScopedFlag batch(TranslatorBase::m_bMayaBatchMode);
    // Maya's time is still 14, so 10 can only come from the opening frame, which setSpan() puts at
    // the start by default.
    EXPECT_THAT(framesAfter(""), ElementsAre(10));
    EXPECT_THAT(framesAfter("", 10, 20, 10.5), ElementsAre(10.5));
    EXPECT_THAT(framesAfter("keys a.tx 12 15; setAttr a.vntTrAnimData 0", 10, 20, 10.5), ElementsAre(10.5));
    // A span that runs backwards falls back to the current time in batch mode too.
    EXPECT_THAT(framesAfter("", 20, 10), ElementsAre(14));
}

TEST_F(Pipeline, TheEngineGetsTheTimesInSecondsAndNoneForOneSample)
{
    // The samples are at 6, 12, 13 and 24. Divided by 24 frames per second they give 0.25, 0.5,
    // 13/24 and 1.
    framesAfter("keys a.tx 12 13", 6, 24);
    EXPECT_THAT(g_Notes.seconds, ElementsAre(0.25f, 0.5f, 13 / 24.f, 1.f));
    framesAfter("");
    EXPECT_THAT(g_Notes.seconds, IsEmpty());
}

TEST_F(Pipeline, ALongChainOfDriversIsWalkedOnce)
{
    // Three connections join each pair of the 60 neighbours, so a search that forgot where it had
    // been would follow 3 to the power of 60 paths. The keys sit at the far end, so stopping early
    // would fail as well.
    EXPECT_THAT(framesAfter("string $driven = \"a\";"
                            "for ($i = 0; $i < 60; ++$i) {"
                            "  string $driver = `createNode transform`;"
                            "  for ($p in {\".tx\", \".ty\", \".tz\"}) connectAttr ($driver + $p) ($driven + $p);"
                            "  $driven = $driver; }"
                            "keys ($driven + \".tx\") 12 13"),
                ElementsAre(10, 12, 13, 20));
}

TEST_F(Pipeline, ACleanObjectIsTranslatedOnlyInADirtyScene)
{
    framesAfter("");
    TranslatorBase::m_bSceneIsDirty = false;
    // The first translation left the object clean; -1 says that it was skipped, where 1 says that
    // it was translated.
    EXPECT_EQ(Probe(nodeNamed("a")).translate(), -1);
    TranslatorBase::setSceneDirty(true);
    EXPECT_EQ(Probe(nodeNamed("a")).translate(), 1);
}

TEST_F(Pipeline, AFailedCompileIsReportedAndSparesTheOtherObjects)
{
    makeTwoTransforms();
    g_Notes.refused = "b";
    // A failed compile still returns 1. It shows only in the message, of which there are two
    // below: one from this call and one from the pass.
    EXPECT_EQ(Probe(nodeNamed("b")).translate(), 1);
    EXPECT_TRUE(runMovingTimePass());
    EXPECT_THAT(takeErrors(),
                ElementsAre("Vantor: Error compiling node: \"b\"", "Vantor: Error compiling node: \"b\""));
    // The pass goes on after the refusal: "b", with fewer samples per frame, is compiled before
    // "a".
    EXPECT_EQ(g_Notes.compiled.back(), "a");
}

TEST_F(Pipeline, TheMovingTimePassMovesTheTimeGroupByGroupAndPutsItBack)
{
    makeTwoTransforms();
    // The joint is sampled although its animation is switched off, so it shares the group of "b",
    // which also has one sample per frame.
    mel("createNode joint -n j; setAttr j.vntTrAnimData 0; setAttr j.vntTrSampPerFrame 1");
    EXPECT_TRUE(runMovingTimePass());

    std::erase(g_Notes.mayaFrames, 14.0); // the transforms that are not animated
    // First "b" and the joint at frame 1, then both at frame 2: the time moves once for the group.
    // Then "a" alone, with three samples for each of the two frames, up to 8/3.
    const std::vector<double> expected{1, 1, 2, 2, 1, 4 / 3., 5 / 3., 2, 7 / 3., 8 / 3.};
    EXPECT_THAT(g_Notes.mayaFrames, Pointwise(DoubleNear(1e-6), expected));
    EXPECT_EQ(melNumber("currentTime -q"), 14);
    EXPECT_THAT(host::control::takeProgressTexts(),
                ElementsAre("Translating transform objects, stage #1...", "Translating transform objects, stage #2...",
                            "Translating transform objects, stage #3..."));
}

TEST_F(Pipeline, AnInterruptWhileSamplingPutsTheTimeBack)
{
    makeTwoTransforms();
    // The scene's own transforms are counted because the pass asks about an interrupt for them
    // too. The three on top let it get as far as sampling at frame 1.
    host::control::requestInterrupt(static_cast<int>(melStrings("ls -type transform").size()) + 3);
    EXPECT_FALSE(runMovingTimePass());
    EXPECT_EQ(g_Notes.mayaFrames.back(), 1);
    EXPECT_EQ(melNumber("currentTime -q"), 14);
    EXPECT_EQ(host::control::runningComputations(), 0);
    // Both flags keep callbacks quiet while the time is moved. Left up after an interrupt, they
    // would make later edits go unnoticed.
    EXPECT_FALSE(TranslatorBase::m_cIgnoreNodeDirtyCallback || NodeVantorSettings::m_cIgnoreTimeChangedCallback);
}

// The frame in a message is written out in full, however far on or near zero.
TEST_F(Pipeline, AFrameThatCannotBeReachedOrReadIsNamedInFull)
{
    const std::string failed = ": (kFailure): Unexpected Internal Failure";
    makeTwoTransforms();
    mel("currentTime 0.00000017006802721");
    // The pass sets the time twice for "b" and six times for "a", so after eight skipped calls the
    // fault hits the ninth, which puts the time back.
    const std::pair<int, std::string> moves[] = {
        {0, "Vantor: Error setting current subframe 20000000000" + failed},
        {8, "Vantor: Error setting back the initial frame 0.0000001700680272" + failed}};
    for (const auto& [skip, message] : moves) {
        host::control::injectFault({.call = "MAnimControl::setCurrentTime", .skip = skip});
        EXPECT_FALSE(runMovingTimePass(20000000000, 20000000001));
        EXPECT_THAT(takeErrors(), ElementsAre(message));
    }

    // The number of samples is keyed, so it has to be read at the frames themselves, and a failed
    // read has a frame to name.
    mel("file -f -new; createNode transform -n a; setAttr a.vntTrAnimData 2;"
        "setKeyframe -t 20000000000 -v 1 a.vntTrSampPerFrame; setKeyframe -t 20000000001 -v 2 a.vntTrSampPerFrame");
    setSpan(20000000000, 20000000001);
    // The first read is of the plug as it stands.
    host::control::injectFault({.call = "MPlug::getValue", .detail = "vntTrSampPerFrame", .skip = 1});
    Probe(nodeNamed("a")).translate();
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: Error during animation translation of \"vntSampPerFrame\" plug of "
                                          "node \"a\" (frame: 20000000000)" +
                                          failed));
}

} // namespace
