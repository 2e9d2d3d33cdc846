// The engine's graph and OSL editors, opened by the `vantor` command.
#include "support/PackageFixture.h"

#include <control/WindowControl.h>

using namespace Vantor;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

namespace windows = engine::control;

// Drives an editor window through its life: open gives the edited item, edit changes it, close
// sends the result back to the node's string plug. A test should call them in that order, because
// close waits for a plug that differs from what it held before.
class EditorWindows : public PackageFixture {
protected:
    void SetUp() override
    {
        PackageFixture::SetUp();
        windows::keepWindowsOpen();
    }

    /// Gives the item that the window shows.
    static ApiItem* open(const std::string& command, std::size_t openAlready = 0)
    {
        // Waits for one window more than were open and takes the one at that index: with
        // openAlready 1 it waits for two and returns the second. A wrong count gives the wrong
        // window or a failed wait.
        mel(command);
        return windows::waitForWindows(openAlready + 1).at(openAlready).item;
    }

    static void edit(const ApiItem* window, const std::function<void()>& change)
    {
        // The change runs through the window, not directly here, so the wait is needed before a
        // test relies on its effect.
        windows::editInWindow(window, change);
        windows::waitForEdits();
    }

    /// Waits until the edits have arrived in the string plug.
    static void close(const ApiItem* window, const std::string& plug, const std::string& state = {})
    {
        // Must be read before the window closes. An edit that leaves the string as it was never
        // ends the wait below and fails the test.
        const std::string before = melString("getAttr " + plug);
        windows::closeWindow(window, state);
        // A failed ASSERT leaves this helper but not the test that called it, so the test's later
        // checks still run.
        ASSERT_TRUE(host::control::pumpIdleUntil([&] { return melString("getAttr " + plug) != before; }));
        host::control::pumpIdle();
    }
};

TEST_F(EditorWindows, StoreAnEditedMaterialInItsRenamedNode)
{
    addCube("box", "0 0 1");
    importMaterial();
    mel("select box; hyperShade -assign skin");
    EXPECT_EQ(startIpr().centreHue(), "red");

    Graph& graph = *open("vantor -vpd skin")->toGraph();
    EXPECT_EQ(engine::control::selectedItem(), &engineNode("paint"));
    // Renames the node while its window is open, so the store has to reach it under a name that
    // did not exist when the window was opened.
    mel("rename skin hide");
    host::control::pumpIdle();
    edit(&graph, [&] {
        painted(&engineNode("paint"), {0, 1, 0});
        // Nothing is connected to this node, and the store is expected to drop it.
        add(graph, Type::ChecksTexture, "unused");
    });
    close(&graph, "hide.vpakData", "maximised");
    EXPECT_EQ(finishedPicture().centreHue(), "green");
    EXPECT_FALSE(findEngineNode("unused"));

    mel("vantor -vpd hide");
    // The state passed on closing has to come back when the editor opens again under the new name.
    EXPECT_EQ(windows::waitForWindows(1).at(0).state, "maximised");
}

TEST_F(EditorWindows, ADeletedLinkerIsReplacedEverywhere)
{
    Node& linker = importMaterial();
    mel("createNode vantorMixMaterial -n mix; connectAttr skin.outMaterial mix.Material1");
    // Computes mix once, so that it already holds skin's linker when the edit below destroys that
    // linker.
    const Node& mix = computed("mix.outMaterial");
    host::control::pumpIdle();

    Graph& graph = *open("vantor -vpd skin")->toGraph();
    edit(&graph, [&] {
        // Leaves a second linker in the graph, so the store meets one that skin did not hand out.
        // After this edit the linker reference dangles and must not be used.
        add(graph, Type::MaterialOutputLinker, "older");
        linker.createInternal(Pin::Input, Type::GlossyMaterial)->setName("edited");
        linker.destroy();
    });
    // Both take the linker from pin data that no compute has refreshed.
    addCube("box", "0 0 1");
    // Material1 was connected before the linker was destroyed and Material2 is connected after it;
    // both must lead to the node "edited".
    mel("select box; hyperShade -assign skin; connectAttr skin.outMaterial mix.Material2; dgeval mix.outMaterial");
    renderFrame();
    for (const PinId pin : {Pin::Material1, Pin::Material2})
        EXPECT_EQ(mix.inputNode(pin, true)->name(), "edited");

    close(&graph, "skin.vpakData");
    EXPECT_FALSE(findEngineNode("older"));
    EXPECT_EQ(computed("skin.outMaterial").inputNode(Pin::Input)->name(), "edited");
}

TEST_F(EditorWindows, AStoreGivesAnEmptiedLinkerWhatTheGraphHolds)
{
    for (const std::string node : {"skin", "prop"}) {
        Node& linker = node == "skin" ? importMaterial() : importProxy();
        Graph& graph = *open("vantor -vpd " + node)->toGraph();
        edit(&graph, [&] {
            // Empties the linker but leaves the nodes in the graph. The store must connect it
            // again, to "paint" for the material and to "ball" for the proxy.
            linker.connectTo(Pin::Input, nullptr);
            painted(&engineNode("paint"), {0, 1, 0});
        });
        close(&graph, node + ".vpakData");
        const Node* shown = computed(node + (node == "skin" ? ".outMaterial" : ".outGeo")).inputNode(Pin::Input);
        ASSERT_TRUE(shown) << node;
        EXPECT_EQ(shown->name(), node == "skin" ? "paint" : "ball");
        // Removes the node before the next round, which looks up "paint" by name again.
        mel("delete " + node);
    }
}

