// The frame "Vantor" of a Phoenix simulator, whose node type comes from a plug-in that is not ours.
#include "core/Plugin.h"
#include "support/InterfaceSteps.h"
#include "support/LinkedPluginFixture.h"

using namespace host::control;

namespace {

// A node type with no attributes of its own. The test adds to one node those that the frame shows.
// Maya takes ownership of what creator returns.
struct Simulator : MPxNode {
    static inline const MTypeId id{0x7F002};
    static void* creator() { return new Simulator; }
    static MStatus initialize() { return MS::kSuccess; }
};

using SimulatorFrame = LinkedPluginFixture;

// Shows the simulator twice, before and after the editor's templates are refreshed, and expects
// the frame only the first time.
TEST_F(SimulatorFrame, IsLaidOutForTheFirstTemplateOnly)
{
    g_pPlugin->registerNode("PhoenixFDSimulator", Simulator::id, Simulator::creator, Simulator::initialize);
    // The attributes that the fluid translator would give it.
    mel(R"(createNode PhoenixFDSimulator -name smoke;
        for ($name in {"vntSampPerFrame", "vntAnimData", "vntLayerId", "vntBakGrId", "vntRandomSeed"})
            addAttr -longName $name -attributeType long smoke;
        for ($name in {"vntISO", "vntAbsScale", "vntScatterScale", "vntEmissScale", "vntVelocScale", "vntGenVis"})
            addAttr -longName $name -attributeType "float" smoke;
        for ($name in {"vntCamVis", "vntShVis", "vntDrtVis", "vntLightLinkSun", "vntLightLinkEnv"})
            addAttr -longName $name -attributeType bool smoke;
        for ($i = 1; $i <= 8; $i++)
            addAttr -longName ("vntLightLinkLight" + $i) -attributeType bool smoke;
        addAttr -longName vntRPassColor -attributeType float3 -usedAsColor smoke;
        for ($channel in {"R", "G", "B"})
            addAttr -longName ("vntRPassColor" + $channel) -attributeType "float" -parent vntRPassColor smoke;
        addAttr -longName vntMaterial1 -dataType vantorMaterialData smoke;
        addAttr -longName vntMedium -dataType vantorMediumData smoke;
        addAttr -longName vntBakGrTransform -dataType vantorTransformData smoke;
        showEditor smoke)");
    Strings rows;
    for (const ControlInfo& control : listControls(shown("Vantor", "AErootLayout"))) {
        // Layouts and other controls without an attribute are passed over, so that rows holds only
        // the plugs being edited.
        if (!control.attribute.empty())
            rows.push_back(control.attribute);
    }
    // A sample is enough here: the two connections and the last of the eight light switches, which
    // shows that the whole series was laid out.
    EXPECT_THAT(rows, testing::IsSupersetOf({"smoke.vntMaterial1", "smoke.vntMedium", "smoke.vntLightLinkLight8"}));
    // A row whose attribute is absent would report an error, which is why the script adds the
    // attributes before the editor opens.
    EXPECT_EQ(takeErrors(), Strings());

    // Refreshing discards the layout made so far, and the frame must not come back for the
    // simulator.
    mel("refreshEditorTemplates; showEditor smoke");
    EXPECT_THROW(shown("Vantor", "AErootLayout"), std::runtime_error);
    // A fluid shape still gets its frame afterwards, so the refresh has not removed it for other
    // node types.
    mel("showEditor `createNode fluidShape`");
    EXPECT_NO_THROW(shown("Vantor", "AErootLayout"));

    // Maya refuses to deregister a node type while nodes of it exist, so the scene is emptied
    // first.
    mel("file -new -force");
    g_pPlugin->deregisterNode(Simulator::id);
}

} // namespace
