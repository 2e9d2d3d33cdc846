/*
 * Builds small polygon scenes with MEL, has them translated, and compares the arrays on the engine
 * node with values worked out by hand. Tests load a scene, many change it through an edit, and
 * then read the node again, so that a full load and a live update are both exercised. Faults
 * injected into named Maya calls drive the error paths. A fault has to be injected before the edit
 * that is to meet it, and the messages are taken right after that edit.
 */
#include "support/TranslationFixture.h"

#include "support/ReachedScene.h"

#include <span>

using namespace Vantor;
using host::control::injectFault;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

using Point = Vec3<float>;

// A triangle, which has no UVs in "map1", and a square. Every colour set is alike on all vertices but the first.
constexpr const char* kScene = R"(//Maya ASCII 2017 scene
requires maya "2017";
createNode transform -n "a";
createNode mesh -n "aShape" -p "a";
    setAttr ".uvst[0].uvsn" -type "string" "map1";
    setAttr ".uvst[0].uvsp[0:3]" -type "float2" 0 0 1 0 1 1 0 1;
    setAttr ".uvst[1].uvsn" -type "string" "second";
    setAttr ".uvst[1].uvsp[0]" -type "float2" 2 2;
    setAttr ".uvst[2].uvsn" -type "string" "third";
    setAttr ".uvst[2].uvsp[0]" -type "float2" 3 3;
    setAttr ".uvst[3].uvsn" -type "string" "fourth";
    setAttr ".uvst[3].uvsp[0]" -type "float2" 4 4;
    setAttr ".clst[0].clsn" -type "string" "A";
    setAttr ".clst[0].clsp[0:1]" 1 2 3 4 0 0 0 0;
    setAttr ".clst[1].clsn" -type "string" "B";
    setAttr ".clst[1].clsp[0:1]" 5 6 7 8 0 0 0 0;
    setAttr ".vt[0:4]" 0 0 0 1 0 0 1 1 0 0 1 0 2 0 0;
    setAttr ".ed[0:5]" 1 4 1 4 2 1 2 1 1 0 1 1 2 3 1 3 0 1;
    setAttr ".fc[0:1]" -type "polyFaces"
        f 3 0 1 2 mu 1 3 0 0 0 mu 2 3 0 0 0 mu 3 3 0 0 0 mc 0 3 1 1 1 mc 1 3 1 1 1
        f 4 3 -3 4 5 mu 0 4 3 2 1 0 mu 1 4 0 0 0 0 mu 2 4 0 0 0 0 mu 3 4 0 0 0 0 mc 0 4 0 1 1 1 mc 1 4 0 1 1 1;
    setAttr ".cd" -type "dataPolyComponent" Index_Data Edge 1 1 2.5;
    setAttr ".cvd" -type "dataPolyComponent" Index_Data Vertex 1 3 1.5;
)";

// The readers look aShape up by name at every call, so they show the node as it is after the
// latest edit. Tests that instance the shape pass a path such as a|aShape to translated instead.
class Mesh : public TranslationFixture {
protected:
    void loadSample(const std::string& script = "", int frames = 1)
    {
        mel("file -f -open \"" + writeFile("sample.ma", kScene) + "\"");
        load(script, frames);
    }

    /// Without those about the scene's missing kernel and environment.
    Strings takeWarnings()
    {
        Strings warnings = TranslationFixture::takeWarnings();
        std::erase_if(warnings, [](const std::string& text) { return text.ends_with("attached to the scene"); });
        return warnings;
    }

    static std::vector<int> ints(unsigned attribute) { return elements<int>(translated("aShape"), attribute); }
    static std::vector<float> floats(unsigned attribute) { return elements<float>(translated("aShape"), attribute); }
    static std::vector<Point> points(unsigned attribute) { return elements<Point>(translated("aShape"), attribute); }
    static bool flag(unsigned attribute) { return translated("aShape")->getBool(static_cast<AttributeId>(attribute)); }

    static Strings texts(unsigned attribute)
    {
        return translated("aShape")->getStrings(static_cast<AttributeId>(attribute));
    }

    static std::string text(unsigned attribute)
    {
        return translated("aShape")->getString(static_cast<AttributeId>(attribute));
    }

    static std::string setText(const std::string& attribute, const std::string& value)
    {
        return "setAttr -type \"string\" aShape." + attribute + " \"" + value + "\";";
    }

    // The inner command makes a new, empty shading group, and -forceElement moves the members into
    // it from whichever group had them. The order of these calls is the order of the groups, on
    // which the expected material indices depend.
    static std::string assign(const std::string& members)
    {
        return "sets -e -forceElement `sets -renderable true -empty` " + members + ";";
    }

