// A seeded run of random work on a scene during IPR: objects of every kind are created, edited, moved, renamed and
// deleted, time moves, renders stop and start, and the scene is saved and opened again. At the end the render target
// must hold what a fresh translation of the same scene gives, and the unload must leave nothing behind.
//
// CI runs 300 operations. The scene grows with the run and every save, open and restart loads it whole, so longer
// runs are best made as several seeds, each outside CTest's time limit:
//
//     VANTOR_STRESS_OPERATIONS=1000 VANTOR_STRESS_SEED=7 build/asan/bin/plugin_tests --gtest_filter='Stress.*'
//
// A failure prints the MEL of every operation. Saved to a file, it reproduces the failure:
//
//     VANTOR_STRESS_REPLAY=operations.mel build/bin/plugin_tests --gtest_filter='Stress.*'
//
// The cages of subdivision surfaces are left alone: a surface without one has nothing to sample, which fails a full
// load by design. Keys go on "ty" and moves on "tx", since a value set on an animated plug lasts only until the time
// changes, and is not saved.
#include "support/HairScript.h"
#include "support/InstancerScript.h"
#include "support/ReachedScene.h"
#include "support/RenderingFixture.h"

#include <control/Host.h>
#include <gtest/gtest-spi.h>
#include <vantor/ApiRenderEngine.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string_view>

using host::control::pumpIdle;
using host::control::runMel;

