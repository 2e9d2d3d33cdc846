/*
 * Runs MEL scripts in the test host and checks what they leave behind: stored option variables,
 * registered callbacks, the result or error of a plugin command, and resolved file names. Each
 * test sets its state up with `mel` or the API and reads it back through the typed queries, so the
 * scripts and the C++ side are checked against each other. ScaleCommand is known to MEL only once
 * its test has registered its creator and syntax under the name "scaled".
 */
#include "commands/PluginCommand.h"
#include "graph/Host.h"
#include "support/HostFixture.h"

#include <maya/MArgDatabase.h>
#include <maya/MFileObject.h>
#include <maya/MGlobal.h>
#include <maya/MPxCommand.h>

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ScriptingCommands = HostFixture;

TEST_F(ScriptingCommands, OptionVariablesKeepTheirTypesAcrossARestart)
{
    // The value "-l" looks like a flag but has to be stored as text. The list is then "-l", "x",
    // "y", and removing index 1 leaves "-l" and "y".
    mel(R"(optionVar -iv count 7 -fv ratio 2 -sv text "a \"b\"\n" -sva list "-l" -sva list "x" -sva list "y";
        optionVar -iv gone 1; optionVar -remove gone -removeFromArray list 1;)");
    restartHost();
    // The sum tells the types apart: as an int, 7 / 2 is 3, and as a float, 1 / 2 is 0.5, which
    // makes 3.5. A count read back as a float would give 4, and a ratio read back as an int would
    // give 3.
    EXPECT_EQ(melNumber("`optionVar -q count` / 2 + 1 / `optionVar -q ratio`"), 3.5);
    EXPECT_EQ(melString("optionVar -q text"), "a \"b\"\n");
    EXPECT_THAT(melStrings("optionVar -q list"), ElementsAre("-l", "y"));
    EXPECT_EQ(melInt("`optionVar -exists gone` + `optionVar -q gone`"), 0);

    const std::string icons = melString("internalVar -userBitmapsDir");
    EXPECT_THAT(icons, testing::AllOf(testing::StartsWith(tempPath("prefs")), testing::EndsWith("/")));
    EXPECT_TRUE(std::filesystem::is_directory(icons));
}

TEST_F(ScriptingCommands, HooksRunTheirCallbacksInOrderUntilRemoved)
{
    mel(R"(proc string one(string $s) { return "1" + $s; } proc string two(string $s) { return "2" + $s; }
        callbacks -ac one -h hook -o a; callbacks -ac two -h hook -o b; callbacks -ac one -h other -o a;)");
    EXPECT_THAT(melStrings("callbacks -executeCallbacks -hook hook x"), ElementsAre("1x", "2x"));
    // A callback is removed only under the owner that added it. "two" was added by owner b, so the
    // removal for owner a leaves it in place.
    mel("callbacks -removeCallback one -hook hook -owner a; callbacks -removeCallback two -hook hook -owner a;");
    EXPECT_THAT(melStrings("callbacks -executeCallbacks -hook hook x"), ElementsAre("2x"));
}

/// Multiplies its argument by the number of -scale.
class ScaleCommand : public MPxCommand {
public:
    static void* creator() { return new ScaleCommand; }

    static MSyntax newSyntax()
    {
        MSyntax syntax;
        // The argument is declared as a string and read as an int in doIt, so "scaled text" gets
        // past the syntax and fails at the read.
        syntax.addArg(MSyntax::kString);
        syntax.addFlag("-s", "-scale", MSyntax::kString, MSyntax::kDouble);
        syntax.addFlag("-n", "-nested");
        return syntax;
    }