    // Marks the output dirty without changing a value, so that the mesh is read again and meets a
    // fault injected just before.
    static void translateAgain() { edit("dgdirty aShape.outMesh"); }
};

TEST_F(Mesh, FacesNormalsCreasesAndSettingsArrive)
{
    loadSample("setAttr aShape.vntSubdLevel 2; setAttr aShape.vntSubdSharpness 0.5; setAttr aShape.vntSubdScheme 3");
    EXPECT_THAT(takeWarnings(), IsEmpty());
    EXPECT_THAT(points(190), ElementsAre(Point{}, Point{1}, Point{1, 1}, Point{0, 1}, Point{2}));
    EXPECT_THAT(ints(189), ElementsAre(3, 4));
    // The triangle follows edges 0, 1 and 2, which run 1-4, 4-2 and 2-1, hence the vertices 1 4 2.
    // In the square, -3 is edge 2 walked backwards, from 1 to 2, which gives 0 1 2 3.
    EXPECT_THAT(ints(120), ElementsAre(1, 4, 2, 0, 1, 2, 3));
    EXPECT_THAT(points(80), AllOf(SizeIs(5), Each(Point{0, 0, 1})));
    // Normals are numbered as their vertices first turn up in the corners: vertex 1 gets 0, 4 gets
    // 1, 2 gets 2, 0 gets 3 and 3 gets 4. The square's 0 1 2 3 so becomes 3 0 2 4.
    EXPECT_THAT(ints(115), ElementsAre(0, 1, 2, 3, 0, 2, 4));
    // A creased edge arrives as its two vertices, not as its number: edge 1 runs from 4 to 2.
    EXPECT_THAT(ints(156), ElementsAre(4, 2));
    EXPECT_THAT(floats(158), ElementsAre(2.5));
    EXPECT_THAT(ints(154), ElementsAre(3));
    EXPECT_THAT(floats(155), ElementsAre(1.5));
    EXPECT_THAT(ints(116), ElementsAre(0, 0));
    EXPECT_THAT(texts(82), ElementsAre("object0"));
    EXPECT_THAT((Numbers{1.0 * ints(161)[0], floats(163)[0], 1.0 * ints(153)[0], 1.0 * ints(162)[0]}),
                ElementsAre(2, 0.5, 3, 3));
    EXPECT_THAT((std::vector{flag(40), flag(31), flag(268)}), ElementsAre(true, true, false));

    edit("setAttr aShape.vntNrmAutoSmooth 1; setAttr aShape.vntConstTopology 0; setAttr aShape.vntMergeUnweldedVert 1");
    EXPECT_THAT((std::vector{flag(40), flag(31), flag(268)}), ElementsAre(false, false, true));
    EXPECT_THAT(floats(41), ElementsAre(91));
    EXPECT_THAT(points(80), IsEmpty());
    EXPECT_THAT(ints(115), IsEmpty());
}

TEST_F(Mesh, ThreeUvSetsArriveTheCurrentOneFirstWithAnIdForEveryCorner)
{
    // The mesh has four sets and three arrive. The current one goes to the front and the others
    // keep the mesh's order: second, map1 and third land in 184, 182 and 183, and fourth is left
    // out.
    loadSample(setText("currentUVSet", "second"));
    EXPECT_THAT(points(184), ElementsAre(Point{2, 2}));
    EXPECT_THAT(points(182), ElementsAre(Point{}, Point{1}, Point{1, 1}, Point{0, 1}));
    // The triangle has no UVs in map1, yet its three corners get index 0, so that the list covers
    // all seven corners.
    EXPECT_THAT(ints(117), ElementsAre(0, 0, 0, 3, 2, 1, 0));
    EXPECT_THAT(points(183), ElementsAre(Point{3, 3}));
    EXPECT_THAT(ints(118), SizeIs(7));
}

