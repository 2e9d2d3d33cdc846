/*
 * Opens, imports and saves scene files, and checks both what is read and what a failure leaves
 * untouched. Texts built in a test go through open, which writes them to scene.ma and returns the
 * result, so that errors can be compared with the line they name. Values that should last are
 * checked once after opening and again after saveAndReopen. The later tests damage files, file
 * names and the room for writing, and then look at the open scene and the folder.
 */
#include "platform/host/SceneFixture.h"

#include <maya/MDoubleArray.h>
#include <maya/MFnMesh.h>
#include <maya/MIntArray.h>
#include <maya/MPointArray.h>
#include <maya/MUintArray.h>

#include <csignal>
#include <filesystem>
#include <random>

#include <sys/resource.h>

namespace {

namespace control = host::control;
using namespace testing;

/// Written by hand, with one of each thing that Maya's own files hold.
const std::string kWorkshop = TEST_SOURCE_FOLDER "/platform/host/scenes/workshop.ma";
/// A skinned cube of side 4 as Maya saves it: its geometry in an intermediate shape beside the shown one, and a tweak
/// and a skin cluster between them. It and the joint stand at z = -6.
const std::string kSkinnedBox = TEST_SOURCE_FOLDER "/platform/host/scenes/skinnedBox.ma";

class HostSceneFiles : public SceneFixture {
protected:
    // Forced, so that unsaved changes do not stop it; a failure is returned to the caller instead
    // of failing the test. Each call overwrites the same scene.ma.
    control::Result open(const std::string& text) const
    {
        return control::runMel("file -f -o \"" + writeFile("scene.ma", text) + "\"");
    }

    static std::vector<int> listOf(const MIntArray& array) { return {array.begin(), array.end()}; }

    // Checks through the API the parts of a mesh that have no simple MEL answer: points,
    // triangles, UVs, color sets and creases.
    static void expectTile()
    {
        const MFnMesh tile(path("|left|tile|tileShape"));
        MPointArray points;
        MIntArray sizes, ids;
        tile.getPoints(points);
        // An assertion, because the lines below index into the array.
        ASSERT_EQ(points.length(), 4u);
        // The API counts in centimetres, whereas the xform answers in expectWorkshop are in the
        // file's own linear unit.
        EXPECT_EQ(points[2], MPoint(100, 100, 50));
        EXPECT_EQ(points[3], MPoint(0, 100, 25));
        tile.getVertices(sizes, ids);
        // The tile is a square of two triangles that share the edge from 0 to 2.
        EXPECT_THAT(listOf(ids), ElementsAre(0, 1, 2, 0, 2, 3));
        tile.getAssignedUVs(sizes, ids);
        // The UV count of each face: the second triangle has none assigned.
        EXPECT_THAT(listOf(sizes), ElementsAre(3, 0));
        EXPECT_EQ(tile.numColorSets(), 1);
        MUintArray edges;
        MDoubleArray sharpness;
        ASSERT_TRUE(tile.getCreaseEdges(edges, sharpness));
        EXPECT_EQ(sharpness[0], 1.5);
    }

