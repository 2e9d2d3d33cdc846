/*
 * Builds small scenes with MEL scripts and reads them back through both commands and the API
 * classes, so the two views of a scene have to agree. The tests cover how transforms combine,
 * parenting, sibling names, instances, polygon generators, shading of single faces and the cameras
 * of a new scene. Two helpers reduce a result to plain numbers: one carries a local point into
 * world space, the other sums the signed volume of a mesh. Within a test the scripts build on each
 * other, so their order matters.
 */
#include "platform/host/SceneFixture.h"

#include <maya/MFnMesh.h>
#include <maya/MGlobal.h>
#include <maya/MIntArray.h>
#include <maya/MMatrix.h>
#include <maya/MObjectArray.h>
#include <maya/MPoint.h>
#include <maya/MPointArray.h>

namespace {

using namespace testing;

class HostDag : public SceneFixture {
protected:
    // Maya points are row vectors, so the point stands to the left of the matrix. The inclusive
    // matrix holds the node's own transform as well as those of its ancestors.
    static Numbers inWorld(const std::string& name, const MPoint& local)
    {
        const MPoint point = local * path(name).inclusiveMatrix();
        return {point.x, point.y, point.z};
    }

    /// Positive only if the faces point outwards.
    static double volumeOf(const std::string& name)
    {
        const MFnMesh mesh(path(name));
        MPointArray points;
        MIntArray sizes, corners;
        mesh.getPoints(points);
        mesh.getVertices(sizes, corners);
        const auto at = [&](int corner) { return MVector(points[corners[corner]]); };
        double volume = 0;
        // Fans each face from its first corner, so n corners give n - 2 triangles. Each triangle
        // spans a tetrahedron with the origin, of signed volume a . (b x c) / 6, and over a closed
        // mesh the parts outside cancel. The increment adds the size of the current face before
        // stepping on, which keeps `first` at the start of the next face's corners.
        for (int face = 0, first = 0; face < int(sizes.length()); first += sizes[face++])
            for (int corner = first + 2; corner < first + sizes[face]; ++corner)
                volume += at(first) * (at(corner - 1) ^ at(corner)) / 6;
        return volume;
    }
};

TEST_F(HostDag, TransformsComposeAsMayaDoes)
{
    // A quarter turn about x takes (x, y, z) to (x, -z, y), about y to (z, y, -x), about z to (-y, x, z).
    const std::pair<const char*, Numbers> cases[] = {
        {"setAttr t.r 90 90 90; setAttr t.ro 0", {3, 2, -1}},
        {"setAttr t.r 90 90 90; setAttr t.ro 1", {-2, 1, 3}},
        {"setAttr t.r 90 90 90; setAttr t.ro 2", {1, -3, 2}},
        {"setAttr t.r 90 90 90; setAttr t.ro 3", {2, 1, -3}},
        {"setAttr t.r 90 90 90; setAttr t.ro 4", {-1, 3, 2}},
        {"setAttr t.r 90 90 90; setAttr t.ro 5", {3, -2, 1}},
        {"setAttr t.s 2 2 2; setAttr t.rz 90; setAttr t.tx 10", {6, 2, 6}},
        {"setAttr t.s 2 2 2; setAttr t.sp 1 1 1", {1, 3, 5}},
        {"setAttr t.rz 90; setAttr t.rp 1 0 0; setAttr t.rpt 0 0 1", {-1, 0, 4}},
        {"setAttr t.sh 1 10 100", {33, 302, 3}},
        {"setAttr t.ra 90 0 0; setAttr t.rz 90", {3, 1, 2}},
        {"group -n g t; setAttr g.rz 90; setAttr t.tx 1", {-2, 2, 3}},
        {"group -n g t; setAttr g.rz 90; setAttr t.inheritsTransform 0", {1, 2, 3}},
        {"delete t; createNode joint -n t; setAttr t.rx 90; setAttr t.jointOrient 0 0 90", {3, 1, 2}},
        {"currentUnit -l m -a rad; setAttr t.tx 1; setAttr t.rz 3.14159265", {99, -2, 3}},
    };
    // The three coordinates differ, so a wrong order or sign shows. Rotate order 0 takes (1, 2, 3)
    // to (1, -3, 2), (2, -3, -1) and (3, 2, -1). The shear gives 1 + 1 * 2 + 10 * 3 = 33 and 2 +
    // 100 * 3 = 302. In the last case a metre counts as 100 units, so x is 100 - 1 = 99.
    for (const auto& [script, expected] : cases) {
        mel(std::string("file -f -new; createNode transform -n t;") + script);
        EXPECT_THAT(inWorld("t", {1, 2, 3}), near(expected)) << script;
    }
}

TEST_F(HostDag, ParentingKeepsTheWorldPositionUnlessRelative)
{
    mel("createNode transform -n g; setAttr g.t 1 2 3; setAttr g.ry 90; setAttr g.s 2 2 2;"
        "createNode transform -n a; setAttr a.tx 5; duplicate -n b a; parent a g; parent -r b g");
    // A point off the origin also shows that the rotation and scale of g were compensated, not
    // just its position. b keeps its local x of 5 instead: doubled to 10, turned to z = -10, then
    // moved by (1, 2, 3), it lands at (1, 2, -7).
    EXPECT_THAT(inWorld("|g|a", {1, 0, 0}), near({6, 0, 0}));
    EXPECT_THAT(worldPosition("|g|b"), near({1, 2, -7}));
    const MDagPath before = path("b");
    mel("parent -w b");
    EXPECT_FALSE(before.isValid());
    EXPECT_THAT(worldPosition("|b"), near({1, 2, -7}));
    EXPECT_THAT(melError("parent g a"), HasSubstr("one of its children"));
}

TEST_F(HostDag, NamesNeedOnlyDifferAmongSiblings)
{
    mel("createNode transform -n a; createNode transform -n b; createNode transform -n x -p a");
    EXPECT_EQ(melString("createNode transform -n x -p b"), "b|x");
    EXPECT_THAT(melStrings("ls -long x"), ElementsAre("|a|x", "|b|x"));
    EXPECT_THAT(melError("getAttr x.tx"), HasSubstr("More than one"));
    // The new parent already has a child x, so the moved node takes the next free number.
    EXPECT_EQ(melString("parent \"b|x\" a"), "x1");
    // A node outside the hierarchy has no path to tell it apart, so its name must differ from x
    // and x1 alike.
    EXPECT_EQ(melString("createNode lambert -n x"), "x2");
    EXPECT_EQ(melString("delete x1; createNode lambert -n \"x#\""), "x1");
    EXPECT_EQ(melString("rename a \"1 a;b\""), "_a_b");
}

TEST_F(HostDag, EachInstanceHasItsPlaceVisibilityAndShading)
{
    mel("polyCube -n a; instance -n b a; instance -n c a; setAttr b.tx 2; setAttr c.tx 3; group -n g b; hide g;"
        "sets -renderable true -empty -n red; sets -e -forceElement red c");
    EXPECT_EQ(path("c|aShape").instanceNumber(), 2u);
    // Index 2 is the third instance, c. Element 12 of the row-major matrix is the x translation.
    EXPECT_EQ(melNumbers("getAttr aShape.worldMatrix[2]")[12], 3);
    EXPECT_FALSE(path("b|aShape").isVisible());
    EXPECT_TRUE(path("c|aShape").isVisible());

    mel("delete g");
    // Removing the instance under g closes the gap in the numbering, and the shading of c has to
    // move with its number from 2 to 1.
    EXPECT_EQ(path("c|aShape").instanceNumber(), 1u);
    EXPECT_THAT(melStrings("sets -q red"), ElementsAre("c|aShape"));
    mel("group -n h a c; instance -n i h");
    // h and i share the children a and c, which makes 2 * 2 paths to the one shape.
    EXPECT_THAT(melStrings("ls -allPaths -long aShape"), SizeIs(4));
    saveAndReopen();
    EXPECT_THAT(melStrings("sets -q red"), UnorderedElementsAre("h|c|aShape", "i|c|aShape"));
    mel("delete h i");
    EXPECT_THAT(melStrings("ls -type mesh"), IsEmpty());
}

// Volumes use the flat-sided shapes: a four-sided cylinder of radius 1 has a base of area 2, so
// height 2 gives 4, and a cone of height 3 gives 2 * 3 / 3 = 2. The plane's tolerance is 0.01 * 0,
// so its volume must be exactly 0.
TEST_F(HostDag, GeneratorsMakeClosedMeshesThatFaceOutwards)
{
    const struct {
        const char* command;
        Numbers counts; // vertices, edges, faces
        double volume;
    } cases[] = {
        {"polyCube -w 2 -h 3 -d 4", {8, 12, 6}, 24},
        {"polyCube -sx 2 -sy 2 -sz 2", {26, 48, 24}, 1},
        {"polyPlane", {121, 220, 100}, 0},
        {"polySphere", {382, 780, 400}, 4.095},
        {"polyTorus", {400, 800, 400}, 4.775},
        {"polyCylinder -sx 4", {8, 12, 6}, 4},
        {"polyCylinder -sx 4 -sy 2 -sz 2", {22, 44, 24}, 4},
        {"polyCone -sx 4 -h 3", {5, 8, 5}, 2},
        {"polyCone -sx 4 -sy 2 -sz 1 -h 3", {10, 20, 12}, 2},
    };
    for (const auto& [command, counts, volume] : cases) {
        const std::string name = melStrings(command).at(0);
        EXPECT_EQ(melNumbers("polyEvaluate -v -e -f " + name), counts) << command;
        EXPECT_NEAR(volumeOf(name), volume, 0.01 * volume) << command;
    }
    // Hard edges give the cube a normal per face corner, 6 * 4 = 24, while the smooth sphere
    // shares one per vertex.
    EXPECT_EQ(MFnMesh(path("pCube1")).numNormals(), 24);
    EXPECT_EQ(MFnMesh(path("pSphere1")).numNormals(), 382);
    mel("setAttr polyCube1.width 1");
    EXPECT_NEAR(volumeOf("pCube1"), 12, 1e-5);
    // Deleting the history removes the generator but must leave its last result in the mesh, here
    // 1 * 3 * 4 = 12.
    mel("delete -ch pCube1");
    EXPECT_FALSE(melInt("objExists polyCube1"));
    EXPECT_NEAR(volumeOf("pCube1"), 12, 1e-5);
}

TEST_F(HostDag, AFaceBelongsToOneShadingGroup)
{
    mel("polyCube; sets -renderable true -empty -n red; sets -e -forceElement red \"pCube1.f[1:3]\";"
        "sets -e -forceElement initialShadingGroup \"pCube1.f[2]\"");
    saveAndReopen();
    MObjectArray groups;
    MIntArray indices;
    ASSERT_TRUE(MFnMesh(path("pCube1")).getConnectedShaders(0, groups, indices));
    std::string faces;
    // The indices run parallel to the faces and point into `groups`. Faces 1 to 3 became red and
    // face 2 was then taken back, hence "-r-r--".
    for (const int index : indices)
        faces += groups[index] == node("red") ? 'r' : '-';
    EXPECT_EQ(faces, "-r-r--");
}

TEST_F(HostDag, ANewSceneHasFourCamerasForItsUpAxis)
{
    EXPECT_THAT(melStrings("ls -cameras"), UnorderedElementsAre("perspShape", "topShape", "frontShape", "sideShape"));
    EXPECT_THAT(worldPosition("top"), near({0, 1000.1, 0}));
    melError("delete persp");
    // The axis setting outlives the new scene, whose top camera must then look down from z instead
    // of y.
    mel("upAxis -axis z; file -f -new");
    EXPECT_TRUE(MGlobal::isZAxisUp());
    EXPECT_THAT(worldPosition("top"), near({0, 0, 1000.1}));
}

} // namespace
