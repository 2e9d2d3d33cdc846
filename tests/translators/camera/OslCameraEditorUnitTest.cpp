/*
 * Writes OSL text into the engine's camera node and stores it back into Maya, for an OSL camera
 * and for one that isn't.
 */
#include "support/LinkedPluginFixture.h"
#include "translators/camera/TranslatorCamera.h"

namespace {

using OslCameraEditor = LinkedPluginFixture;

TEST_F(OslCameraEditor, CodeIsStoredOnlyFromAnOslCamera)
{
    const std::string edited = "shader Lens(float edited = 1, output vector dir = 0) { dir = I; }";
    mel("createNode camera -name lens; setAttr lens.vntCamType 3");
    host::control::pumpIdle();
    // The text goes to the engine alone, so the Maya attribute can match it at the end just
    // through the store.
    engineNode("lens").set(Vantor::Attr::OslCode, edited.c_str());
    EXPECT_TRUE(TranslatorCamera::storeOslCodeChanges(nodeNamed("lens")));
    host::control::pumpIdle();
    EXPECT_EQ(melString("getAttr lens.vntOslCode"), edited);
    EXPECT_TRUE(melInt("attributeExists edited lens"));

    EXPECT_FALSE(TranslatorCamera::storeOslCodeChanges(nodeNamed("perspShape")));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(R"(Vantor: No camera node found (node "perspShape").)"));
    EXPECT_THAT(melString("getAttr perspShape.vntOslCode"), testing::StartsWith("shader OslCamera("));
}

} // namespace