namespace {

/// The whole number that `text` writes in decimal digits alone, if it is one that an unsigned holds. A sign, a space, a
/// fraction, an exponent or another base is not taken: the run would otherwise be another than the one asked for.
std::optional<unsigned> wholeNumber(std::string_view text)
{
    unsigned number = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && last == end ? std::optional(number) : std::nullopt;
}

/// The number in the environment variable `name`, or `fallback` if it is unset or empty. Any other value fails the
/// test, as a replay file that can't be read does.
unsigned fromEnvironment(const char* name, unsigned fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    const std::optional<unsigned> number = wholeNumber(text);
    if (!number)
        ADD_FAILURE() << name << " is \"" << text << "\", which is no whole number from 0 to "
                      << std::numeric_limits<unsigned>::max();
    return number.value_or(fallback);
}

TEST(StressNumbers, OnlyAWholeNumberInDecimalDigitsIsTakenAndAnyOtherFailsTheTest)
{
    const std::pair<std::string_view, std::optional<unsigned>> cases[] = {
        {"300", 300},       {"0", 0},      {"007", 7}, {"4294967295", 4294967295u},
        {"abc", {}},        {"2,000", {}}, {"-5", {}}, {"+5", {}},
        {"4294967296", {}}, {" 5", {}},    {"5 ", {}}, {"1e3", {}},
        {"0x10", {}},       {"5.0", {}},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(wholeNumber(text), number) << '"' << text << '"';

    setenv("VANTOR_STRESS_NUMBER", "2,000", 1);
    EXPECT_NONFATAL_FAILURE(fromEnvironment("VANTOR_STRESS_NUMBER", 300), "VANTOR_STRESS_NUMBER is \"2,000\"");
    setenv("VANTOR_STRESS_NUMBER", "", 1);
    EXPECT_EQ(fromEnvironment("VANTOR_STRESS_NUMBER", 300), 300u);
    unsetenv("VANTOR_STRESS_NUMBER");
}

class Stress : public PluginFixture {
protected:
    Stress() : m_Random(fromEnvironment("VANTOR_STRESS_SEED", 1)) {}

    /// Runs one operation. Maya refuses some, such as parenting a group under its own child; the plug-in may report
    /// what it can't render. Neither ends the run.
    void run(const std::string& command)
    {
        const host::control::Result result = runMel(command);
        m_Script += (result.ok ? "" : "// refused: ") + command + ";\n";
        if (!result.ok)
            m_Script += "//   " + result.error + "\n";
        m_uiErrors += static_cast<unsigned>(takeErrors().size());
        takeWarnings();
    }

    unsigned below(std::size_t limit) { return static_cast<unsigned>(m_Random() % limit); }
    std::string number(int low, int high) { return std::to_string(low + static_cast<int>(below(high - low + 1))); }
    std::string newName() { return "thing" + std::to_string(++m_uiNames); }

    std::string any(const std::string& listing)
    {
        const std::vector<std::string> names = runMel(listing).strings;
        return names.empty() ? std::string() : "\"" + names[below(names.size())] + "\"";
    }
    std::string anyTransform() { return any("ls -long -type transform \"thing*\" \"copies*\""); }
    std::string anyLight() { return any("ls -type vantorLight"); }
    /// A mesh or subdivision surface, which may also render as a plane. Cages are not among them.
    std::string anySurface() { return any("ls -long -type mesh -type subdiv \"thing*\""); }

    void create()
    {
        const std::string name = newName(), shape = name + "Shape";
        const std::string transform = "createNode transform -n " + name + ";";
        const std::string shading = "sets -e -fe " + std::string(below(2) ? "paintSG" : "shineSG") + " " + name;
        const std::string creations[] = {
            "polyCube -ch 0 -n " + name + " -w " + number(1, 6) + "; " + shading,
            "polySphere -n " + name + " -r " + number(1, 3) + "; " + shading,
            transform + "createNode camera -n " + shape + " -p " + name,
            transform + "createNode vantorLight -n " + shape + " -p " + name + "; setAttr " + shape + ".Geometry " +
                number(0, 2),
            transform + "createNode fluidShape -n " + shape + " -p " + name + "; setAttr " + shape +
                ".resolution 3 2 " + number(1, 2),
            "polyCube -ch 0 -n cage" + name + "Mesh; createNode polyToSubdiv -n " + name + "Refine; connectAttr cage" +
                name + "MeshShape.outMesh " + name + "Refine.inMesh; " + transform + "createNode subdiv -n " + shape +
                " -p " + name + "; connectAttr " + name + "Refine.outSubdiv " + shape + ".create",
            transform + "createNode stroke -n " + shape + " -p " + name + ";" +
                HairScript::setArray(shape + ".linePointCounts", "Int32Array", "2 2") +
                HairScript::setArray(shape + ".linePoints", "vectorArray", "0 0 0 0 3 0 1 0 0 1 3 0") +
                HairScript::setArray(shape + ".lineWidths", "doubleArray", "0.5"),
            transform + "createNode vantorVolume -n " + shape + " -p " + name,
        };
        run(creations[below(std::size(creations))]);
    }

    void instance()
    {
        if (runMel("objExists dots").numbers == std::vector<double>{1})
            return run("delete dots copies");
        const std::vector<std::string> sources = runMel("ls -type transform \"thing*\"").strings;
        if (!sources.empty())
            run(InstancerScript::instancerOf(sources[below(sources.size())], 1 + static_cast<int>(below(4))));
    }

    void editHierarchy()
    {
        const std::string object = anyTransform(), other = anyTransform();
        if (object.empty())
            return create();
        const std::string edits[] = {
            "delete " + object,
            "setAttr (" + object + " + \".tx\") " + number(-6, 6),
            "setAttr (" + object + " + \".ry\") " + number(0, 180),
            "setKeyframe -t 1 -v 0 -at ty " + object + "; setKeyframe -t 3 -v " + number(1, 5) + " -at ty " + object,
            "parent -r " + object + " " + other,
            "parent -r -w " + object,
            "instance -n " + newName() + " " + object,
            "duplicate -n " + newName() + " " + object,
            "hide " + object,
            "showHidden " + object,
            "rename " + object + " " + newName(),
        };
        run(edits[below(std::size(edits))]);
    }

    void editShading()
    {
        const std::string edits[] = {
            "vantor -tcp paint.Diffuse 0." + number(0, 9) + " 0." + number(0, 9) + " 0." + number(0, 9),
            "connectAttr -f noise.outTex paint.Diffuse",
            "disconnectAttr noise.outTex paint.Diffuse",
            "setAttr noise.Octaves " + number(1, 16),
            "connectAttr -f checks.outTex shine.Roughness",
            "disconnectAttr checks.outTex shine.Roughness",
            "vantor -tfp shine.Roughness 0." + number(0, 9),
        };
        run(edits[below(std::size(edits))]);
        if (const std::string light = anyLight(); !light.empty() && below(2) == 0)
            run("setAttr (" + light + " + \".Geometry\") " + number(0, 2) + "; rename " + light + " " + newName());
        if (const std::string surface = anySurface(); !surface.empty() && below(2) == 0)
            run("setAttr (" + surface + " + \".vntPlaneGeometry\") " + number(0, 1));
        // A surface moves to another shading group, or leaves them all and shows the engine's neutral material.
        if (const std::string surface = anySurface(); !surface.empty() && below(2) == 0)
            run(below(2) ? "sets -e -fe " + std::string(below(2) ? "paintSG " : "shineSG ") + surface
                         : "sets -e -rm paintSG " + surface + "; sets -e -rm shineSG " + surface);
    }

    /// Lets Maya be idle, as between two commands that a user types.
    void idle()
    {
        m_Script += "// idle\n";
        pumpIdle();
    }

    /// Whole frames and halves, inside the playback range of 1 to 4 and outside it.
    void changeTime() { run("currentTime " + number(-2, 7) + (below(2) ? ".5" : "")); }

    /// What decides the frames that the engine holds around the current one.
    void changeSampling()
    {
        const std::string settings[] = {"framesToPreCache " + std::string(below(2) ? number(0, 4) : "300"),
                                        "vntShutterPercent " + std::string(below(2) ? "0" : number(1, 3) + "0"),
                                        "vntMBdir " + number(0, 2), "MBsamples " + number(1, 3)};
        run("setAttr vantorSettings." + settings[below(std::size(settings))]);
    }

    void stopOrStart()
    {
        const std::string commands[] = {"vantor -stop", "vantor -ipreload", "vantor -ipp renderView 1",
                                        "vantor -ipp renderView 0", startCommand()};
        run(commands[below(std::size(commands))]);
    }

    void saveAndOpen()
    {
        run("file -rename stress.ma; file -s; file -f -o stress.ma");
        run(startCommand());
    }

    /// Runs the operations that a failure printed, in place of random ones. Gives their number. A file that can't be
    /// read, or holds no operation, fails the test: a mistyped name would otherwise pass for a failure mended.
    unsigned replayed(const std::string& path)
    {
        std::ifstream file(path);
        if (!file.is_open()) {
            ADD_FAILURE() << "Cannot read the operations to replay from \"" << path << "\": " << std::strerror(errno);
            return 0;
        }
        unsigned operations = 0;
        for (std::string line; std::getline(file, line);) {
            const std::string refused = "// refused: ";
            const bool isIdle = line == "// idle", isRefused = line.rfind(refused, 0) == 0;
            const bool isCommand = !line.empty() && line.rfind("//", 0) != 0;
            if (isIdle)
                idle();
            else if (isRefused)
                run(line.substr(refused.size()));
            else if (isCommand)
                run(line);
            operations += isIdle || isRefused || isCommand;
            m_Replayed.push_back(line);
        }
        // A folder opens as a file does, and fails at the first read.
        if (file.bad())
            ADD_FAILURE() << "Cannot read the operations to replay from \"" << path << "\": " << std::strerror(errno);
        else if (operations == 0)
            ADD_FAILURE() << "No operation to replay in \"" << path << "\"";
        return operations;
    }

    static std::string startCommand() { return "vantor -ipr renderView 4 4 perspShape"; }

    /// `operations` are printed if nothing renders.
    static ReachedScene rendered(const std::string& operations)
    {
        const Vantor::ApiNode* target = Vantor::ApiRenderEngine::getRenderTargetNode();
        EXPECT_TRUE(target) << "Nothing renders. Operations:\n" << operations;
        return target ? reachedScene(*target) : ReachedScene();
    }

    std::mt19937 m_Random;
    unsigned m_uiNames = 0, m_uiErrors = 0;
    std::string m_Script;
    std::vector<std::string> m_Replayed;
};

TEST_F(Stress, RandomWorkDuringIprEndsInTheSceneThatAFreshLoadGives)
{
    unsigned count = fromEnvironment("VANTOR_STRESS_OPERATIONS", 300);
    if (HasFailure()) // here or in the seed
        return;
    run("setCurrentRenderer VantorRender; playbackOptions -min 1 -max 4");
    run("createNode vantorDiffuseMaterial -n paint; sets -r true -em -n paintSG;"
        "connectAttr -f paint.outColor paintSG.surfaceShader;"
        "createNode vantorGlossyMaterial -n shine; sets -r true -em -n shineSG;"
        "connectAttr -f shine.outColor shineSG.surfaceShader;"
        "createNode vantorNoiseTexture -n noise; createNode vantorChecksTexture -n checks");
    run(startCommand());
    m_Script.clear();

    const std::function<void()> operations[] = {
        [&] { create(); },         [&] { create(); },      [&] { editHierarchy(); }, [&] { editHierarchy(); },
        [&] { editHierarchy(); },  [&] { editShading(); }, [&] { editShading(); },   [&] { instance(); },
        [&] { changeTime(); },     [&] { stopOrStart(); }, [&] { idle(); },          [&] { idle(); },
        [&] { changeSampling(); },
    };
    if (const char* replay = std::getenv("VANTOR_STRESS_REPLAY"); replay && *replay) {
        count = replayed(replay);
        if (HasFailure())
            return;
    }
    for (unsigned operation = 0; operation < count && m_Replayed.empty(); ++operation) {
        if (below(count / 4 + 1) == 0)
            saveAndOpen();
        else
            operations[below(std::size(operations))]();
    }
    const std::string done = m_Script;
    run("vantor -ipp renderView 0");
    run(startCommand());
    // Time changes inside the frames that the engine holds keep them, where a fresh load takes the frames around the
    // current one; a change of settings at the same frame takes those too.
    run("setAttr vantorSettings.framesToPreCache `getAttr vantorSettings.framesToPreCache`");
    pumpIdle();
    const ReachedScene live = rendered(done);
    std::printf("%u operations, %u errors reported, %zu objects rendered\n", count, m_uiErrors, live.size());

    // Opening a scene moves the time into the playback range; the fresh load is to be made at the same time.
    const std::string time = runMel("currentTime -q").strings.at(0);
    run("file -rename stressed.ma; file -s; file -f -o stressed.ma");
    run("currentTime " + time);
    run(startCommand());
    pumpIdle();
    ASSERT_EQ(differences(live, rendered(done)), "") << "Operations:\n" << done;
}

} // namespace