    // Called before and after saving, so it may ask only for what both the given file and the
    // host's own saved file hold.
    static void expectWorkshop()
    {
        expectTile();
        const std::pair<const char*, Strings> answers[] = {
            {"getAttr persp.t", {"1", "2", "3"}},
            {"getAttr perspShape.focalLength", {"50"}},
            {"getAttr defaultResolution.width", {"320"}},
            {"getAttr left.tint", {"0.25", "0.5", "1"}},
            {"getAttr -lock left.tintG", {"1"}},
            {"lockNode -q left", {"1"}},
            {"xform -q -ws -t \"left|tile\"", {"2", "0", "0"}},
            {"xform -q -ws -t \"right|tile\"", {"0", "7", "0"}},
            {"listRelatives backdrop", {"backdropShape"}},
            {"sets -q fancySG", {"left|tile|tileShape.f[1]"}},
            {"sets -q initialShadingGroup", {"right|tile|tileShape"}},
            {"listConnections left.renderLayerInfo", {"near", "far"}},
            {"polyEvaluate -v -f \"prop:pipe\"", {"42", "60"}},
            {"currentUnit -q -t", {"ntsc"}},
            {"playbackOptions -q -max", {"20"}},
            {"fileInfo -q note", {"one, two"}},
            {"ls scripted", {}},
        };
        for (const auto& [script, answer] : answers)
            EXPECT_EQ(melStrings(script), answer) << script;
    }
};

TEST_F(HostSceneFiles, WhatMayaWritesIsReadWithOneWarningAndSavedAgain)
{
    mel("file -o \"" + kWorkshop + "\"");
    // One matcher inside ElementsAre demands a single warning, and AllOf demands that it names
    // each of the problems.
    EXPECT_THAT(takeWarnings(), ElementsAre(AllOf(HasSubstr("plug-ins not found: fancy"), HasSubstr("C:/sets/set.ma"),
                                                  HasSubstr("fancyShader"), HasSubstr("transform.xm"))));
    // Opening must not count as a change, even when parts of the file could not be understood.
    EXPECT_FALSE(melInt("file -q -modified"));
    expectWorkshop();

    saveAndReopen();
    expectWorkshop();
    const std::string saved = readFile(tempPath("project/saved.ma"));
    // These strings look like flags. The count of 2 before them is what lets a reader take them as
    // values.
    EXPECT_THAT(saved, HasSubstr(R"(setAttr ".names" -type "stringArray" 2 "-type" "-l";)"));
    EXPECT_THAT(saved, HasSubstr(R"(connectAttr "skinCluster1.og[0]" "prop:pipeShape.i";)"));
    // Saves the scene that was itself read from a saved file; an equal size shows that the round
    // trip has settled.
    mel("file -save");
    EXPECT_EQ(readFile(tempPath("project/saved.ma")).size(), saved.size()) << "Nothing is lost or piles up";
}

TEST_F(HostSceneFiles, AStartupCameraStandsWhereTheFileSaysAndIsNotTurnedUnlessItSaysSo)
{
    // The flag -s means the node is shared, so the startup persp is used instead of a second one
    // being made. Its rotation must come out as zero, not as the tilt that this camera has in a
    // new scene.
    ASSERT_TRUE(open(R"(createNode transform -s -n "persp"; setAttr ".t" -type "double3" 0 10 24;)").ok);
    EXPECT_EQ(melNumbers("getAttr persp.translate"), (Numbers{0, 10, 24}));
    EXPECT_EQ(melNumbers("getAttr persp.rotate"), (Numbers{0, 0, 0}));
}

TEST_F(HostSceneFiles, OtherSpellingsOfAMeshAreRead)
{
    // The same triangle three times: with short names, with long names, and with -s and no index
    // range, where elements count from 0. The UVs of the face come as mf in the first and as mu
    // with a set number in the others. An edge is two vertices and a flag, so "0 1 0" joins
    // vertices 0 and 1.
    const char* spellings[] = {
        R"(setAttr ".uv[0:2]" -type "float2" 0 0 1 0 0 1; setAttr ".vt[0:2]" 0 0 0 1 0 0 0 1 0;
           setAttr ".ed[0:2]" 0 1 0 1 2 0 2 0 0; setAttr ".fc[0]" -type "polyFaces" f 3 0 1 2 mf 3 0 1 2 fc 3 0 0 0;)",
        R"(setAttr ".uvSet[0].uvSetPoints[0:2]" -type "float2" 0 0 1 0 0 1; setAttr ".vrts[0:2]" 0 0 0 1 0 0 0 1 0;
           setAttr ".edge[0:2]" 0 1 0 1 2 0 2 0 0; setAttr ".face[0]" -type "polyFaces" f 3 0 1 2 mu 0 3 0 1 2;)",
        R"(setAttr -s 3 ".uvst[0].uvsp" -type "float2" 0 0 1 0 0 1; setAttr -s 3 ".vt" 0 0 0 1 0 0 0 1 0;
           setAttr -s 3 ".ed" 0 1 0 1 2 0 2 0 0; setAttr -s 1 ".fc" -type "polyFaces" f 3 0 1 2 mu 0 3 0 1 2;)",
    };
    for (const char* spelling : spellings) {
        // The first line ends in a carriage return and a line feed, so that ending is covered as
        // well.
        const control::Result result = open(std::string("createNode mesh -n \"m\";\r\n") + spelling);
        ASSERT_TRUE(result.ok) << result.error;
        // Three vertices, one face and three UVs, whichever spelling was used.
        EXPECT_THAT(melNumbers("polyEvaluate -v -f -uv m"), ElementsAre(3, 1, 3)) << spelling;
    }
    EXPECT_THAT(takeWarnings(), IsEmpty());
}

