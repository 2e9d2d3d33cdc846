// Clicks, the create menu and drags in the node panel.
#include "ui/widgets/PanelFixture.h"

#include <QDrag>
#include <QMimeData>

using namespace host::control;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Plays a whole drag in separate steps that share m_data: drag() fills it from the row pulled at,
// and hover() and drop() offer it to another row. A drag that doesn't start leaves the earlier
// text in place, so a test checks the result of drag() where a refusal is possible.
class PanelMouse : public PanelFixture {
protected:
    /// Pulls at the row. Offscreen, Qt ends the drag that this starts at once, so hover() and drop() carry it on.
    bool drag(const char* text)
    {
        QWidget* view = tree().viewport();
        // hover() sends no leave event, so the view may still believe that the last drag is over
        // it; this clears that state before a new press.
        QDragLeaveEvent endOfLastDrag;
        QApplication::sendEvent(view, &endOfLastDrag);
        const QPoint start = placeOf(text);
        QTest::mousePress(view, Qt::LeftButton, {}, start);
        // An item view turns to dragging on a first move and starts the drag on a later one, once
        // the pointer is past the start distance. By default that is 10 pixels, so 2 falls short
        // and 30 goes beyond.
        for (const int distance : {2, 30}) {
            QMouseEvent move(QEvent::MouseMove, start + QPoint(distance, 0), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(view, &move);
        }
        // Takes ownership of the QDrag, so that it is gone on return and the next call can't find
        // it again. Its text is copied to m_data before that.
        const std::unique_ptr<QDrag> started(tree().findChild<QDrag*>());
        QTest::mouseRelease(view, Qt::LeftButton, {}, start);
        if (started)
            m_data.setText(started->mimeData()->text());
        return started != nullptr;
    }

    /// Whether the row would take the drop.
    bool hover(const char* text)
    {
        QDragEnterEvent enter(placeOf(text), Qt::CopyAction, &m_data, Qt::LeftButton, {});
        QApplication::sendEvent(tree().viewport(), &enter);
        // The enter event opens the drag for the view, but whether this row takes it is answered
        // by the move event.
        QDragMoveEvent move(placeOf(text), Qt::CopyAction, &m_data, Qt::LeftButton, {});
        QApplication::sendEvent(tree().viewport(), &move);
        return move.isAccepted();
    }

    void drop(const char* text)
    {
        // A drop has to follow enter and move events, as in a real drag. The answer is ignored, so
        // tests can also drop where the row would refuse.
        hover(text);
        QDropEvent event(placeOf(text), Qt::CopyAction, &m_data, Qt::LeftButton, {});
        QApplication::sendEvent(tree().viewport(), &event);
    }

    static Strings textsOf(const QMenu* menu, bool withMarks = false)
    {
        Strings texts;
        for (const QAction* action : menu ? menu->actions() : QList<QAction*>())
            texts.push_back(action->text().toStdString() + (withMarks ? " " + markOf(action->icon()) : ""));
        return texts;
    }

    QMimeData m_data;
};

TEST_F(PanelMouse, AClickSelectsAndADoubleClickPutsTheNodeToUse)
{
    open();
    mel("select persp");
    // A group stands for no node, so clicking it must leave Maya's selection alone.
    click("Cameras");
    EXPECT_THAT(melStrings("ls -selection"), ElementsAre("persp"));
    click("topShape");
    EXPECT_THAT(melStrings("ls -selection"), ElementsAre("topShape"));
    doubleClick("topShape");
    EXPECT_EQ(melString("modelEditor -query -camera `getPanel -withFocus`"), "topShape");

    for (const std::string input : {"Environment", "Kernel", "Passes", "Imager", "PostProcessor", "RenderLayer"}) {
        // The input's name on vantorSettings serves as the node type too, except for Environment,
        // for which a SunSky is made.
        const std::string type = input == "Environment" ? "SunSky" : input;
        for (const std::string& name : {"first" + input, "second" + input}) {
            create({type + " " + name});
            doubleClick(name.c_str());
            // The second double click must not undo the first: a node of these kinds stays
            // connected, unlike the texture and material in the next test. The node named second
            // then has to displace the first one.
            doubleClick(name.c_str());
            EXPECT_EQ(sourceOf("vantorSettings." + input), name);
        }
        EXPECT_EQ(look(("first" + input).c_str()), "EmptyValue dark");
    }
}

TEST_F(PanelMouse, ADoubleClickCutsANodeOffAndTheNextConnectsWhatIsStillFree)
{
    open();
    create({"ChecksTexture checks", "ChecksTexture other"});
    for (const std::string name : {"deleted", "taken", "a", "b"}) {
        create({"DiffuseMaterial " + name});
        mel("connectAttr checks.outTex " + name + ".Diffuse");
    }
    doubleClick("checks");
    EXPECT_THAT(melStrings("listConnections checks.outTex"), ElementsAre());
    // The light shade beside the empty mark sets a node that was cut off and can be connected
    // again apart from one never used, which is "EmptyValue dark".
    EXPECT_EQ(look("checks"), "EmptyValue light");

    // Of the four materials cut off, one is now gone and another is fed by a different texture.
    // The next double click must skip both and restore just a and b.
    mel("delete deleted; connectAttr other.outTex taken.Diffuse");
    doubleClick("checks");
    EXPECT_THAT(melStrings("listConnections checks.outTex"), ElementsAre("a", "b"));
    EXPECT_EQ(look("checks"), "PinIcon12 light");

    mel("connectAttr -f a.outColor initialShadingGroup.surfaceShader");
    doubleClick("a");
    EXPECT_EQ(sourceOf("initialShadingGroup.surfaceShader"), "");
    doubleClick("a");
    EXPECT_EQ(sourceOf("initialShadingGroup.surfaceShader"), "a");
}

TEST_F(PanelMouse, TheRightButtonCreatesNodes)
{
    open();
    withMenu([] { QTest::mouseClick(tree().viewport(), Qt::RightButton); },
             [](QMenu& menu) {
                 EXPECT_THAT(textsOf(&menu), IsSupersetOf({"Vantor materials", "Vantor mat. layer"}));
                 // Times(1) makes sure that the textures, many types under one heading, get a
                 // single submenu.
                 EXPECT_THAT(textsOf(&menu), Contains("Vantor textures").Times(1));
                 EXPECT_THAT(textsOf(choose(&menu, "Vantor transform")), IsSupersetOf({"Full", "Transform 2D"}));
                 // Each choose() hands the submenu to the next, and the innermost call presses
                 // Return on the item that creates the node.
                 choose(choose(choose(&menu, "Vantor textures"), "Mapping"), "Uvw Transform");
             });
    const std::string made = melString("ls -type vantorUvwTransformTexture");
    EXPECT_TRUE(tree().selectionModel()->isSelected(row(made.c_str())));
    // The menu must be destroyed after use, or each right click would leave another one in the
    // tree.
    EXPECT_EQ(tree().findChild<QMenu*>(), nullptr);
}

TEST_F(PanelMouse, ADropOnTheOnlyFittingInputConnectsAtOnce)
{
    open();
    create({"FullTransform first", "FullTransform second", "ChecksTexture checks", "Kernel draft", "Light lamp",
            "SunSky sky"});
    EXPECT_FALSE(drag("lamp"));
    EXPECT_FALSE(drag("topShape"));
    EXPECT_TRUE(drag("sky"));

    // Both transforms fit the same single input, so the second round also shows that a drop
    // replaces the connection made by the first.
    for (const char* transform : {"first", "second"}) {
        ASSERT_TRUE(drag(transform));
        EXPECT_EQ(m_data.text().toStdString(), transform);
        // Refused are the dragged node itself, a group, and a node that has no input for a
        // transform.
        for (const char* refusing : {transform, "Textures", "draft"})
            EXPECT_FALSE(hover(refusing)) << refusing;
        EXPECT_TRUE(hover("checks"));
        drop("checks");
        EXPECT_EQ(sourceOf("checks.Transform"), transform);
    }
    drag("second");
    // The second transform already feeds the texture, so there is nothing left for this drop to
    // connect.
    EXPECT_FALSE(hover("checks"));

    drag("draft");
    drop("topShape");
    EXPECT_EQ(sourceOf("topShape.vntKernel"), "draft");
}

TEST_F(PanelMouse, ADropOnSeveralFittingInputsAsksWhich)
{
    open();
    create({"ChecksTexture checks", "ChecksTexture other", "DiffuseMaterial paint"});
    // Diffuse is taken by another texture and Opacity by the dragged one. The menu must therefore
    // offer Diffuse with the pin of an input in use, and leave Opacity out.
    mel("connectAttr other.outTex paint.Diffuse; connectAttr checks.outTex paint.Opacity");
    drag("checks");
    withMenu([&] { drop("paint"); },
             [](QMenu& menu) {
                 EXPECT_THAT(textsOf(&menu, true), IsSupersetOf({"Diffuse PinIcon12", "Bump EmptyValue"}));
                 EXPECT_THAT(textsOf(&menu), Not(Contains("Opacity")));
                 choose(&menu, "Diffuse");
             });
    EXPECT_EQ(sourceOf("paint.Diffuse"), "checks");
}

TEST_F(PanelMouse, WhateverTakesTheDropGetsConnected)
{
    open();
    create({"ChecksTexture checks"});
    int takers = 0;
    for (const std::string& entry : registrations()) {
        if (!entry.starts_with("node ") || entry == "node vantorSettings")
            continue;
        mel("createNode " + entry.substr(5) + " -name target");
        drag("checks");
        if (hover("target")) {
            ++takers;
            // Some targets connect at once without a menu. The context then dies at the end of
            // this block and takes the timer with it, before the lambda can run and find no popup.
            QObject context;
            QTimer::singleShot(0, &context, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                // Which input is picked doesn't matter here; the last item is simply one that
                // every menu offered has.
                menu->actions().back()->trigger();
                menu->close();
            });
            drop("target");
            EXPECT_THAT(melStrings("listConnections -shapes true checks.outTex"), ElementsAre("target")) << entry;
        }
        // Deleting the target frees its name and the texture's output for the next type.
        mel("delete target");
    }
    // Without a lower bound the test would pass even if every node refused the drop.
    EXPECT_GT(takers, 30);
}

