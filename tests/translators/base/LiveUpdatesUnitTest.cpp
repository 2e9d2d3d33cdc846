// Which edits make an object be translated again, and when.
#include "core/Scoped.h"
#include "support/TranslationFixture.h"
#include "translators/geometry/TranslatorMesh.h"

using namespace Vantor;
using host::control::liveCallbacks;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A reference, so what a test assigns here changes the settings that the plug-in itself reads.
SettingsValues& settings = NodeVantorSettings::m_Settings;

class LiveUpdates : public TranslationFixture {
protected:
    void SetUp() override
    {
        TranslationFixture::SetUp();
        load("polyCube -n a");
    }

    // The counter is a running total, so only the difference belongs to the script. With an empty
    // script the result is what earlier edits had left waiting.
    static unsigned translationsAfter(const std::string& script)
    {
        const unsigned before = TranslatorBase::m_uiObjectsTranslated;
        edit(script);
        return TranslatorBase::m_uiObjectsTranslated - before;
    }

    // Read from the engine's node and not from the Maya attribute, so it changes only when the
    // shape has been translated.
    static int level() { return translated("aShape")->getInt(Attr::SubdivisionLevel); }
};

TEST_F(LiveUpdates, ABurstOfEditsCostsOneEventAndOneTranslation)
{
    const std::size_t callbacks = liveCallbacks().size();
    // Two of the edits are on the shape itself, the third on the node that feeds it. All three
    // have to share one pending event.
    mel("setAttr aShape.vntSubdLevel 1; setAttr aShape.vntLayerId 2; setAttr polyCube1.width 3");
    EXPECT_EQ(liveCallbacks().size(), callbacks + 1);
    EXPECT_EQ(level(), 0) << "not inside the notification";
    // Drops what the engine has counted so far, so that the next reading covers only the pending
    // event.
    engine::control::takeCounters();
    EXPECT_EQ(translationsAfter(""), 1);
    EXPECT_EQ(engine::control::takeCounters().updates, 1);
    EXPECT_EQ(level(), 1);
    // The first translation has to clear the shape's mark, or this later edit would be taken for
    // one already waiting.
    EXPECT_EQ(translationsAfter("setAttr aShape.vntSubdLevel 2"), 1);
}

TEST_F(LiveUpdates, MovingAnObjectSendsNoGeometry)
{
    engine::control::takeCounters();
    EXPECT_EQ(translationsAfter("move 1 2 3 a"), 1);
    EXPECT_EQ(engine::control::takeCounters().arrayBytes, 0);
}

TEST_F(LiveUpdates, OnlyTheUsersEditsAtTheLoadedFrameCount)
{
    // The same value is set again and again below. What counts is Maya's notification, not whether
    // the value differs.
    const std::string change = "setAttr aShape.vntSubdLevel 1";
    for (bool* gate : {&TranslatorBase::m_cIgnoreNodeDirtyCallback, &settings.timeChangePending}) {
        const ScopedFlag closed(*gate);
        EXPECT_EQ(translationsAfter(change), 0);
    }
    // The scene stands at frame 1, so an edit made now does not belong to the frame that was
    // loaded.
    settings.loadedFrame = 1.5;
    EXPECT_EQ(translationsAfter(change), 0);

    // An event that finds the time changed must not leave the mark that would swallow the next edit.
    settings.loadedFrame = 1;
    // The edit is made at the loaded frame and queues an event, but the loaded frame is 2 by the
    // time the event runs, so nothing is translated. Back at 1, the same edit has to count once
    // more.
    mel(change);
    settings.loadedFrame = 2;
    EXPECT_EQ(translationsAfter(""), 0);
    settings.loadedFrame = 1;
    EXPECT_EQ(translationsAfter(change), 1);
}

TEST_F(LiveUpdates, WithoutARenderTheEditWaitsForTheNextLoad)
{
    settings.exportActive = false;
    EXPECT_EQ(translationsAfter("setAttr aShape.vntSubdLevel 1"), 0);
    settings.exportActive = true;
    // In a dirty scene clean objects are translated too, and the level below would not prove that
    // the edit had been remembered.
    ASSERT_FALSE(TranslatorBase::m_bSceneIsDirty);
    ASSERT_TRUE(TranslatorBase::loadScene());
    EXPECT_EQ(level(), 1);
}

TEST_F(LiveUpdates, AssigningAMaterialTranslatesButTheNodeEditorsBookkeepingDoesNot)
{
    edit("sets -renderable true -empty -name group; createNode transform -n MayaNodeEditorSavedTabsInfo;"
         "addAttr -ln item -at message");
    EXPECT_EQ(translationsAfter("sets -e -forceElement group aShape"), 1);
    const ApiNode* mesh = translated("aShape");
    engine::control::takeCounters();
    // Membership of a set is also a connection from instObjGroups, so the plug alone does not tell
    // an assignment from the node editor's own link. The unchanged node and the absence of array
    // data show that the shape was left alone.
    edit("connectAttr aShape.instObjGroups[0] MayaNodeEditorSavedTabsInfo.item");
    EXPECT_EQ(engine::control::takeCounters().arrayBytes, 0);
    EXPECT_EQ(translated("aShape"), mesh);
}