// The geometry passes through several nodes on its way to the shown shape, and the transform must
// be applied once in total. A cube of side 4 at z = -6 reaches from -8 to -4; applied twice, the
// offset would give -14 to -10.
TEST_F(HostSceneFiles, AMeshBehindDeformersIsPlacedOnceByItsTransform)
{
    mel("file -o \"" + kSkinnedBox + "\"");
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("shown without their unknown history: boxShape")));
    EXPECT_THAT(melNumbers("exactWorldBoundingBox box"), near({-2, -2, -8, 2, 2, -4}));
    mel("setAttr box.tz 3");
    // Moved to z = 3, the cube reaches from 3 - 2 = 1 to 3 + 2 = 5.
    EXPECT_THAT(melNumbers("exactWorldBoundingBox box"), near({-2, -2, 1, 2, 2, 5}));

    // What the world-space output carries: the points as they are, and where they stand beside them.
    MObject carried;
    // Asserted, as the function set below needs a valid mesh object.
    ASSERT_TRUE(plug("boxShapeOrig.worldMesh[0]").getValue(carried));
    MPointArray points;
    ASSERT_TRUE(MFnMesh(carried).getPoints(points, MSpace::kObject));
    EXPECT_EQ(points[7], MPoint(2, -2, -2));
    // The function set is attached to plain data without a path, so the world position has to come
    // from the matrix in that data: z is -2 + 3 = 1.
    ASSERT_TRUE(MFnMesh(carried).getPoints(points, MSpace::kWorld));
    EXPECT_EQ(points[7], MPoint(2, -2, 1));
}

TEST_F(HostSceneFiles, EveryKindOfValueSurvivesSaving)
{
    // Values that are easily lost in text: an angle beyond a full turn, a number with 13 decimals,
    // quotes, backslashes, a line break and comment signs inside a string, a string that looks
    // like a flag, and an empty string within an array.
    const std::pair<const char*, const char*> values[] = {
        {"-at bool", "1"},
        {"-at double", "0.1234567890123"},
        {"-at doubleAngle", "370"},
        {"-at time", "2.5"},
        {"-dt \"string\"", R"(-type "string" "a \"b\"\\\n; // ü")"},
        {"-dt \"string\"", R"(-type "string" "-lock")"},
        {"-dt stringArray", R"(-type stringArray 2 "" "on")"},
        {"-dt doubleArray", "-type doubleArray 2 1.5 -2"},
        {"-dt \"matrix\"", "-type \"matrix\" 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"},
    };
    for (const auto& [type, value] : values) {
        // A new scene for each value, so that the names t and a are free again.
        mel(std::string("file -f -new; createNode transform -n t; addAttr -ln a ") + type + "; setAttr t.a " + value);
        // The answer before saving is the standard, not the literal above, since getAttr may give
        // a value in another form than setAttr took it.
        const control::Result before = mel("getAttr t.a");
        saveAndReopen();
        EXPECT_EQ(melStrings("getAttr t.a"), before.strings) << value;
        EXPECT_EQ(melNumbers("getAttr t.a"), before.numbers) << value;
    }
}