TEST_F(Mesh, ABadUvSetLeavesTheFirstSetOrOneSharedUv)
{
    loadSample();
    // The fault strikes third, but second goes too: 182 would hold it if the readable sets were
    // kept, as map1 comes first here.
    injectFault({"getAssignedUVs", "third"});
    translateAgain();
    EXPECT_THAT(takeWarnings(),
                ElementsAre(HasSubstr("assigned UVs of object: \"aShape\" (UV set \"third\", frame: 1)")));
    EXPECT_THAT(points(184), SizeIs(4));
    EXPECT_THAT(points(182), IsEmpty());
    EXPECT_THAT(ints(117), IsEmpty());

    load("delete a; polyPlane -n a -sx 1 -sy 1 -createUVs 0");
    EXPECT_THAT(takeWarnings(), ElementsAre("Vantor: Wrong UV data in object: \"aShape\" (UV set \"map1\", frame: 1): "
                                            "U-values cnt: 0, V-values cnt: 0"));
    // The corners need something to point at even without UVs, so one zero UV is sent and all four
    // share index 0.
    EXPECT_THAT(points(184), ElementsAre(Point{}));
    EXPECT_THAT(ints(119), ElementsAre(0, 0, 0, 0));

    load("currentTime 20000000000");
    EXPECT_THAT(takeWarnings(), ElementsAre("Vantor: Wrong UV data in object: \"aShape\" (UV set \"map1\", "
                                            "frame: 20000000000): U-values cnt: 0, V-values cnt: 0"));
}

TEST_F(Mesh, ColourSetsFillSlotsInTheMeshsOrderAndUnusedSlotsAreEmptied)
{
    // Slots follow the order of the sets in the mesh, not of the names, so asking for B and then A
    // still gives A and B. A set takes one float slot: A.G fills it with green, 2, and A.r adds
    // none. B names no channel and gives its alpha, 8.
    loadSample(setText("vntColorAttr1Name", "B") + setText("vntColorAttr2Name", "A") +
               setText("vntFloatAttr1Name", "B") + setText("vntFloatAttr2Name", "A.G") +
               setText("vntFloatAttr3Name", "A.r"));
    EXPECT_THAT((Strings{text(323), text(334), text(322), text(331), text(332)}), ElementsAre("A", "B", "A", "B", ""));
    // Vertex 0 is the one corner with colour index 0, so it alone has A's 1 2 3 4 and B's 5 6 7 8.
    EXPECT_EQ(points(325).at(0), (Point{1, 2, 3}));
    EXPECT_EQ(points(338).at(0), (Point{5, 6, 7}));
    EXPECT_THAT(floats(324), ElementsAre(2, 0, 0, 0, 0));
    EXPECT_THAT(floats(335), ElementsAre(8, 0, 0, 0, 0));
    for (const unsigned indices : {344, 345, 340, 341})
        EXPECT_EQ(ints(indices), ints(120)) << indices;

    // B moves up into the first colour slot. The slot it leaves must lose its values and indices
    // along with its name, or stale data would stay on the node.
    edit(setText("vntColorAttr2Name", "") + setText("vntFloatAttr1Name", ""));
    EXPECT_THAT((Strings{text(323), text(334), text(322), text(331)}), ElementsAre("B", "", "A", ""));
    EXPECT_THAT((std::vector{points(338).size(), ints(345).size(), floats(335).size(), ints(341).size()}), Each(0));
}

TEST_F(Mesh, MotionVectorsAreScaledAndDroppedWithOneWarningWhenTheirSetIsMissing)
{
    loadSample(setText("motionVectorColorSet", "A"), 2);
    EXPECT_THAT(points(121), ElementsAre(Point{10, 20, 30}, Point{}, Point{}, Point{}, Point{}));
    edit(setText("motionVectorColorSet", "gone") + "setAttr aShape.vntAnimData 2");
    EXPECT_THAT(takeWarnings(), ElementsAre(StartsWith("Vantor: Error getting motion vectors data of object: "
                                                       "\"aShape\" (color set \"gone\", frame: 1): ")));
    EXPECT_THAT(points(121), IsEmpty());
}

TEST_F(Mesh, EachFaceGetsItsShadingGroupOrTheFirst)
{
    // Face 1 is left without a group. The groups count in the order they were made, so face 2 has
    // m0, face 0 has m1 and face 3 has m2, while face 1 falls back to index 0: together 1 0 0 2.
    load("polyPlane -n a -sx 4 -sy 1 -ch 0; sets -rm initialShadingGroup a;" + assign("a.f[2]") + assign("a.f[0]") +
         assign("a.f[3]"));
    EXPECT_THAT(texts(63), ElementsAre("m0", "m1", "m2"));
    EXPECT_THAT(ints(114), ElementsAre(1, 0, 0, 2));

    injectFault({"getConnectedShaders"});
    translateAgain();
    EXPECT_THAT(takeWarnings(), ElementsAre(StartsWith("Vantor: Error getting shaders of object \"aShape\": ")));
    EXPECT_THAT(texts(63), ElementsAre("m0"));
    EXPECT_THAT(ints(114), IsEmpty());
}

