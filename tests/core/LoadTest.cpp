/*
 * Loads, unloads and reloads the plug-in under host::control and engine::control, which can make a
 * chosen host call or engine step fail, and checks the result, the messages and what is left
 * behind. LoadSteps holds the shared steps; Load runs its tests in batch and in interactive mode,
 * and LoadWithAFault also splits a long list of faults into shares. An unloaded plug-in, or one
 * whose load had to be undone, refuses to load again in the same host, so cases that need a new
 * load call restartHost() first.
 */
#include "support/PluginFixture.h"

#include <vantor/ApiMode.h>
#include <vantor/ApiProjectManager.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

namespace {

namespace control = host::control;
using namespace testing;

constexpr const char* loadFailed = "Failed to load Vantor...";
// Ends the message of a step whose host call was made to fail: the plug-in's own words come first,
// then the status text.
constexpr const char* failureText = "(kFailure): Unexpected Internal Failure";

std::ptrdiff_t threadCount()
{
    // Linux lists one entry here for each thread of the process; {} is the end iterator.
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

// A thread stays listed for a moment after it was joined.
bool threadsDropTo(std::ptrdiff_t count)
{
    // Without a time limit a thread that was left running would hang the test; with it, the wait
    // ends after five seconds and the function returns false.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (threadCount() > count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return threadCount() <= count;
}

class LoadSteps : public UnloadedPluginFixture {
protected:
    virtual bool batch() const = 0;
    void configure(control::Options& options) override { options.batch = batch(); }

    static bool tryLoad() { return control::loadPlugin("vantor").ok; }

    static control::Fault failingScript(const std::string& path)
    {
        // Many scripts go through executeCommand, so the fault picks its call by the text that is
        // passed: the script's whole contents.
        return {"MGlobal::executeCommand", readFile(TEST_SOURCE_FOLDER "/../src/resources/mel/" + path)};
    }

    bool threadsEnded() const { return threadsDropTo(m_threadsBefore); }

    // Holds after a clean unload and after a failed load alike. The thread count is compared with
    // the one from the fixture's construction, so the engine must have ended its threads as well.
    void expectUntouchedHost()
    {
        expectNothingLeft();
        EXPECT_TRUE(threadsEnded());
        EXPECT_THAT(control::liveCallbacks(), IsEmpty());
        EXPECT_THAT(control::registrations(), IsEmpty());
        EXPECT_THAT(control::takeViolations(), IsEmpty());
        EXPECT_EQ(melInt("renderer -exists VantorRender"), 0);
    }

    // One fault for each call that a load makes; of a long run of calls to one function, only a few.
    std::vector<control::Fault> faultsOfALoad()
    {
        control::recordCalls();
        loadPlugin();
        std::map<std::string, int> counts;
        // Taken before the unload, so calls that belong to unloading get no fault. A recorded call
        // is the function's name, a space and its argument; counting goes by the name alone.
        for (const std::string& call : control::takeRecordedCalls())
            ++counts[call.substr(0, call.find(' '))];
        unloadPlugin();

        std::vector<control::Fault> faults;
        for (const auto& [call, count] : counts) {
            // skip is the number of calls let through before the fault strikes. Up to 18 calls get
            // a fault each; from 19 on the step leaves three: 19 calls give skips 0, 9 and 18, and
            // 40 give 0, 19 and 38.
            for (int skip = 0; skip < count; skip += count < 19 ? 1 : (count - 1) / 2)
                faults.push_back({.call = call, .skip = skip});
        }
        return faults;
    }

private:
    // ThreadSanitizer starts a thread of its own along with the program's first.
#ifdef __SANITIZE_THREAD__
    const std::ptrdiff_t m_threadsBefore = threadCount() + 1;
#else
    // Set while the fixture is constructed, so before a test's own load can start threads.
    const std::ptrdiff_t m_threadsBefore = threadCount();
#endif
};

// The parameter is batch mode.
class Load : public LoadSteps, public WithParamInterface<bool> {
protected:
    bool batch() const override { return GetParam(); }
};

// The empty prefix and this function give names such as Load.NamesTheStepThatFailed/Batch.
INSTANTIATE_TEST_SUITE_P(, Load, Bool(), [](const auto& info) { return info.param ? "Batch" : "Interactive"; });

// Batch mode, and which share of the faults to try: a load is made to fail at each of its calls in turn, and all of
// them in one test would take too long under the sanitizers.
class LoadWithAFault : public LoadSteps, public WithParamInterface<std::tuple<bool, int>> {
public:
    // A share's number is the index of its first fault and kShares the stride: share 2 takes
    // faults 2, 8, 14 and so on. Together the shares cover the whole list, without overlap, in
    // either mode.
    static constexpr int kShares = 6;

protected:
    bool batch() const override { return std::get<0>(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(, LoadWithAFault, Combine(Bool(), Range(0, LoadWithAFault::kShares)), [](const auto& info) {
    return (std::get<0>(info.param) ? "Batch" : "Interactive") + std::to_string(std::get<1>(info.param));
});

TEST_P(Load, StartsTheEngineAndUnloadsOnceAndForAll)
{
    ASSERT_TRUE(tryLoad());
    EXPECT_THAT(takeInfos(), IsSupersetOf<Matcher<std::string>>(
                                 {MatchesRegex("Vantor: engine started in [0-9]+ sec\\."), IsEmpty()}));
    EXPECT_TRUE(Vantor::apiMode_Shared_isStarted());
    EXPECT_EQ(engine::control::startArguments().pluginId, "PLVNMAYA");
    EXPECT_EQ(engine::control::startArguments().batchMode, GetParam());
    EXPECT_EQ(melString("pluginInfo -q -vendor vantor"), "Kuvo Inc.");
    EXPECT_EQ(melString("renderer -q -batchRenderProcedure VantorRender"), "vantor -cmd");
    EXPECT_EQ(melString("renderer -q -renderSequenceProcedure VantorRender"), GetParam() ? "" : "vantor");
    EXPECT_EQ(melStrings("renderer -q -globalsTabLabels VantorRender"),
              GetParam() ? Strings() : Strings({"Common", "Vantor", "GPU Devices"}));

    // Evaluating the node puts the engine to work, so the unload is tried with a scene in use and
    // not just after a bare load.
    mel("createNode vantorChecksTexture -n checks");
    computed("checks.outTex");
    unloadPlugin();
    expectUntouchedHost();

    // Even a clean unload bars a second load in this host, and the refusal must itself leave
    // nothing registered.
    EXPECT_FALSE(tryLoad());
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: you need to restart Maya to load the Vantor plugin again"));
    expectUntouchedHost();
}

TEST_P(Load, ExitUnloadsWithNodesInTheScene)
{
    loadPlugin();
    mel("createNode vantorChecksTexture -n checks");
    computed("checks.outTex");
    // Ends the host with the plug-in still loaded, so the exit path has to release the engine's
    // items, threads and callbacks without an unload before it.
    control::stop();
    EXPECT_EQ(engine::control::itemsLeftAtExit(), 0u);
    EXPECT_TRUE(threadsEnded());
    EXPECT_THAT(control::liveCallbacks(), IsEmpty());
    EXPECT_THAT(control::takeViolations(), IsEmpty());
}

TEST_P(LoadWithAFault, LeavesNothingBehindWhicheverCallFails)
{
    // The calls are counted in a first load without faults. The later loads are expected to repeat
    // them, which is why exactly one fault must fire in each.
    const std::vector<control::Fault> faults = faultsOfALoad();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_GT(faults.size(), 10u);
    for (std::size_t i = std::get<1>(GetParam()); i < faults.size(); i += kShares) {
        const control::Fault& fault = faults[i];
        SCOPED_TRACE(fault.call + " after " + std::to_string(fault.skip));
        restartHost();
        control::injectFault(fault);
        const bool loaded = tryLoad();
        EXPECT_EQ(control::firedFaults(), 1);
        // Some failures merely cost a feature and the load goes on. An unload then brings the host
        // to the state that a failed load must reach by itself, so one check serves both.
        if (loaded)
            unloadPlugin();
        const Strings errors = takeErrors();
        EXPECT_TRUE(loaded || !errors.empty()) << "The load failed without a message";
        expectUntouchedHost();
    }
}

TEST_P(Load, NamesTheStepThatFailed)
{
    // A fault names a function, then text to look for in the call, then how many matches to let
    // pass: addCallback with 1 fails at the second callback, "Maya exit". The followers are the
    // messages expected after the step's own; rows with an empty list fail before there is
    // anything to undo.
    const struct {
        control::Fault fault;
        std::string message;
        Strings followers = {loadFailed};
    } cases[] = {
        {{"MThreadAsync::init"}, "Error loading Vantor plugin: ", {}},
        {{"MFnPlugin::MFnPlugin"}, "Error loading Vantor plugin: ", {}},
        {{"::registerUserEvent"}, "Error loading Vantor plugin: "},
        {{"::registerData", "vantorMaterialLayerData"}, "Error registering Vantor mat. layer data type: "},
        {{"::registerNode", "vantorSawWaveTexture"}, "Error register Vantor saw wave texture node: "},
        {{"::registerDragAndDropBehavior"}, "Error register Vantor drag & drop behaviour: "},
        {{"::registerNode", "vantorSettings"}, "Error register Vantor settings node: "},
        {{"::registerCommand"}, "Error registering Vantor command: "},
        {failingScript("editor/AEvantorAttributesTemplate.mel"), "Vantor: Error registering Vantor attributes UI: "},
        {{"MSceneMessage::addCallback"}, "Vantor: Error setting \"scene open\" callback: "},
        {{"MSceneMessage::addCallback", "", 1}, "Vantor: Error setting \"Maya exit\" callback: "},
        {{"::registerUI"}, "Error registering Vantor renderer: ", {"Vantor: error registering renderer.", loadFailed}},
    };
    // Copies the row, since expected is extended below while the table is const.
    for (auto [fault, message, expected] : cases) {
        restartHost();
        control::injectFault(fault);
        EXPECT_FALSE(tryLoad());
        // Only a failure that had to be undone blocks the next load.
        const bool mayRetry = expected.empty();
        // The step's own message comes ahead of the followers. mayRetry has to be read before this
        // line, which makes the list non-empty.
        expected.insert(expected.begin(), message + failureText);
        EXPECT_EQ(takeErrors(), expected);
        // The fault is spent by now, so the second try shows whether the plug-in itself refuses to
        // load.
        EXPECT_EQ(tryLoad(), mayRetry) << message;
        // Drops what the second try reported, or it would be taken for a message of the next row.
        takeErrors();
    }
}

TEST_P(Load, InteractiveStepsNameThemselvesAndAreLeftOutInBatchMode)
{
    const std::string noInterface = "Vantor: error registering renderer UI.";
    // The follower also tells the outcome: after loadFailed the load has stopped, after
    // noInterface it has gone on and succeeded without that part of the interface.
    const struct {
        control::Fault fault;
        std::string message;
        std::string follower = loadFailed;
    } cases[] = {
        {{"::registerShaderOverrideCreator"}, "Error register Vantor shader override: "},
        {{"::registerDrawOverrideCreator", "", 1}, "Error register Vantor VPAK proxy override: "},
        {{"::registerCommand", "vantorShaderToSelection"}, "Error register Vantor \"shader to selection\" command: "},
        {{"::registerCommand", "vantorMatConverter"}, "Error register Vantor material converter command: "},
        {{"::registerCommand", "vntvr"}, "Error register Vantor \"vntvr\" command: "},
        {{"MThreadAsync::createTask"}, "Error registering viewport functionality: "},
        {failingScript("MultiAttrNodesUI.mel"), "Error registering Vantor multi-attribute nodes UI: "},
        {failingScript("library/AnimSceneExportOptions.mel"),
         "Error registering Vantor translator options procedure: "},
        {{"::registerFileTranslator"}, "Error registering Vantor VDB translator: "},
        {{"::registerRenderer"}, "Error registering Vantor material viewer: ", noInterface},
        {failingScript("library/VantorFunctions.mel"), "Error registering Vantor functionality: ", noInterface},
        {failingScript("AEaddVntRampControl.mel"), "Error registering Vantor Ramp UI: ", noInterface},
        {failingScript("settings/GlobalSettingsTabs1.mel"), "Error register Vantor settings window: ", noInterface},
    };
    if (GetParam()) {
        // Batch mode must make none of these calls, so all faults can be armed at once: a single
        // one that fires shows a step that was not left out.
        for (const auto& row : cases)
            control::injectFault(row.fault);
        loadPlugin();
        EXPECT_EQ(control::firedFaults(), 0);
        return;
    }
    for (const auto& [fault, message, follower] : cases) {
        restartHost();
        control::injectFault(fault);
        EXPECT_EQ(tryLoad(), follower != loadFailed) << message;
        EXPECT_THAT(takeErrors(), ElementsAre(message + failureText, follower));
    }
}

TEST_P(Load, GoesOnWithoutFreshEditorTemplates)
{
    control::injectFault({"MGlobal::executeCommand", "refreshEditorTemplates;"});
    EXPECT_TRUE(tryLoad());
    // The refresh is not vital: its failure is reported in interactive mode, and the load succeeds
    // in both.
    EXPECT_EQ(takeErrors(),
              GetParam() ? Strings() : Strings({std::string("Vantor: Error refreshing AE templates: ") + failureText}));
}

TEST_P(Load, OnlyABatchRenderIsStoppedByTranslatorsThatFailToStart)
{
    control::injectFault({"MDagMessage::addParentAddedCallback"});
    // Both modes report the error below; what differs is the result, true when interactive and
    // false in batch mode.
    EXPECT_EQ(tryLoad(), !GetParam());
    EXPECT_THAT(takeErrors(), Contains("Vantor: Error initializing translators"));
}

TEST_P(Load, NeedsTheEngineButNotItsLog)
{
    engine::control::setFailures({.start = true});
    EXPECT_FALSE(tryLoad());
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: Error starting Vantor engine", loadFailed));
    expectUntouchedHost();

    // The failed start had to be undone, which blocks another load until the host is new.
    restartHost();
    engine::control::setFailures({.logRegistration = true});
    EXPECT_TRUE(tryLoad());
    EXPECT_THAT(takeWarnings(), ElementsAre("Vantor: error registering engine logging."));
}

TEST_P(Load, KeepsTheScenesModifiedFlag)
{
    // Both values are needed: a load that simply cleared the flag would pass with 0, and one that
    // set it would pass with 1.
    for (const int modified : {0, 1}) {
        restartHost();
        mel("file -modified " + std::to_string(modified));
        loadPlugin();
        EXPECT_EQ(melInt("file -q -modified"), modified);
    }
}

TEST_F(PluginFixture, EngineLogIsPrintedAtIdleTimeAsItStands)
{
    std::uint32_t version = 0;
    // The import of a missing file fails and logs its path. The quote and the backslash would be
    // changed or break the output if the line went through a script string unescaped.
    EXPECT_FALSE(Vantor::ApiProjectManager::rootNodeGraph()->import("/no\"such\\file", version));
    // Delivering the log must not print yet; the text may appear only once the host is idle.
    engine::control::flushLog();
    EXPECT_EQ(takePrinted(), "");
    control::pumpIdle();
    EXPECT_THAT(takePrinted(), AllOf(HasSubstr("/no\"such\\file"), EndsWith("\n")));
}

TEST_F(UnloadedPluginFixture, TheProgramLeavesTheEnginesGraphForInspection)
{
    const std::string script = writeFile("make.mel", "createNode vantorNoiseTexture -n grain; dgeval grain.outTex");
    // Starts the host program as a process of its own, with its preferences in a temporary folder
    // so that the user's are neither read nor changed.
    const std::string command = "MAYA_APP_DIR=" + tempPath("prefs") + " " HOST_PROGRAM " run --batch " + script +
                                " --save-graph " + tempPath("graph.json") + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_THAT(readFile(tempPath("graph.json")), AllOf(HasSubstr("8010400"), HasSubstr("\"grain\"")));
}

} // namespace