    MStatus doIt(const MArgList& list) override
    {
        const MArgDatabase arguments(syntax(), list);
        int value = 0;
        double scale = 1;
        if (!arguments.getCommandArgument(0, value))
            return MS::kFailure;
        // The number is the second value of the flag, after its string, hence index 1. Without the
        // flag the read fails and `scale` keeps its 1.
        arguments.getFlagArgument("-s", 1, scale);
        setResult(value * scale);
        // The nested call runs the same command while this one is still active and has already set
        // its result. The outer caller must still get its own value, 3 in the test, and not 99.
        return arguments.isFlagSet("-nested") ? MGlobal::executeCommand("scaled 99") : MS::kSuccess;
    }
};

TEST_F(ScriptingCommands, APluginCommandGetsItsArgumentsAndGivesItsResult)
{
    host::addPluginCommand(host::instance().interpreter(), "scaled", ScaleCommand::creator, ScaleCommand::newSyntax);
    // All twelve decimals must survive the way in and out, which a float would not manage. The
    // empty string is a valid first value of -scale, and the negative number must not be read as a
    // flag.
    EXPECT_EQ(melNumber("scaled -scale \"\" -0.123456789012 2"), -0.246913578024);
    EXPECT_EQ(melNumber("scaled(\"3\", \"-n\")"), 3);
    // In turn: no argument, one that is not a number, an unknown flag, one argument too many, and
    // text where -scale wants its number.
    for (const char* script : {"scaled", "scaled text", "scaled 1 -other", "scaled 1 2", "scaled 1 -s a b"})
        EXPECT_THAT(melError(script), HasSubstr("scaled")) << script;
}

// A project may be called after a variable of the environment, and its files are where resolving their names leads.
TEST_F(ScriptingCommands, ANameResolvesToTheSameFileHoweverOftenAndWhoeverResolvesIt)
{
    // The value starts with a slash, so "proj$VANTOR_SHOT" resolves to "proj/seq", while the
    // folder created below has the dollar sign in its real name.
    setVariable("VANTOR_SHOT", "/seq");
    std::filesystem::create_directory(tempPath("proj$VANTOR_SHOT"));
    mel("workspace -openWorkspace \"" + tempPath("proj$VANTOR_SHOT") + "\"");
    const std::string expected = tempPath("proj/seq/images/a.png");

    MFileObject file;
    file.setRawFullName("images/a.png");
    const std::string resolved = file.resolvedFullName().asChar();
    // The resolved name goes back in as a raw name: resolving it a second time must change
    // nothing.
    file.setRawFullName(resolved.c_str());
    EXPECT_EQ(resolved, expected);
    EXPECT_EQ(file.resolvedFullName().asChar(), expected);
    EXPECT_EQ(melString("workspace -expandName \"images/a.png\""), expected);
    EXPECT_EQ(melString("workspace -q -rootDirectory"), tempPath("proj$VANTOR_SHOT/"));
}

// A variable may stand inside the project's name, and a name that a variable makes absolute leaves the project.
TEST_F(ScriptingCommands, ANameResolvesThroughTheVariablesInItAndInTheProject)
{
    setVariable("VANTOR_SHOT", "/seq");
    setVariable("VANTOR_LIBRARY", tempPath("library"));
    // The braces end the variable's name before "take". The project therefore resolves to
    // "proj/seqtake".
    std::filesystem::create_directory(tempPath("proj${VANTOR_SHOT}take"));
    mel("workspace -openWorkspace \"" + tempPath("proj${VANTOR_SHOT}take") + "\"");
    const std::pair<const char*, std::string> names[] = {
        {"images/a.png", tempPath("proj/seqtake/images/a.png")},
        {"$VANTOR_LIBRARY/a.png", tempPath("library/a.png")},
        {"${VANTOR_LIBRARY}/a.png", tempPath("library/a.png")},
    };
    for (const auto& [name, expected] : names) {
        MFileObject file;
        file.setRawFullName(name);
        EXPECT_EQ(file.resolvedFullName().asChar(), expected) << name;
        EXPECT_EQ(melString("workspace -expandName \"" + std::string(name) + "\""), expected) << name;
    }
}

} // namespace
