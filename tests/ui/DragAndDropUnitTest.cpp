/*
 * Checks which drops DragAndDropBehaviour takes on, by calling its methods directly with nodes and
 * plugs instead of acting out a drag. The refusals come first and the accepted connections after
 * them, read back from the scene with isConnected. The later steps build on each other: one
 * connection fills the input that the next two calls compete for.
 */
#include "ui/DragAndDropBehaviour.h"

#include "core/Plugin.h"
#include "support/LinkedPluginFixture.h"

#include <maya/MFnNumericAttribute.h>

namespace {

struct HardwarePhong : MPxNode {
    static inline const MTypeId id{0x7F001};
    static void* creator() { return new HardwarePhong; }
    static MStatus initialize() { return addAttribute(MFnNumericAttribute().createColor("outColor", "oc")); }
};

using DragAndDrop = LinkedPluginFixture;

TEST_F(DragAndDrop, ItDeclinesDropsAndConnectsOnlyWhatItKnows)
{
    // The type has to be registered before the createNode below can find it by name.
    g_pPlugin->registerNode("hwPhongShader", HardwarePhong::id, HardwarePhong::creator, HardwarePhong::initialize);
    mel("createNode hwPhongShader -n hardware; createNode blinn -n maya; createNode vantorDiffuseMaterial -n own;"
        "createNode vantorRGBSpectrumTexture -n rgb; createNode vantorFloatTexture -n grey");
    MObject hardware = nodeNamed("hardware"), maya = nodeNamed("maya"), own = nodeNamed("own");
    MObject rgb = nodeNamed("rgb"), grey = nodeNamed("grey");
    MPlug output = plugNamed("grey.outTex"), input = plugNamed("own.Diffuse");
    DragAndDropBehaviour behaviour;

    EXPECT_FALSE(behaviour.shouldBeUsedFor(grey, own, output, input));
    EXPECT_FALSE(behaviour.connectNodeToAttr(grey, input, false));
    EXPECT_FALSE(behaviour.connectNodeToNode(own, maya, false));
    EXPECT_FALSE(behaviour.connectNodeToNode(hardware, own, false));

    // The same node was refused by the plug-in's own material just above, so it is the target that
    // makes the difference here.
    EXPECT_TRUE(behaviour.connectNodeToNode(hardware, maya, false));
    EXPECT_EQ(melInt("isConnected hardware.outColor maya.hardwareShader"), 1);
    EXPECT_TRUE(behaviour.connectNodeToAttr(rgb, input, false));
    // The input already holds the rgb texture from the line before, so an unforced connection is
    // refused, and the forced one below replaces it.
    EXPECT_FALSE(behaviour.connectAttrToAttr(output, input, false));
    // One error in total also shows that the four refusals at the top reported nothing.
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_TRUE(behaviour.connectAttrToAttr(output, input, true));
    EXPECT_EQ(melInt("isConnected grey.outTex own.Diffuse"), 1);
    g_pPlugin->deregisterNode(HardwarePhong::id);
}

} // namespace
