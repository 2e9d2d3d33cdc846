/*
 * Tests the Utils helpers, the checksum and the sequence names as plain functions and the rest
 * against a live host scene. The scene tests build their nodes with MEL through the fixture, call
 * Utils on them, and compare what it reports or returns with the host's own state or with the
 * files on disk.
 */
#include "core/Utils.h"

#include "support/HostFixture.h"

#include <gmock/gmock.h>
#include <maya/MFnTransform.h>
#include <maya/MMatrix.h>
#include <maya/MPlug.h>
#include <maya/MStringArray.h>

#include <climits>
#include <filesystem>

namespace {

using UtilsInScene = HostFixture;

// The node is looked up with Utils::getObjFromName, so the connection checks lean on that lookup
// too.
MPlug plugOf(const char* node, const char* attribute)
{
    return MFnDependencyNode(Utils::getObjFromName(node)).findPlug(attribute);
}

TEST(Utils, Crc32IsTheStandardOne)
{
    EXPECT_EQ(Utils::CRC32("123456789", 9), 0xCBF43926);
    // Bytes with the top bit set can reveal code that sign-extends its chars.
    EXPECT_EQ(Utils::CRC32("\xff\xff\xff\xff", 4), 0xFFFFFFFF);
    EXPECT_EQ(Utils::CRC32(nullptr, 0), 0u);
}

TEST(Utils, SequenceNamesChangeOnlyTheFrameNumber)
{
    const struct {
        const char* name;
        int frame;
        const char* expected;
    } cases[] = {
        {"render.0001.exr", 12, "render.0012.exr"},
        {"render.7.0001", 10, "render.7.0010"},
        {"render0001.exr", 25, "render0025.exr"},
        {"v2_0010.tif", 7, "v2_0007.tif"},
        {"shot_17.png", 3, "shot_3.png"},
        {"tex.01.exr", 123, "tex.123.exr"},
        {"0099.tif", 100, "0100.tif"},
        {"42", 43, "43"},
        {"a.-3.exr", 4, "a.4.exr"},
        {"texture.exr", 5, "texture.exr"},
        {"texture01", 5, "texture01"},
        {"", 5, ""},
        {"..", 5, ".."},
        {"shot-0010.exr", 7, "shot-0007.exr"},
        {"a.0001.exr", -5, "a.-005.exr"},
        {"../tex/a..0001.exr", 2, "../tex/a..0002.exr"},
        {"a.99999999999", 5, "a.99999999999"}, // too long for an int
        {"a99999999999.exr", 5, "a99999999999.exr"},
    };
    for (const auto& [name, frame, expected] : cases) {
        MString result = name;
        // The frame is the sum of the last two arguments: for 12 the call passes 10 and 2, and
        // "0001" becomes "0012". The old width is kept with zeros, and a minus sign counts towards
        // it, so -5 in four places is "-005".
        Utils::getSequenceFileName(result, frame - 2, 2);
        EXPECT_EQ(result, expected);
    }
    // INT_MAX + 1 does not fit an int, so the sum has to be formed in a wider type.
    MString result = "a.1";
    Utils::getSequenceFileName(result, INT_MAX, 1);
    EXPECT_EQ(result, "a.2147483648");
}

TEST_F(UtilsInScene, TempDirIsClearedOnlyBelowTheSharedFolder)
{
    const std::string outside = writeFile("outside", ""), shared = writeFile("tmp/shared", "");
    const std::string ours = writeFile("tmp/cache/file", ""), deeper = writeFile("tmp/cache/folder/file", "");
    // The link leads to the parent of the shared folder, where "outside" lies, so following it
    // while clearing would delete that file.
    std::filesystem::create_directory_symlink(tempPath(), tempPath("tmp/link"));
    // TMPDIR holds for the whole process, so the old folder is remembered here and put back at the
    // end for later tests.
    const std::string previous = std::filesystem::temp_directory_path();
    setenv("TMPDIR", tempPath("tmp/").c_str(), 1);

    EXPECT_EQ(Utils::getTempDir(true, nullptr), tempPath("tmp"));
    // Each of these names the shared folder itself, its parent or a link out of it, and none may
    // lead to a deletion.
    for (const char* subPath : {"", "/", ".", "..", "cache/..", "link"})
        Utils::getTempDir(true, subPath);
    EXPECT_EQ(Utils::getTempDir(false, "\\cache\\"), tempPath("tmp/cache"));
    EXPECT_TRUE(std::filesystem::exists(ours));
    Utils::getTempDir(true, "cache");
    EXPECT_FALSE(std::filesystem::exists(ours));
    // Clearing "cache" removes the file directly in it but keeps the one in its subfolder. The
    // last entry shows that asking for a folder creates it.
    for (const std::string& kept : {outside, shared, deeper, Utils::getTempDir(false, "/new")})
        EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
    setenv("TMPDIR", previous.c_str(), 1);
}

TEST_F(UtilsInScene, TimeWarpMustBeOnAndDriven)
{
    MPlug warp;
    mel("setAttr time1.enableTimewarp 1");
    // Switched on, but nothing drives the warp input yet.
    EXPECT_FALSE(Utils::timeWarpEnabled(warp));
    mel("createNode animCurveTT -n warp; connectAttr warp.output time1.timewarpIn_Raw; setAttr time1.enableTimewarp 0");
    EXPECT_FALSE(Utils::timeWarpEnabled(warp));
    // A refused call leaves the plug null, and only the call that returns true fills it.
    EXPECT_TRUE(warp.isNull());
    mel("setAttr time1.enableTimewarp 1");
    EXPECT_TRUE(Utils::timeWarpEnabled(warp));
    EXPECT_EQ(warp.name(), "warp.output");
}

TEST_F(UtilsInScene, FindsConnectsAndListsByName)
{
    mel("createNode transform -n a; createNode transform -n b; addAttr -ln extra b; connectAttr a.ty b.tx");
    const MPlug source = plugOf("a", "tx"), destination = plugOf("b", "tx");
    // The plug b.tx is already driven by a.ty, so this call has to replace a connection and not
    // just add one.
    EXPECT_TRUE(Utils::connectAttr(source, destination, true));
    EXPECT_TRUE(source.isConnected());
    EXPECT_TRUE(Utils::disconnectAttr(source, destination));
    EXPECT_FALSE(destination.isConnected());
    EXPECT_FALSE(Utils::connectAttr(MPlug(), destination, false));

    EXPECT_THAT(Utils::listDynWriteAttributes("b"), testing::ElementsAre("extra"));
    MStatus status;
    EXPECT_TRUE(Utils::getObjFromName("nothing", &status).isNull());
    EXPECT_EQ(status, MS::kInvalidParameter);
}

TEST_F(UtilsInScene, ComposedMatrixIsTheTransformsOwn)
{
    // The values within each triple differ and the rotate order is not the default, so a swapped
    // axis or a skipped component changes the matrix.
    mel("createNode transform -n t; setAttr t.rotateOrder 4; setAttr t.t 1 2 3; setAttr t.r 10 20 30; setAttr t.s 2 3 4;"
        "setAttr t.sh .1 .2 .3; setAttr t.sp 4 5 6; setAttr t.spt 7 8 9; setAttr t.rp 3 1 2; setAttr t.rpt 6 4 5");
    MMatrix matrix;
    ASSERT_TRUE(Utils::calculateTransformMatrix(MFnTransform(Utils::getObjFromName("t")), matrix));
    EXPECT_THAT(Numbers(&matrix.matrix[0][0], &matrix.matrix[0][0] + 16),
                testing::Pointwise(testing::DoubleNear(1e-9), melNumbers("getAttr t.matrix")));
}

} // namespace