TEST_F(EditorWindows, AProxyKeepsItsPlaceInTheSceneWithANewLinker)
{
    Node& linker = importProxy();
    EXPECT_EQ(startIpr().centreHue(), "red");
    const ApiItem* window = open("vantor -vpd prop");
    edit(window, [&] {
        // Destroys the linker while the IPR render is showing it. Blue in the centre of the
        // picture then proves both that the edit arrived and that the object is still in place.
        linker.destroy();
        painted(&engineNode("paint"), {0, 0, 1});
    });
    close(window, "prop.vpakData");
    mel("dgeval prop.outGeo");
    EXPECT_EQ(finishedPicture().centreHue(), "blue");
}

TEST_F(EditorWindows, AFailedStoreKeepsTheSavedPackage)
{
    importMaterial();
    importProxy();
    const std::pair<engine::control::Failures, std::string> failures[] = {
        {{.graphCreation = true}, "Error creating import graph"},
        {{.copying = true}, "Can't import the given nodes-tree"},
        {{.exporting = true}, "Can't translate the given nodes-tree"},
    };
    for (const std::string node : {"skin", "prop"}) {
        // Read once, before the first failure, so that all three failures are measured against the
        // same package.
        const std::string saved = melString("getAttr " + node + ".vpakData");
        for (const auto& [failure, message] : failures) {
            engine::control::setFailures(failure);
            EXPECT_FALSE(host::control::runMel(importCommand(node, "")).ok);
            EXPECT_THAT(takeErrors(), Contains("Vantor: " + message + " (node \"" + node + "\")."));
            EXPECT_EQ(melString("getAttr " + node + ".vpakData"), saved);
        }
    }
}

TEST_F(EditorWindows, StoreEditedShaderCode)
{
    mel("createNode vantorOslGeometry -n blob; createNode vantorOslTexture -n pattern; setAttr shot.vntCamType 3");
    // The first pair spells out its type because the list's element type is deduced from it; bare
    // braces alone would not compile. The camera keeps its code in a plug of another name, hence
    // the second column.
    for (const auto& [node, code] : {std::pair<std::string, std::string>{"blob", ".oslCode"},
                                     {"pattern", ".oslCode"},
                                     {"shotShape", ".vntOslCode"}}) {
        ApiItem* shader = open("vantor -osd " + node);
        EXPECT_EQ(shader->getString(Attr::OslCode), melString("getAttr " + node + code));
        // The new code declares wobble with the default 2, and after the store the node must have
        // an attribute of that name with that value.
        edit(shader, [&] { shader->set(Attr::OslCode, "shader edited(float wobble = 2, output color c = 0) {}"); });
        close(shader, node + code);
        EXPECT_EQ(melNumber("getAttr " + node + ".wobble"), 2) << node;
    }
    // The editors refuse nodes of the wrong kind: blob opens with -osd above but not with -vpd,
    // and perspShape fails where shotShape, whose vntCamType was set, succeeds.
    for (const char* command : {"vantor -osd kernel", "vantor -osd perspShape", "vantor -vpd blob",
                                "vantor -vpd nobody", "vantor -vpx blob a"})
        melError(command);
}

TEST_F(EditorWindows, CloseWhenTheirNodeDiesInMidEdit)
{
    // Repeated because the outcome depends on timing: nothing waits for the edit, so the new scene
    // may come before, during or after it.
    for (int round = 0; round < 10; ++round) {
        Node& linker = importProxy();
        windows::editInWindow(open("vantor -vpd prop"), [&] { linker.destroy(); });
        mel("file -new -force");
        EXPECT_THAT(windows::waitForWindows(0), IsEmpty());
        // Lets pending idle work run before the errors are read. Having none is fine too, since
        // Each accepts an empty list.
        host::control::pumpIdle();
        // The edit may have come too late.
        EXPECT_THAT(engine::control::takeErrors(), testing::Each(HasSubstr("ApiItem::destroy")));
    }
}

TEST_F(EditorWindows, CloseWhenThePluginUnloads)
{
    importMaterial();
    mel("createNode vantorOslGeometry -n blob; setAttr shot.vntCamType 4");
    open("vantor -vpd skin");
    open("vantor -osd shotShape", 1);
    // Asks for two more editors, one for a node whose window is already open, and unloads without
    // waiting for them, so windows may still be on their way.
    mel("vantor -osd blob; vantor -osd shotShape");
    unloadPlugin();
    EXPECT_THAT(windows::waitForWindows(0), IsEmpty());
    // Runs whatever idle work is still queued, now that the plugin is gone.
    host::control::pumpIdle();
}

} // namespace