// Maya gives the elements of a multi of strings or of lists in one statement: the strings one after the other, and each
// list as its length and its items.
TEST_F(HostSceneFiles, AStatementForSeveralElementsOfStringsOrListsGivesEachItsOwn)
{
    // The lists show the splitting: "2 1 2 1 5" is two items, 1 and 2, then one item, 5. In "1 7 0
    // 2 8 9" the 0 is an empty list, which still uses up an element. The labels start at index 3,
    // and the second is a sum in parentheses spread over several lines.
    const control::Result opened = open(R"(//Maya ASCII 2017 scene
//Name: scene.ma
requires maya "2017";
createNode transform -n "t";
	addAttr -ci true -sn "names" -ln "names" -dt "string" -m;
	addAttr -ci true -sn "labels" -ln "labels" -dt "string" -m;
	addAttr -ci true -sn "lists" -ln "lists" -dt "doubleArray" -m;
	addAttr -ci true -sn "ids" -ln "ids" -dt "Int32Array" -m;
	setAttr -s 2 ".names[0:1]" -type "string" "a" "b";
	setAttr -s 2 ".labels[3:4]" -type "string" "key light; \"warm\"" (
		"C:\\maps\\"
		+ "wood.exr");
	setAttr -s 2 ".lists[0:1]" -type "doubleArray" 2 1 2 1 5;
	setAttr -s 3 ".ids[0:2]" -type "Int32Array" 1 7 0 2 8 9;
// End of scene.ma
)");
    ASSERT_TRUE(opened.ok) << opened.error;
    const std::pair<const char*, Strings> strings[] = {
        {"t.names[0]", {"a"}},
        {"t.names[1]", {"b"}},
        {"t.labels[3]", {"key light; \"warm\""}},
        {"t.labels[4]", {"C:\\maps\\wood.exr"}},
    };
    const std::pair<const char*, Numbers> lists[] = {
        {"t.lists[0]", {1, 2}}, {"t.lists[1]", {5}}, {"t.ids[0]", {7}}, {"t.ids[1]", {}}, {"t.ids[2]", {8, 9}},
    };
    // The indices in use. The empty ids[1] must be among them, also after saving.
    const std::pair<const char*, Numbers> elements[] = {
        {"names", {0, 1}}, {"labels", {3, 4}}, {"lists", {0, 1}}, {"ids", {0, 1, 2}}};
    // The first round checks the file as written above, the second what the host saved from it.
    for (const char* when : {"", " reopened"}) {
        for (const auto& [name, value] : strings)
            EXPECT_EQ(melStrings(std::string("getAttr \"") + name + "\""), value) << name << when;
        for (const auto& [name, value] : lists)
            EXPECT_EQ(melNumbers(std::string("getAttr \"") + name + "\""), value) << name << when;
        for (const auto& [name, indices] : elements)
            EXPECT_EQ(melNumbers(std::string("getAttr -mi t.") + name), indices) << name << when;
        saveAndReopen();
    }
    EXPECT_THAT(takeWarnings(), IsEmpty());
}

TEST_F(HostSceneFiles, ImportRenamesWhatClashesAndLeavesTheSettings)
{
    // The first import finds its names free; the second has to rename, hence right1, left1 and
    // fancySG1 below.
    mel("file -import \"" + kWorkshop + "\"; file -import \"" + kWorkshop + "\"");
    EXPECT_EQ(melString("currentUnit -q -l"), "cm");
    // The file says 1 for persp.tx and 320 for the width, so 28 and 960 are the values of the open
    // scene.
    EXPECT_EQ(melNumber("getAttr persp.tx"), 28);
    EXPECT_EQ(melNumber("getAttr defaultResolution.width"), 960);
    // 7 in the file's unit becomes 700 in a scene that counts in centimetres.
    EXPECT_THAT(worldPosition("right1|tile"), near({0, 700, 0}));
    EXPECT_THAT(melStrings("sets -q fancySG1"), ElementsAre("left1|tile|tileShape.f[1]"));
    // The initial shading group is not renamed: the tile of each import joins the one that is
    // there.
    EXPECT_THAT(melStrings("sets -q initialShadingGroup"), SizeIs(2));
}

