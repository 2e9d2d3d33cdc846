// What materials, layers and media do beyond their node tables.
#include "support/EditorFixture.h"
#include "support/TextureConstants.h"

#include <vantor/ApiNode.h>

using namespace Vantor;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

constexpr auto kMaterialCount = static_cast<AttributeId>(347);
constexpr auto kPinCount = static_cast<AttributeId>(113);

class Materials : public PluginFixture {
protected:
    // The type is given without its prefix: create("GlossyMaterial", {"paint"}) runs "createNode
    // vantorGlossyMaterial -n paint".
    static void create(const std::string& type, std::initializer_list<std::string> names)
    {
        for (const std::string& name : names)
            mel("createNode vantor" + type + " -n " + name);
    }

    /// The names of what is on the pins from index `first` on, with "-" for nothing.
    static std::string listed(const std::string& output, unsigned first)
    {
        // The output is computed first, so the pins reflect the current connections. Names are
        // joined without a separator: "a-bxc-" stands for the six pins a, nothing, b, x, c,
        // nothing.
        const ApiNode& node = computed(output);
        std::string names;
        for (unsigned i = first; i < node.pinCount(); ++i)
            names += node.inputNodeIx(i) ? node.inputNodeIx(i)->name() : "-";
        return names;
    }
};

TEST_F(Materials, EditsReachTheEngineInOnePullAtIdleTime)
{
    create("GlossyMaterial", {"paint"});
    create("MaterialLayerSpecular", {"coat"});
    mel("connectAttr coat.l paint.ml");
    const ApiNode& paint = computed("paint.m");
    // Idling here clears any refresh that the setup left pending, so that the callback count taken
    // next starts from a settled state.
    host::control::pumpIdle();

    const std::size_t callbacks = host::control::liveCallbacks().size();
    // Three edits, one of them on the layer behind paint, may add just one pending callback. Until
    // idle time the engine still holds the old 1.3.
    mel("setAttr paint.Index 2; setAttr paint.FilmIndex 3; setAttr coat.Ior 4");
    EXPECT_EQ(host::control::liveCallbacks().size(), callbacks + 1);
    EXPECT_FLOAT_EQ(paint.getPinFloat(Pin::Ior), 1.3f);
    host::control::pumpIdle();
    EXPECT_EQ(paint.getPinFloat(Pin::Ior), 2);
    EXPECT_EQ(engineNode("coat").getPinFloat(Pin::Ior), 4);
}

TEST_F(Materials, RefreshSurvivesARenameAndEndsWithTheNode)
{
    create("GlossyMaterial", {"paint"});
    const ApiNode& paint = computed("paint.m");
    // The rename falls between the edit and the idle refresh, so a refresh that remembered the old
    // name would miss the node. The engine node must stay the same object, since the reference
    // taken above is read again below.
    mel("setAttr paint.Index 2; rename paint varnish");
    host::control::pumpIdle();
    EXPECT_EQ(&engineNode("varnish"), &paint);
    mel("setAttr varnish.Index 3");
    host::control::pumpIdle();
    EXPECT_EQ(paint.getPinFloat(Pin::Ior), 3);

    // The node is deleted while its refresh is still pending; idling must then neither touch it
    // nor bring its engine node back.
    mel("setAttr varnish.Index 4; delete varnish");
    host::control::pumpIdle();
    EXPECT_FALSE(findEngineNode("varnish"));
}

TEST_F(Materials, WorkWithoutTheirRefreshCallback)
{
    host::control::injectFault({.call = "addNodeDirtyCallback"});
    create("DiffuseMaterial", {"paint"});
    EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("Error registering Vantor material callback: ")));
    EXPECT_EQ(computed("paint.m").type(), 17);

    // True restarts in batch mode, where the material registers no dirty callback in the first
    // place.
    restartWithPlugin(true);
    create("DiffuseMaterial", {"paint"});
    EXPECT_THAT(host::control::liveCallbacks(), testing::Not(testing::Contains(EndsWith("addNodeDirtyCallback"))));
}

TEST_F(Materials, ComputeNothingForAnotherTime)
{
    create("DiffuseMaterial", {"paint"});
    // A value asked for at a time other than the current one must not create the engine node; the
    // plain getAttr further down does.
    host::control::runMel("getAttr -time 7 paint.outColor");
    host::control::runMel("getAttr -time 7 paint.outMaterial");
    EXPECT_FALSE(findEngineNode("paint"));
    mel("getAttr paint.outColor");
    EXPECT_TRUE(findEngineNode("paint"));
}

