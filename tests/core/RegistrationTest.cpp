/*
 * Compares what a load leaves in the host with fixed expectations: type ids and their order,
 * classification strings, and the icon files in the user's bitmaps folder. Tests on Registration
 * begin with the plug-in loaded. Those on Icons begin without it, so that they can prepare the
 * folder or a fault before loading.
 */
#include "support/PluginFixture.h"

#include <maya/MFnPluginData.h>
#include <maya/MNodeClass.h>
#include <maya/MPxData.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace testing;

using Registration = PluginFixture;

TEST_F(Registration, TypesHaveTheIdsOfSavedScenesAndComeInOrder)
{
    Strings registered = host::control::registrations();
    std::erase_if(registered,
                  [](const std::string& entry) { return !entry.starts_with("data ") && !entry.starts_with("node "); });

    Strings expected;
    std::ifstream table(TEST_SOURCE_FOLDER "/core/type-ids.txt");
    for (std::string line; std::getline(table, line);) {
        std::string kind, name;
        unsigned id = 0;
        // A line holds a kind, a name and a hexadecimal id. Blank lines and comments are skipped;
        // a malformed entry is skipped too, but its type is then absent from expected and the
        // final comparison fails.
        if (!(std::istringstream(line) >> kind >> name >> std::hex >> id) || kind == "#")
            continue;
        expected.push_back(kind + " " + name);
        if (kind == "node") {
            EXPECT_EQ(MNodeClass(name.c_str()).typeId().id(), id) << name;
            continue;
        }
        // A data type is checked the other way round from a node: an object is created from the id
        // and asked for its name.
        MFnPluginData data;
        data.create(MTypeId(id));
        ASSERT_NE(data.data(), nullptr) << name;
        EXPECT_EQ(data.data()->name(), name.c_str());
    }
    // Compared as sequences, so a changed order fails as well as a missing or an additional type.
    EXPECT_EQ(registered, expected);
}

TEST_F(Registration, ClassificationNamesAnOverrideAndASwatchOnlyWhenInteractive)
{
    const std::string swatch = ":swatch/vantorRenderCustomSwatchGen";
    // The suffix is what interactive mode appends to the base: a draw override where the type has
    // one, then a swatch generator. Batch mode must return the base alone.
    const struct {
        std::string type, base, suffix;
    } cases[] = {
        {"vantorNoiseTexture", "texture/2d:rendernode/vantor/texture/procedural", swatch},
        {"vantorMixMaterial", "rendernode/vantor/material:shader/surface",
         ":drawdb/shader/surface/vantorShaderOverride:swatch/hwShaderSwatchGen"},
        {"vantorVolume", "rendernode/vantor/node:vdb", ":drawdb/geometry/vantorVolumeOverride" + swatch},
        {"vantorToonPointLight", "rendernode/vantor/node:light", ":drawdb/geometry/vantorLightOverride" + swatch},
        {"vantorSunSky", "rendernode/vantor/node:light", swatch},
    };
    for (const auto& [type, base, suffix] : cases)
        EXPECT_EQ(melString("getClassification " + type), base + suffix);
    restartWithPlugin(true);
    for (const auto& [type, base, suffix] : cases)
        EXPECT_EQ(melString("getClassification " + type), base);
}

class Icons : public UnloadedPluginFixture {
protected:
    std::string folder() { return melString("internalVar -userBitmapsDir"); }
    std::ptrdiff_t fileCount() { return std::distance(fs::directory_iterator(folder()), {}); }

    // From the PNG header; zeros for anything else.
    std::pair<int, int> sizeOf(const std::string& name)
    {
        const std::string png = readFile(folder() + name);
        // A PNG file ends with its IEND chunk and that chunk's checksum, so a file that was cut
        // short also gives zeros.
        if (!png.starts_with("\x89PNG") || !png.ends_with("IEND\xae\x42\x60\x82"))
            return {};
        // Width and height are big-endian 32-bit numbers at bytes 16 and 20. Reading their lower
        // halves is enough up to 65535: 600 is 2 * 256 + 88. The casts keep bytes above 127 from
        // counting as negative where char is signed.
        const auto number = [&](int at) { return std::uint8_t(png[at]) * 256 + std::uint8_t(png[at + 1]); };
        return {number(18), number(22)};
    }
};

TEST_F(Icons, EveryNodeTypeGetsThreeSizes)
{
    loadPlugin();
    // Counts all entries in the folder, so a new icon means a higher number here and in the next
    // test.
    EXPECT_EQ(fileCount(), 308);
    for (const auto& file : fs::directory_iterator(folder()))
        EXPECT_GT(sizeOf(file.path().filename()).first, 0) << file;
    for (const std::string& type : melStrings("pluginInfo -q -dependNode vantor")) {
        if (type == "vantorSettings")
            continue;
        EXPECT_THAT(sizeOf(type + "16.png"), Pair(16, 16)) << type;
        EXPECT_THAT(sizeOf("render_" + type + ".png"), Pair(32, 32)) << type;
        EXPECT_THAT(sizeOf(type + ".png"), Pair(64, 64)) << type;
    }
    EXPECT_THAT(sizeOf("WorldLatLong.png"), Pair(600, 300));
    EXPECT_EQ(readFile(folder() + "vntLogo12.png"), readFile(TEST_SOURCE_FOLDER "/../src/resources/icons/Logo.png"));
}

TEST_F(Icons, OneThatCannotBeWrittenDoesNotStopTheOthers)
{
    // A folder that bears the icon's name keeps the file from being written. It counts as an entry
    // itself, so the total is still 308.
    fs::create_directories(folder() + "vantorSunSky16.png");
    loadPlugin();
    EXPECT_EQ(fileCount(), 308);
}

TEST_F(Icons, NoneInBatchModeOrWithoutAFolder)
{
    // A fault would also strike the scripts that only mention the folder. A first load shows how many come before.
    const std::string query = "internalVar -userBitmapsDir";
    host::control::recordCalls();
    loadPlugin();
    const Strings calls = host::control::takeRecordedCalls();
    // Counts the calls that contain the query's text before the call that is the query itself.
    // Passed as the fault's skip, the count lets those through and makes the query fail.
    const auto mentions = std::count_if(calls.begin(), std::ranges::find(calls, "MGlobal::executeCommand " + query),
                                        [&](const std::string& call) { return call.find(query) != call.npos; });
    unloadPlugin();
    // Removes the icons of the first load, which would otherwise spoil the count at the end.
    for (const auto& file : fs::directory_iterator(folder()))
        fs::remove(file);

    restartHost();
    host::control::injectFault({"MGlobal::executeCommand", query, static_cast<int>(mentions)});
    loadPlugin();
    restartWithPlugin(true);
    // Looked at once for both loads, the one that could not learn the folder and the one in batch
    // mode: neither may have written a file.
    EXPECT_EQ(fileCount(), 0);
}

} // namespace
