// What the volume, the package proxy and the OSL geometry have in common, and what is the OSL geometry's own.
#include "support/LinkedPluginFixture.h"

#include <control/Drawing.h>
#include <maya/MPxNode.h>
#include <maya/MStringArray.h>

using namespace Vantor;
using host::control::DrawnShape;
using host::control::Viewport;
using testing::ElementsAre;

namespace {

using GeometryLocators = LinkedPluginFixture;

TEST_F(GeometryLocators, DrawATranslucentBoxWithDottedEdges)
{
    const struct {
        std::string type;
        MColor plain, selected;
    } cases[] = {
        {"vantorVolume", {0, 0.016f, 0.376f}, {0.7f, 0.7f, 0.7f}},
        {"vantorVpakProxy", {0.039f, 0.55f, 0.663f}, {1, 0.151f, 0.039f}},
        {"vantorOslGeometry", {0.039f, 0.55f, 0.663f}, {1, 0.151f, 0.039f}},
    };
    for (const auto& [type, plain, selected] : cases) {
        SCOPED_TRACE(type);
        // A new scene for each type frees the names "above" and "box". With a size of 2 the box
        // must have a volume of 8 and edges of length 2.
        mel("file -new -force; createNode transform -n above; createNode " + type +
            " -n box -p above;"
            "setAttr box.DummySize 2");
        for (const bool isSelected : {false, true}) {
            // The transform above is selected and not the shape itself, which must be enough to
            // draw the shape as selected.
            mel(isSelected ? "select above" : "select -clear");
            for (const auto& [viewport, alpha] : {std::pair(Viewport::Legacy, 0.1f), {Viewport::Two, 0.05f}}) {
                const host::control::Drawing drawing = host::control::drawLocator("box", viewport);
                const DrawnShape faces = drawing.all(DrawnShape::Triangles), edges = drawing.all(DrawnShape::Lines);
                const MColor fill = isSelected ? selected : plain;
                EXPECT_EQ(faces.color, MColor(fill.r, fill.g, fill.b, alpha));
                EXPECT_NEAR(faces.volume(), 8, 1e-6);
                EXPECT_EQ(edges.color, MColor(0, 0, 0, isSelected ? 1 : 0.7f));
                EXPECT_TRUE(edges.isDotted);
                // Twelve edges with two end points each. The lines are separate pairs and no
                // connected strip, hence the step of 2 below.
                ASSERT_EQ(edges.points.size(), 24u);
                for (std::size_t i = 0; i < 24; i += 2)
                    EXPECT_NEAR(edges.points[i].distanceTo(edges.points[i + 1]), 2, 1e-6);
            }
        }
    }
}

TEST_F(GeometryLocators, ArchiveTheirFiles)
{
    const auto archived = [](const char* node) {
        // The arguments ask for short names without folders, for resolved names, and for a mark on
        // files that could belong to a sequence. That mark is the "*" expected below.
        const MStringArray files = MFnDependencyNode(nodeNamed(node)).userNode()->getFilesToArchive(true, false, true);
        return files.length() == 1 ? std::string(files[0].asChar()) : "not one";
    };
    mel("createNode vantorVolume -n cloud; setAttr -type \"string\" cloud.File \"a/smoke.0012.vdb\"");
    EXPECT_EQ(archived("cloud"), "smoke.0012.vdb");
    mel("setAttr cloud.useFrameExtension 1");
    EXPECT_EQ(archived("cloud"), "smoke.0012.vdb*");
    // The frame extension is still on, but a name without a frame number is no sequence and gets
    // no mark.
    mel("setAttr -type \"string\" cloud.File smoke");
    EXPECT_EQ(archived("cloud"), "smoke");

    mel("createNode vantorVpakProxy -n prop");
    EXPECT_EQ(archived("prop"), "not one");
    EXPECT_THAT(takeErrors(), ElementsAre("Vantor: No geometry output node found (node \"prop\")."));
    // The proxy finds its files in the engine graph behind its output, so a volume placed there is
    // enough, without importing a package.
    ApiNode::create(Type::Volume, computed("prop.outGeo").graphOwner())->set(Attr::FileName, "/a/packed.vdb");
    EXPECT_THAT(archived("prop"), testing::StartsWith("packed.vdb"));
}

TEST_F(GeometryLocators, OslGeometryStartsAsASphereAndItsCopyKeepsTheUsersCode)
{
    mel("createNode transform -n above; createNode vantorOslGeometry -n blob -p above; dgeval blob.outGeo;"
        "setAttr blob.radius 3");
    // The engine's pin follows the Maya attribute only once the idle events have run.
    host::control::pumpIdle();
    EXPECT_EQ(engineNode("blob").getPinFloat("radius"), 3);

    // The event of a node that is gone does not stand in the way.
    mel("createNode vantorOslGeometry -n other; dgeval other.outGeo");
    host::control::pumpIdle();
    // The change to "other" is still waiting when the node is deleted, and it comes before the
    // change to "blob" that must get through.
    mel("setAttr other.radius 2; delete other; setAttr blob.radius 7");
    host::control::pumpIdle();
    EXPECT_EQ(engineNode("blob").getPinFloat("radius"), 7);

    const std::string code = "shader mine(output color c = 0) {}";
    mel("setAttr -type \"string\" blob.oslCode \"" + code + "\"; duplicate -name copy above");
    // The copied shape may share its name with the original, so it is addressed by its full path.
    EXPECT_EQ(melString("getAttr " + melStrings("listRelatives -fullPath copy").at(0) + ".oslCode"), code);

    mel("delete copy; setAttr -type \"string\" blob.oslCode \"shader broken(\"");
    host::control::pumpIdle();
    EXPECT_THAT(takeErrors(), ElementsAre(testing::StartsWith("Vantor: Failed to compile OSL geometry node:\n")));

    // The new scene removes the node while its reload is still waiting. There is nothing to
    // compare: the idle events just have to run through without the node.
    mel("setAttr blob.ReloadFile 1; file -new -force");
    host::control::pumpIdle();
}

} // namespace