TEST_F(LiveUpdates, AChangedVirtualSetTranslatesTheObjectsThatUseIt)
{
    edit("shadingNode -asShader vantorDiffuseMaterial -n P; createNode vantorDiffuseMaterial -n Q;"
         "createNode vantorDiffuseMaterial -n unused; connectAttr P.vMat Q.vMat;"
         "sets -renderable true -noSurfaceShader true -empty -name group; connectAttr P.outColor group.surfaceShader;"
         "sets -e -forceElement group aShape");
    // The shape uses P directly and Q through P.vMat, so edits to either one reach it. The rows
    // build on each other: the third one cuts Q off. A plain colour of P concerns the material
    // alone, and no object uses "unused".
    const std::pair<const char*, unsigned> edits[] = {
        {"setAttr P.virtualMaterialType 2", 1}, {"setAttr Q.virtualMaterialWeight 3", 1},
        {"disconnectAttr P.vMat Q.vMat", 1},    {"setAttr P.virtualMaterialNonPermanent 1", 1},
        {"vantor -tcp P.Diffuse 0 0 1", 0},     {"setAttr unused.virtualMaterialType 1", 0},
    };
    for (const auto& [change, translations] : edits)
        EXPECT_EQ(translationsAfter(change), translations) << change;
}

TEST_F(LiveUpdates, AKeyForcesAnimationOnItsOwnNodeOnly)
{
    // In this attribute 2 forces sampling over the whole span, while 1 leaves it to whether the
    // object is found to move. The key on the shape must not raise the transform's value.
    EXPECT_EQ(translationsAfter("setKeyframe aShape.vntSubdLevel"), 1);
    EXPECT_EQ(melInt("getAttr aShape.vntAnimData"), 2);
    EXPECT_EQ(melInt("getAttr a.vntTrAnimData"), 1);
    edit("setKeyframe a.tx");
    EXPECT_EQ(melInt("getAttr a.vntTrAnimData"), 2);
}

TEST_F(LiveUpdates, NodesComeAndGoAlsoBeforeMayaIsIdle)
{
    EXPECT_EQ(translationsAfter("polyCube -n b; delete b"), 0);
    edit("polyCube -n c");
    const ApiNode* mesh = translated("cShape");
    EXPECT_EQ(elements<int>(mesh, 189).size(), 6);
    // The edit is still waiting when its node goes, so the event has to cope with a shape that no
    // longer exists.
    EXPECT_EQ(translationsAfter("setAttr cShape.vntSubdLevel 1; delete c"), 0);
    EXPECT_FALSE(engine::control::isAlive(mesh));

    mel("polyCube; setAttr aShape.vntSubdLevel 1");
    unloadPlugin(); // and the fixture finds no event left behind
}

TEST_F(LiveUpdates, ANewSunAndSkyNamesItsTransformAndLeavesTheOutliner)
{
    edit("createNode vantorSunSky -n vantorSunSky1");
    // The transform's name is the shape's with a "p" in front and the next letter raised.
    EXPECT_THAT(melStrings("listRelatives -parent vantorSunSky1"), ElementsAre("pVantorSunSky1"));
    EXPECT_TRUE(melInt("getAttr pVantorSunSky1.hiddenInOutliner"));
    EXPECT_TRUE(melInt("getAttr vantorSunSky1.hiddenInOutliner"));
}

using KindStart = TranslationFixture;

TEST_F(KindStart, ARefusedCallbackIsNamedAndASecondTryAddsOnlyWhatIsMissing)
{
    const std::size_t callbacks = liveCallbacks().size();
    // A refusal strikes only while its callback is still missing, so the rows follow the order in
    // which init() gets to them.
    const std::pair<const char*, const char*> refusals[] = {{"addNodeAddedCallback", "node added"},
                                                            {"addAnimKeyframeEditCheckCallback", "keyframe changed"},
                                                            {"addNodeRemovedCallback", "node removed"}};
    TranslatorMesh::uninit();
    for (const auto& [call, event] : refusals) {
        host::control::injectFault({call});
        EXPECT_FALSE(TranslatorMesh::init());
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(std::string("translator's \"") + event + "\" callback: ")));
    }
    EXPECT_TRUE(TranslatorMesh::init());
    // After three failed tries and a good one the count is what it was before uninit(), so no
    // callback was added twice.
    EXPECT_EQ(liveCallbacks().size(), callbacks);
}

} // namespace