TEST_F(Materials, SendAConstantNormalOnlyFromALayer)
{
    for (const std::string type : {"Diffuse", "Glossy", "Specular", "Metallic", "Universal", "Toon"}) {
        create(type + "Material", {type});
        mel(setRgbConstant(type + ".Normal", "0 0 1"));
        EXPECT_FALSE(computed(type + ".m").inputNode(Pin::Normal)) << type;
    }
    create("MaterialLayerDiffuse", {"coat"});
    mel(setRgbConstant("coat.Normal", "0 0 1"));
    EXPECT_TRUE(computed("coat.l").inputNode(Pin::Normal));
}

TEST_F(Materials, CompositePacksSparseElementsAndKeepsTheirPlaces)
{
    create("CompositeMaterial", {"stack"});
    EXPECT_EQ(computed("stack.m").getInt(kMaterialCount), 0);

    create("DiffuseMaterial", {"a", "b", "c"});
    create("ChecksTexture", {"x"});
    // Elements are connected in the order 9, 0, 5, but the pins follow the logical index and leave
    // no room for unused ones. From pin 1 on, an element takes two pins, material then mask: 0
    // gives "a-", 5 gives "bx" and 9 gives "c-", its mask of 0.5 being a constant and not a node.
    mel("connectAttr c.m stack.ml[9].mat; connectAttr a.m stack.ml[0].mat; connectAttr b.m stack.ml[5].mat;"
        "connectAttr x.t stack.ml[5].msk;" +
        setFloatConstant("stack.ml[9].msk", 0.5));
    EXPECT_EQ(listed("stack.m", 1), "a-bxc-");

    // Element 5 has lost its material but still has its mask, so it keeps its two pins and the
    // count stays 3.
    mel("disconnectAttr b.m stack.ml[5].mat");
    EXPECT_EQ(listed("stack.m", 1), "a--xc-");
    EXPECT_EQ(computed("stack.m").getInt(kMaterialCount), 3);

    // Deleting c takes the material from element 9, while element 0 is removed altogether. What
    // remains is 5 as "-x" and 9 as "--".
    mel("delete c; removeMultiInstance -b true stack.ml[0]");
    EXPECT_EQ(listed("stack.m", 1), "-x--");
}

TEST_F(Materials, LayerListsStartAfterTheBaseOrAtZero)
{
    create("DiffuseMaterial", {"base"});
    create("MaterialLayerSheen", {"a", "b"});
    create("MaterialLayerGroup", {"g"});
    create("LayeredMaterial", {"stack"});
    EXPECT_EQ(computed("g.l").getInt(kPinCount), 0);

    // Pin 0 of a layered material is its base, so its layers start at pin 1 and the count of 1
    // leaves the base out. A group has no base and starts at pin 0. The index decides the order: a
    // at 2 comes before b at 7, though b was connected first.
    mel("connectAttr b.l g.ll[7].mly; connectAttr a.l g.ll[2].mly;"
        "connectAttr base.m stack.m1; connectAttr g.l stack.ll[4].mly");
    EXPECT_EQ(listed("stack.m", 0), "baseg");
    EXPECT_EQ(engineNode("stack").getInt(kPinCount), 1);
    EXPECT_EQ(listed("g.l", 0), "ab");

    const std::string saved = engine::control::dump(&engineNode("stack"));
    const std::string scene = '"' + tempPath("scene.ma") + '"';
    mel("file -rename " + scene + "; file -save -type mayaAscii; file -f -new; file -f -o " + scene);
    EXPECT_EQ(engine::control::dump(&computed("stack.m")), saved);

    // Disconnecting leaves element 2 in the array, so its pin stays as a gap ahead of b.
    mel("disconnectAttr a.l g.ll[2].mly");
    EXPECT_EQ(listed("g.l", 0), "-b");
}