TEST_F(Mesh, InstancesWithDifferentNumbersOfShadingGroupsGetOneMaterial)
{
    // Face 1 of b goes to a second group while a keeps its single one. The two lists cannot be
    // matched, so the mesh falls back to one name, with index 0 for both faces.
    load("polyPlane -n a -sx 2 -sy 1 -ch 0; instance -n b a;" + assign("\"b|aShape.f[1]\""));
    EXPECT_THAT(takeWarnings(), ElementsAre("Vantor: Error getting shaders of object \"aShape\": different amount of "
                                            "shaders for different insances"));
    const ApiNode* mesh = translated("a|aShape");
    EXPECT_THAT(mesh->getStrings(Attr::MaterialNames), ElementsAre("m0"));
    EXPECT_THAT(elements<int>(mesh, 114), ElementsAre(0, 0));
}

TEST_F(Mesh, EverySampleOfADeformingMeshArrives)
{
    loadSample("setKeyframe -t 1 -v 0 aShape.pt[1].pz; setKeyframe -t 2 -v 5 aShape.pt[1].pz;"
               "setKeyframe -t 1 -v 1 aShape.vntSubdBoundInterp; setKeyframe -t 2 -v 4 aShape.vntSubdBoundInterp",
               2);
    // The samples of a vertex lie side by side, vertex v at sample s being at 2 * v + s. Five
    // vertices give ten points, and vertex 1 fills places 2 and 3, with z at 0 and then 5.
    ASSERT_THAT(points(190), SizeIs(10));
    EXPECT_EQ(points(190)[2], (Point{1, 0, 0}));
    EXPECT_EQ(points(190)[3], (Point{1, 0, 5}));
    EXPECT_THAT(ints(153), ElementsAre(1, 4));
    EXPECT_THAT(ints(114), ElementsAre(0, 0, 0, 0));

    const std::string loaded = engine::control::dump(translated("aShape"));
    translateAgain(); // which reads in contexts, where the load has moved Maya's time
    EXPECT_EQ(engine::control::dump(translated("aShape")), loaded);
}

TEST_F(Mesh, ParticlesAreSampledByMovingTimeWhichIsPutBack)
{
    load(R"(createNode nParticle -n drops; connectAttr time1.outTime drops.currentTime; setAttr drops.radius 0.5;
            setAttr drops.position0 -type "vectorArray" 1 0 0 0; setAttr drops.velocity0 -type "vectorArray" 1 24 0 0;
            createNode mesh -n aShape; connectAttr drops.outMesh aShape.inMesh; setAttr aShape.vntAnimData 2)",
         2);
    // Gives both samples of the first point. At Maya's default of 24 frames a second, a velocity
    // of 24 moves the drop one unit per frame, from -0.5 to 0.5, and 48 moves it two, to 1.5.
    const auto firstPointsX = [] { return std::vector{points(190).at(0).x, points(190).at(1).x}; };
    EXPECT_THAT(firstPointsX(), ElementsAre(-0.5, 0.5));

    edit(R"(setAttr drops.velocity0 -type "vectorArray" 1 48 0 0)");
    EXPECT_THAT(firstPointsX(), ElementsAre(-0.5, 1.5)) << "a context would have given the same place twice";
    EXPECT_EQ(melNumber("currentTime -q"), 1);

    // One skipped call lets frame 1 succeed and fails frame 2, for which Maya's time has already
    // been moved. It must return to 1 on this way out as well.
    injectFault({.call = "MFnMesh::getPoints", .skip = 1});
    translateAgain();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("(frame: 2)")));
    EXPECT_EQ(melNumber("currentTime -q"), 1);
}

TEST_F(Mesh, AChangingFaceCountGivesOneMaterialAndZerosForWhatASampleLacks)
{
    load("polyPlane -n a -sx 2 -sy 1; setAttr aShape.vntAnimData 2;" + assign("a.f[1]") +
             "setKeyframe -t 1 -v 2 polyPlane1.sw; setKeyframe -t 2 -v 3 polyPlane1.sw",
         2);
    // Arrays are sized for the larger sample, with two entries per face. Face 2 exists only at
    // frame 2, so its pair is 0 4.
    EXPECT_THAT(ints(189), ElementsAre(4, 4, 4, 4, 0, 4));
    EXPECT_THAT(texts(63), ElementsAre("m0"));
    EXPECT_THAT(ints(114), AllOf(SizeIs(6), Each(0)));
    for (const unsigned attribute : {190, 80, 184}) {
        const std::vector<Point> values = points(attribute);
        ASSERT_THAT(values, SizeIs(16)) << attribute;
        // Frame 1 has six vertices and frame 2 has eight. Vertices 6 and 7 are therefore absent
        // from the first sample, at places 6 * 2 = 12 and 7 * 2 = 14.
        EXPECT_THAT((std::vector{values[12], values[14]}), Each(Point{})) << attribute;
    }
}

