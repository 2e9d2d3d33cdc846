/*
 * Makes a package material from an engine item and checks what Maya and the project folder hold
 * afterwards.
 */
#include "nodes/materials/NodeVpakMaterial.h"
#include "support/LinkedPluginFixture.h"
#include "support/RenderingFixture.h"

using namespace Vantor;
using testing::ElementsAre;

using VpakMaterial = LinkedPluginFixture;

TEST_F(VpakMaterial, IsMadeOfAnEngineItemAndAssignedToTheSelection)
{
    const std::string imported = writeFile("project/assets/VpakFiles/gold.vpak", "the user's");
    mel("createNode vantorMetallicMaterial -n metal; polyCube -name box; select box");
    const ApiNode& metal = computed("metal.outMaterial");

    ASSERT_TRUE(NodeVpakMaterial::createNewWithItem(&metal, "gold"));
    EXPECT_EQ(engine::control::dump(computed("gold.outMaterial").inputNode(Pin::Input)), engine::control::dump(&metal));
    EXPECT_THAT(melStrings("listConnections goldSG.surfaceShader"), ElementsAre("gold"));
    EXPECT_EQ(melStrings("sets -q goldSG").size(), 1u);
    // A package of the same name was already in the project; it must keep its text, with no second
    // file beside it.
    EXPECT_EQ(readFile(imported), "the user's");
    EXPECT_THAT(RenderingSteps::filesBelow(tempPath("project/assets")), ElementsAre("VpakFiles/gold.vpak"));

    // Pasted as it is into a MEL string, this name would end the string and delete box.
    NodeVpakMaterial::createNewWithItem(&metal, "a\"; delete box; //");
    takeErrors();
    EXPECT_EQ(melInt("objExists box"), 1);
}