TEST_F(Materials, DuplicatesKeepConstantsButNoEngineNodes)
{
    create("GlossyMaterial", {"paint"});
    create("CompositeMaterial", {"stack"});
    mel(setFloatConstant("paint.Specular", 0.75) + setFloatConstant("stack.ml[2].msk", 0.5) +
        "connectAttr paint.m stack.ml[2].mat");
    EXPECT_EQ(listed("stack.m", 1), "paint-");

    // A plain duplicate copies values but not incoming connections. Element 2 of stack2 therefore
    // exists through its mask constant and has no material, which gives two empty pins.
    mel("duplicate -n paint2 paint; duplicate -n stack2 stack");
    EXPECT_EQ(computed("paint2.m").getPinFloat(Pin::Specular), 0.75f);
    EXPECT_NE(&engineNode("paint2"), &engineNode("paint"));
    EXPECT_EQ(listed("stack2.m", 1), "--");
    EXPECT_EQ(listed("stack.m", 1), "paint-");
}

TEST_F(Materials, MediaSendTheShadowStepOnlyWhileItIsUsed)
{
    create("AbsorptionMedium", {"ink"});
    const auto steps = [] {
        const ApiNode& ink = computed("ink.m");
        return std::pair(ink.getPinBool(Pin::LockStepLengths), ink.getPinFloat(Pin::ShadowStepLength));
    };
    // While the switch is off the step is withheld: Maya has 7 but the engine keeps 4. Switching
    // on unlocks the lengths and sends 7. Switching off locks them again, and the 9 set with it is
    // withheld, so 7 stays.
    mel("setAttr ink.vsrsl 7");
    EXPECT_EQ(steps(), std::pair(true, 4.0f));
    mel("setAttr ink.ussl 1");
    EXPECT_EQ(steps(), std::pair(false, 7.0f));
    mel("setAttr ink.ussl 0; setAttr ink.vsrsl 9");
    EXPECT_EQ(steps(), std::pair(true, 7.0f));
}

TEST_F(Materials, VolumeRampsRefuseOtherMedia)
{
    create("VolumeMedium", {"smoke"});
    create("ScatteringMedium", {"milk"});
    for (const std::string ramp : {"AbsRamp", "ScatRamp", "EmissRamp"})
        melError("connectAttr milk.m smoke." + ramp);
}

using MaterialLoad = UnloadedPluginFixture;

TEST_F(MaterialLoad, FailsWhenACommonAttributeCannotBeShared)
{
    // The fault has to be in place before loading, hence the fixture that starts without the
    // plugin. With skip at 1 one matching call passes first, so it is a repeated adding of the
    // attribute that fails, and the load with it.
    host::control::injectFault({.call = "MPxNode::addAttribute", .detail = "vntVpTexSpp", .skip = 1});
    EXPECT_FALSE(load().ok);
    EXPECT_THAT(takeErrors(),
                testing::Contains(StartsWith("Vantor: Error adding \"vntVpTexSpp\" (\"oVpTs\") attribute: ")));
}

using MaterialEditor = EditorFixture;

TEST_F(MaterialEditor, PagesOrderTheirRowsAndHideTheRest)
{
    // The diffuse and mix pages share these rows. An opening bracket starts a frame, and the
    // spaces count because the text is compared literally.
    const std::string common =
        "[Virtual material virtualMaterialWeight virtualMaterialNonPermanent vMt "
        "Materials list Add selected Remove materials "
        "[Maya viewport vntVpTexRes vntVpPreviewSize vntVpTexSpp vntVpShininess Store to VantorDB ";
    const std::pair<const char*, std::string> pages[] = {
        {"vantorDiffuseMaterial", "Diffuse Roughness Bump Normal Displacement Opacity Smooth RoundEdges Transmission "
                                  "Medium Emission Matte MaterialLayer " +
                                      common},
        {"vantorMixMaterial", "Amount Material1 Material2 Displacement " + common},
        {"vantorPortalMaterial", "Enabled Store to VantorDB "},
        {"vantorMaterialLayerSheen", "Sheen Roughness AffectRoughness Bump Normal Opacity Store to VantorDB "},
        {"vantorVolumeMedium", "Absorption AbsRamp InvertAbs Scattering ScatRamp Phase Emission EmissRamp Scale "
                               "VolStepLen useShadowStepLength volShadowRayStepLength "},
    };
    for (const auto& [type, rows] : pages)
        EXPECT_THAT(outline(type), StartsWith("[Vantor " + rows)) << type;
}

} // namespace