TEST_F(HostSceneFiles, AFileRunsNothingAndItsFaultsHaveALine)
{
    // A shell command that would leave a file behind, so its absence at the end proves that no
    // statement ran it.
    const std::string touch = "\"touch " + tempPath("ran") + "\"";
    // Besides commands that do not belong in a scene, these include too few values, a malformed
    // number, huge indices and counts, a face whose edges do not exist, a node parented to itself,
    // an unknown unit and an unfinished string.
    const std::string statements[] = {
        "system " + touch + ";",
        "setAttr \".tx\" `system " + touch + "`;",
        "setAttr \".tx\" (system(" + touch + "));",
        "file -rename \"other.ma\";",
        "source \"other.mel\";",
        "setAttr \".t\" -type \"double3\" 1 2;",
        "setAttr \".tx\" 1x;",
        "setAttr \".vt[0:2000000000]\" 0 0 0;",
        "setAttr \".vt[2000000000]\" 0 0 0;",
        "setAttr \".fc[0]\" -type \"polyFaces\" f 2000000000 0;",
        "setAttr \".fc[0]\" -type \"polyFaces\" f 3 0 1 2;",
        "parent -add \"t\" \"t\";",
        "currentUnit -l parsec;",
        "setAttr \".v",
    };
    for (const std::string& statement : statements) {
        const char* owner = statement.starts_with("setAttr \".t") ? "" : "createNode mesh -p \"t\";";
        EXPECT_THAT(open(std::string("createNode transform -n \"t\";\n") + owner + "\n" + statement).error,
                    HasSubstr("scene.ma line 3"))
            << statement;
    }
    EXPECT_FALSE(std::filesystem::exists(tempPath("ran")));
    // A requires line that gives the path of a library is accepted, but the library is not loaded.
    EXPECT_TRUE(open("requires \"" TEST_PLUGIN_FOLDER "/sample.so\" \"1\";").ok);
    EXPECT_THAT(control::registrations(), IsEmpty());
}

TEST_F(HostSceneFiles, ACutOffFileIsRefusedBeforeTheSceneIsTouched)
{
    mel("polyCube");
    const std::string whole = readFile(kWorkshop);
    // Starts with an empty file and adds 37 characters at a time, which cuts inside words, strings
    // and statements alike. It stops short of the closing comment, so each piece lacks the end of
    // the file.
    for (std::size_t length = 0; length < whole.rfind("End of"); length += 37)
        EXPECT_THAT(open(whole.substr(0, length)).error, HasSubstr("scene.ma line ")) << length;
    // The opens were forced, so the cube would be gone if one of them had cleared the scene before
    // reading to the end.
    EXPECT_TRUE(melInt("objExists pCube1"));
}

// The values are read before anything changes, so that a file that cannot be read whole neither replaces the open
// scene nor adds to it.
TEST_F(HostSceneFiles, AValueThatCannotBeReadLeavesTheOpenSceneAsItWas)
{
    // Saved first and changed afterwards, so that the scene has both a name and unsaved changes to
    // lose.
    mel("polyCube; file -rename kept.ma; file -save; setAttr pCube1.tx 2");
    // A malformed number, one value too few, one too many, a list that announces 3 items and gives
    // 2, and a matrix with 5 of its 16 numbers.
    const char* values[] = {
        R"(".tx" 1x)",
        R"(".t" -type "double3" 1 2)",
        R"(".t" -type "double3" 1 2 3 4)",
        R"(".samples" -type "doubleArray" 3 1 2)",
        R"(".frame" -type "matrix" 1 0 0 0 1)",
    };
    for (const char* value : values) {
        const std::string text = std::string("//Maya ASCII 2017 scene\n//Name: scene.ma\nrequires maya \"2017\";\n") +
                                 "createNode transform -n \"t\";\n\taddAttr -ln \"samples\" -dt \"doubleArray\";\n" +
                                 "\taddAttr -ln \"frame\" -dt \"matrix\";\n\tsetAttr " + value +
                                 ";\n// End of scene.ma\n";
        EXPECT_THAT(open(text).error, HasSubstr("scene.ma line 7")) << value;
        // open has just written scene.ma, so the import reads the same text.
        EXPECT_THAT(control::runMel("file -i \"" + tempPath("scene.ma") + "\"").error, HasSubstr("scene.ma line 7"));
        EXPECT_EQ(melString("file -q -sn"), tempPath("project/kept.ma")) << value;
        EXPECT_TRUE(melInt("file -q -modified")) << value;
        EXPECT_EQ(melNumber("getAttr pCube1.tx"), 2) << value;
        // The node t stands before the fault in the file, so it would exist if statements took
        // effect as they were read.
        EXPECT_FALSE(melInt("objExists t")) << value;
    }
}