// The host records any use of a deleted node, which fails the test.
TEST_F(PanelMouse, DeletedNodesAreLeftAlone)
{
    create({"ChecksTexture checks", "DiffuseMaterial paint"});
    // Two lights named lamp under different parents force the panel to list them by path, as in
    // "a|lamp".
    mel("createNode vantorLight -name lamp -parent `createNode transform -name a`;"
        "createNode vantorLight -name lamp -parent `createNode transform -name b`; select persp");
    open();
    mel("delete a");
    doubleClick("a|lamp");
    EXPECT_THAT(melStrings("ls -selection"), ElementsAre("persp"));

    drag("checks");
    EXPECT_FALSE(hover("a|lamp"));
    // m_data still names the deleted texture, so the drop arrives with a source that no longer
    // exists.
    mel("delete checks");
    drop("paint");
    EXPECT_EQ(sourceOf("paint.Diffuse"), "");

    create({"ChecksTexture checks"});
    drag("checks");
    withMenu([&] { drop("paint"); },
             [](QMenu& menu) {
                 // The target disappears while the menu is open, so the item chosen next refers to
                 // an input of a deleted node. No check follows, because the host's own record
                 // decides.
                 mel("delete paint");
                 choose(&menu, "Diffuse");
             });
}

} // namespace