TEST_F(Mesh, WhatCannotBeReadEndsTheTranslationAndKeepsTheOldMesh)
{
    loadSample();
    const std::pair<host::control::Fault, const char*> cases[] = {
        {{"MPlug::getValue", "outMesh"}, "plug's animated data: \"aShape.outMesh\""},
        {{"getPoints"}, "vertices data of object: \"aShape\""},
        {{"getNormals"}, "normals data of object: \"aShape\""},
        {{"getVertices"}, "vertex indices data of object: \"aShape\""},
        {{"getNormalIds"}, "normal indices data of object: \"aShape\""},
    };
    for (const auto& [fault, what] : cases) {
        injectFault(fault);
        translateAgain();
        EXPECT_THAT(takeErrors(),
                    ElementsAre(StartsWith(std::string("Vantor: Error getting ") + what + " (frame: 1): ")));
        // The sample's five vertices are still there, so a failed read neither empties the node
        // nor replaces part of its points.
        EXPECT_THAT(points(190), SizeIs(5));
    }
    // The frame is written out, as its files are named, also where that takes more digits than Maya writes a number
    // with, and where it is a tick past a whole frame.
    const std::pair<std::string, std::string> frames[] = {{"20000000000", "20000000000"},
                                                          {"0.00000017006802721", "0.0000001700680272"}};
    for (const auto& [frame, told] : frames) {
        loadSample("currentTime " + frame);
        for (const auto& [fault, what] : std::span(cases).first(2)) {
            injectFault(fault);
            translateAgain();
            EXPECT_THAT(takeErrors(), ElementsAre(std::string("Vantor: Error getting ") + what + " (frame: " + told +
                                                  "): (kFailure): Unexpected Internal Failure"));
        }
    }
}

TEST_F(Mesh, HidingEmptiesAllButTheCreases)
{
    loadSample(setText("vntColorAttr1Name", "A") + "setAttr aShape.vntSubdLevel 2");
    const std::string shown = engine::control::dump(translated("aShape"));
    // The node stays, but its geometry, names and subdivision level are cleared, while the creased
    // edge remains. Showing the shape again has to bring back exactly the dump taken before.
    edit("hide aShape");
    for (const unsigned attribute : {190, 80, 325, 184, 182})
        EXPECT_THAT(points(attribute), IsEmpty()) << attribute;
    for (const unsigned attribute : {120, 189, 115, 344, 119, 117, 114, 116})
        EXPECT_THAT(ints(attribute), IsEmpty()) << attribute;
    EXPECT_THAT((std::vector{texts(63).size(), texts(82).size(), text(323).size()}), Each(0));
    EXPECT_THAT(ints(161), ElementsAre(0));
    EXPECT_THAT(ints(156), SizeIs(2));
    edit("showHidden aShape");
    EXPECT_EQ(engine::control::dump(translated("aShape")), shown);
}

TEST_F(Mesh, APlaneTakesItsUvTransformAndAMaterialForEachInstanceAndCanBeHidden)
{
    load("polyPlane -n a; instance -n b a; createNode vantorScaleTransform -n uvs;"
         "connectAttr uvs.outTransform \"a|aShape.vntPlaneUvTransform\";"
         "shadingNode -asShader vantorDiffuseMaterial -n paint; select b; hyperShade -assign paint");
    // The switch comes after the load, so a shape already translated as a mesh has to turn into a
    // node of another type.
    edit("setAttr \"a|aShape.vntPlaneGeometry\" 1");
    EXPECT_EQ(translated("a|aShape")->type(), 110);
    EXPECT_EQ(input(translated("a|aShape"), 362), &engineNode("uvs"));
    // Paint was assigned to b alone, so it is looked up through b's geometry input.
    EXPECT_EQ(translated("b")->inputNode(Pin::Geometry)->inputNode("Material"), &engineNode("paint"));
    edit("delete uvs");
    EXPECT_EQ(input(translated("a|aShape"), 362), nullptr);

    // Both instances hang on this shape, so hiding it by one path removes both from the scene
    // target.
    edit("hide \"a|aShape\"");
    EXPECT_THAT(reachedPaths(engineNode("Scene target")), IsEmpty());
    edit("showHidden \"a|aShape\"");
    EXPECT_THAT(reachedPaths(engineNode("Scene target")), SizeIs(2));
}

} // namespace
