/*
 * Runs the host program as a separate process and judges it by its exit code, its two output
 * streams and the files it leaves. Each test writes its scripts into the test's folder first, then
 * calls run with the command line. Preferences go to a folder below the same place, so they last
 * from one run to the next within a test.
 */
#include "platform/host/SceneFixture.h"

#include <filesystem>

#include <sys/wait.h>

namespace {

using namespace testing;

class HostProgram : public SceneFixture {
protected:
    struct Outcome {
        int exitCode;
        std::string out, err;
    };

    /// Runs in the test's folder.
    Outcome run(const std::string& arguments) const
    {
        // The variables are set for the host alone, after the change of folder, so "own", "out"
        // and "err" are relative to the test's folder. The arguments are left to the shell to
        // split into words.
        const int status = std::system(("cd '" + tempPath() + "' && MAYA_APP_DIR=own MAYA_PLUG_IN_PATH='" +
                                        TEST_PLUGIN_FOLDER "' '" HOST_PROGRAM "' " + arguments + " >out 2>err")
                                           .c_str());
        // The status is in the form of wait(), so the exit code must be taken out of it; a process
        // ended by a signal gives -1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(tempPath("out")), readFile(tempPath("err"))};
    }
};

TEST_F(HostProgram, RunsScriptsInOrderDrainsIdleWorkAndExits)
{
    writeFile("a.mel", R"(evalDeferred "print \"idle;\""; print("batch " + `about -batch` + ";"); warning "careful";)");
    writeFile("b.mel", R"(evalDeferred "print \"last;\""; loadPlugin sample; file -rename made.ma; file -save;)");
    const Outcome outcome = run("run --no-plugin --project project a.mel b.mel");
    EXPECT_EQ(outcome.exitCode, 0);
    // "idle;" directly after "batch 0;" shows that deferred work runs before the next script,
    // whose plug-in messages would otherwise stand between them.
    EXPECT_THAT(outcome.out, ContainsRegex("^batch 0;idle;.*last;.*exiting.*closed"));
    EXPECT_THAT(outcome.err, HasSubstr("careful"));
    EXPECT_TRUE(std::filesystem::exists(tempPath("project/made.ma")));
    EXPECT_THAT(run("run --no-plugin --batch a.mel").out, StartsWith("batch 1;"));
}

TEST_F(HostProgram, AnUncaughtErrorNamesItsPlaceAndEndsTheRun)
{
    writeFile("bad.mel", "print \"before\";\n\ngetAttr nothing.tx;\nprint \"after\";");
    const Outcome outcome = run("run --no-plugin bad.mel bad.mel");
    EXPECT_EQ(outcome.exitCode, 1);
    // One "before" means that neither the rest of the script nor its second mention ran.
    EXPECT_EQ(outcome.out, "before");
    EXPECT_THAT(outcome.err, ContainsRegex("bad.mel line 3.*nothing"));
}

TEST_F(HostProgram, PreferencesLastInTheChosenFolder)
{
    writeFile("count.mel", "int $runs = `optionVar -q runs`; optionVar -iv runs ($runs + 1); print $runs;");
    EXPECT_EQ(run("run --no-plugin count.mel").out, "0");
    EXPECT_EQ(run("run --no-plugin count.mel").out, "1");
    std::filesystem::remove_all(tempPath("own"));
    EXPECT_EQ(run("run --no-plugin count.mel").out, "0");
}

TEST_F(HostProgram, ExplainsItsCommandLine)
{
    writeFile("empty.mel", "");
    EXPECT_THAT(run("--version").out, StartsWith("vantor-host "));
    EXPECT_THAT(run("run --help").out, HasSubstr("--save-graph"));
    for (const char* wrong : {"", "run", "run missing.mel", "run --no-plugin --save-graph graph.json empty.mel"}) {
        const Outcome outcome = run(wrong);
        // Greater than 0 also rules out the -1 of a crash.
        EXPECT_GT(outcome.exitCode, 0) << wrong;
        EXPECT_THAT(outcome.err, Not(IsEmpty())) << wrong;
    }
}

} // namespace