TEST_F(HostSceneFiles, AGarbledFileOpensOrNamesALine)
{
    const std::string whole = readFile(kWorkshop);
    const std::string scraps[] = {"", "\"", ";", "-1", "2147483647", "1e300", " ", "|", "[", ":", {'\0'}};
    // A fixed seed, so repeated runs of the same build garble the text in the same way.
    std::mt19937 random(1);
    for (int round = 0; round < 150; ++round) {
        std::string text = whole;
        // Starts from the whole file each round and replaces 0 to 2 characters with a scrap, which
        // may be empty or a single null character. Some rounds therefore only insert or only
        // delete.
        text.replace(random() % text.size(), random() % 3, scraps[random() % std::size(scraps)]);
        // Both outcomes are allowed, but a refusal must say where; a crash or a hang would show as
        // well.
        if (const control::Result result = open(text); !result.ok) {
            EXPECT_THAT(result.error, HasSubstr("scene.ma line ")) << round;
        }
    }
}

TEST_F(HostSceneFiles, AFileIsSavedOnlyUnderTheNameOfAFile)
{
    mel("polyCube; file -rename kept.ma");
    std::filesystem::create_directory(tempPath("project/scenes"));
    // Each name leads to a folder or to nothing, including by way of a trailing slash or "..".
    const std::pair<const char*, const char*> names[] = {
        {"", "needs a file name"},  {".", "is a folder"},         {"scenes", "is a folder"},
        {"scenes/", "is a folder"}, {"scenes/..", "is a folder"},
    };
    for (const auto& [name, error] : names) {
        for (const char* command : {"file -rename ", "file -exportAll "})
            EXPECT_THAT(melError(command + ("\"" + std::string(name) + "\"")), HasSubstr(error)) << command << name;
        // A refused name must leave the earlier one in place, for the export as well as for the
        // rename.
        EXPECT_EQ(melString("file -q -sn"), tempPath("project/kept.ma")) << name;
    }
    // A folder now stands at the scene's own path, so the name was fine when given and fails only
    // when saving.
    std::filesystem::create_directory(tempPath("project/kept.ma"));
    EXPECT_THAT(melError("file -save"), HasSubstr("is a folder"));
    EXPECT_TRUE(melInt("file -q -modified"));
    // The two entries are the folders made by this test, scenes and kept.ma.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tempPath("project")), {}), 2) << "Nothing was written";
}

TEST_F(HostSceneFiles, AFailedSaveLeavesTheOldFile)
{
    // The sphere has no history, so its whole mesh must be written and the new file outgrows the
    // old one.
    mel("file -rename old.ma; file -save; polySphere -ch off");
    const std::string old = readFile(tempPath("project/old.ma"));

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers just the soft limit; with the hard limit kept, the usual value can be set again
    // afterwards. No file may grow beyond the size of the old one.
    const rlimit fullDisk{old.size(), usual.rlim_max};
    // The signal sent at the limit would end the process by default. Ignored, it lets the write
    // fail with an error that the host can report. It has to be ignored before the limit applies.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const control::Result result = control::runMel("file -save");
    // Restored before the checks, so that they and later tests can write freely.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(result.error, HasSubstr("Could not save"));
    EXPECT_TRUE(melInt("file -q -modified"));
    EXPECT_EQ(readFile(tempPath("project/old.ma")), old);
    // One entry, the old file: no half-written file stays beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tempPath("project")), {}), 1);
}

} // namespace
