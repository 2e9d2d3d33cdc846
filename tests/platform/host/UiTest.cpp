/*
 * Builds windows, menus, dialogs and attribute editors with MEL and then acts as the user would,
 * through functions such as `press`, `enterText` and `choose`. What happened is read back from MEL
 * queries, from the control tree, and from the text that callbacks print, which `takePrinted`
 * hands over and clears. Each test starts with the nodes a and b and with the layout `top` of
 * window w as the current parent, so new controls land there unless a script moves the parent.
 * Script jobs wait for `pumpIdle`, so the place of that call decides what a test sees.
 */
#include "support/HostFixture.h"

#include <control/Ui.h>

#include <gmock/gmock.h>

namespace {

using namespace host::control;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Ui : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        mel("createNode transform -n a; createNode transform -n b; window w; columnLayout top;");
    }

    /// "type:label or plug" of each control below `top` that has one of them.
    static Strings outline(const std::string& top)
    {
        Strings lines;
        for (const ControlInfo& info : listControls(top)) {
            // A plug wins over a label where a control has both. Controls with neither are left
            // out, which keeps plain layouts from cluttering the expected lists.
            if (!info.label.empty() || !info.attribute.empty())
                lines.push_back(info.type + ":" + (info.attribute.empty() ? info.label : info.attribute));
        }
        return lines;
    }
};

TEST_F(Ui, BuildsOneTreeAndFindsTheNearestOfEqualNames)
{
    // `setParent ..` goes back to `top`, so the two frames are siblings and each can hold a
    // control named t. The second frame stays the current parent, which is why a bare "t" finds
    // "second".
    mel(R"(frameLayout one; text -l "first" t; setParent ..; frameLayout -vis 0 two; text -l "second" t;)");
    EXPECT_EQ(melString("setParent -q"), "w|top|two");
    EXPECT_EQ(melString("text -q -l t"), "second");
    EXPECT_EQ(melString("text -q -l one|t"), "first");
    EXPECT_EQ(melInt("button -exists t"), 0);
    mel("showWindow w");
    EXPECT_TRUE(controlInfo("one|t").shown);
    // This t was not hidden itself: it is not shown because its frame is.
    EXPECT_FALSE(controlInfo("two|t").shown);

    mel("deleteUI two");
    EXPECT_THAT(melStrings("layout -q -childArray top"), ElementsAre("one"));
    // The deleted frame was the current parent, so the parent falls back to `top`, and a button
    // without a name gets a numbered one.
    EXPECT_EQ(melString("button"), "w|top|button1");
}

TEST_F(Ui, RefusesWhatMayaRefuses)
{
    // The rows share one interface, so their order matters: the text "same" of the third row is
    // what the formLayout row finds outside its form. The menu has one item and items count from
    // 1, so selecting 2 is out of range.
    const std::pair<const char*, const char*> cases[] = {
        {"button -colour 1", "Invalid flag: -colour"},
        {"button -e -l x missing", "not found"},
        {"text same; button same", "not unique"},
        {"attrControlGrp -a a.missing bad", "a.missing"},
        {"setUITemplate -pst missing", "not found"},
        {"formLayout f; formLayout -e -af same top 0 f", "not a child"},
        {"optionMenu m; menuItem; optionMenu -e -sl 2 m", "Item not found"},
        {"rowLayout -nc 1; text; text", "Too many children"},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT(melError(script), HasSubstr(message)) << script;
    // A control whose attribute is refused must not be left behind half made.
    EXPECT_EQ(melInt("control -exists bad"), 0);

    // After this restart the window command still runs without an error but makes no window, so
    // the query gives 0.
    restartHost(true);
    EXPECT_EQ(melInt("window w; window -exists w"), 0);
}

TEST_F(Ui, KeepsMenusListsAndTemplateDefaults)
{
    // -subMenu makes "A" the parent of the items that follow, until `setParent -menu ..` returns
    // to m; "A1" is therefore no choice of m itself. The list gets item 3 selected before item 1
    // and reports them in list order. Only t1 is made while the template is pushed, so t2 has no
    // width of 99.
    mel(R"(menu -p $gMainWindow m; menuItem -l "A" -subMenu true; menuItem -l "A1"; setParent -menu ..; menuItem -l "B";
        textScrollList -ams 1 -a "x" -a "y" -a "z" list; textScrollList -e -sii 3 -si "x" list;
        uiTemplate wide; text -defineTemplate wide -w 99; setUITemplate -pst wide; text t1; setUITemplate -ppt; text t2;)");
    EXPECT_THAT(choices("m"), ElementsAre("A", "B"));
    EXPECT_THAT(melNumbers("textScrollList -q -sii list"), ElementsAre(1, 3));
    EXPECT_THAT(melNumbers("$w = {`text -q -w t1`, `text -q -w t2`}"), ElementsAre(99, 0));
}

TEST_F(Ui, UserEditsReachAttributesAndCommands)
{
    // In a change command "#1" stands for the new value. The slider's command reads the attribute
    // instead, so it prints 2.5 only if the attribute is set before the command runs.
    mel(R"(addAttr -ln note -dt "string" a; attrControlGrp -a a.tx -cc "print `getAttr a.tx`" slider;
        checkBoxGrp -ncb 1 -cc "print \" box #1\"" box;
        textField -cc "print \" #1\"" field; connectControl -fileName field a.note;
        optionMenuGrp menu; menuItem -l "Five" -data 5; menuItem -l "Two" -data 2; connectControl menu a.rotateOrder;
        radioButtonGrp -nrb 2 -la2 "p" "q" -on2 "print \" q\"" radio;
        button -c "deleteUI suicide" suicide; button -en 0 -c "print 1" disabled;)");
    enterNumber("slider", 2.5);
    enterNumber("box", 1);
    // The quotes must be escaped when the text is put in place of "#1", or the command would no
    // longer parse.
    enterText("field", "say \"hi\"");
    choose("radio", "q");
    EXPECT_EQ(takePrinted(), "2.5 box 1 say \"hi\" q");
    EXPECT_EQ(melString("getAttr a.note"), "say \"hi\"");

    // The items' -data values, not their positions, are what reaches the attribute. It works the
    // other way too: setting 5 selects "Five", the first item.
    choose("menu", "Two");
    EXPECT_EQ(melInt("getAttr a.rotateOrder"), 2);
    EXPECT_EQ(melString("setAttr a.rotateOrder 5; optionMenuGrp -q -v menu"), "Five");

    // The button deletes itself from within its own command, so the first press must survive that
    // and the second finds no control.
    press("suicide");
    EXPECT_THROW(press("suicide"), std::runtime_error);
    EXPECT_THROW(press("disabled"), std::runtime_error);
}

TEST_F(Ui, ScriptJobsRunOnceOnIdleAndDieWithTheirOwners)
{
    // -rp replaces the earlier job of the same parent and event, so "old" is never printed.
    mel(R"(text t; scriptJob -p t -ac a.tx "print old"; scriptJob -p t -rp -ac a.tx "print x";
        scriptJob -uiDeleted t "print gone"; scriptJob -ac b.ty "print b"; setAttr a.ty 1;)");
    pumpIdle();
    // Two changes before one idle, the second made through the parent plug a.t, still run the job
    // once.
    mel("setAttr a.tx 1; setAttr a.t 2 2 2");
    EXPECT_EQ(takePrinted(), "");
    pumpIdle();
    EXPECT_EQ(takePrinted(), "x");

    mel("connectAttr b.tx a.tx");
    pumpIdle();
    mel("disconnectAttr b.tx a.tx; deleteUI t; delete b");
    pumpIdle();
    // The "x" comes from the connection, which changed a.tx from 2 to 0. The disconnection adds no
    // other, as the job's owner is gone before the next idle. Deleting b ends the job on b.ty, so
    // no jobs remain.
    EXPECT_EQ(takePrinted(), "xgone");
    EXPECT_THAT(melStrings("scriptJob -listJobs"), IsEmpty());
}

TEST_F(Ui, AttributeEditorBuildsATemplateOnceAndReusesIt)
{
    // The arguments written in "rowNew 7" come first, followed by the names completed with the
    // node, "a.Icon" and "a.tx". Showing b next calls only rowReplace, which points the existing
    // row at the new plug.
    mel(R"(proc rowNew(int $n, string $icon, string $plug) { print ("new " + $n + $icon + " "); attrFieldSliderGrp -at $plug row; }
        proc rowReplace(string $icon, string $plug) { print "replace "; attrFieldSliderGrp -e -at $plug row; }
        proc hook(string $node) { editorTemplate -addControl "ty"; }
        callbacks -addCallback hook -hook AETemplateCustomContent -owner test;
        proc AEtransformTemplate(string $node) {
            editorTemplate -beginLayout "Main" -collapse 0;
            editorTemplate -callCustom "rowNew 7" "rowReplace" "Icon" "tx";
            editorTemplate -endLayout;
            AEdependNodeTemplate $node;
        }
        showEditor a; showEditor b;)");
    EXPECT_EQ(takePrinted(), "new 7a.Icon replace ");
    EXPECT_THAT(outline("AErootLayout"),
                ElementsAre("frameLayout:Main", "attrFieldSliderGrp:b.tx", "frameLayout:Node Behavior",
                            "attrControlGrp:b.caching", "attrControlGrp:b.nodeState", "attrControlGrp:b.ty"));

    mel("refreshEditorTemplates");
    EXPECT_EQ(takePrinted(), "new 7b.Icon ");
    // The hook is redefined to add an attribute that does not exist. The rebuild then fails and
    // leaves the editor empty rather than partly built.
    EXPECT_THAT(
        melError(R"(proc hook(string $node) { editorTemplate -addControl "missing"; } refreshEditorTemplates;)"),
        HasSubstr("missing"));
    EXPECT_THAT(outline("AErootLayout"), IsEmpty());
}

TEST_F(Ui, AttributeEditorListsExtraAttributesAndEditsArrays)
{
    // The suppression comes after addExtraControls and still keeps the attribute out of the list.
    mel(R"(addAttr -ln list -at double -multi a; addAttr -ln unwanted -at double a;
        proc AEtransformTemplate(string $node) { editorTemplate -addExtraControls; editorTemplate -suppress unwanted; }
        showEditor a;)");
    // The inner lookup finds the array's frame, and the outer one searches for the button only
    // below it.
    press(controlLabelled("Add New Item", controlLabelled("List").path).path);
    EXPECT_THAT(outline("AErootLayout"), testing::Contains("attrControlGrp:a.list[0]"));
    EXPECT_THAT(outline("AErootLayout"), testing::Not(testing::Contains("attrControlGrp:a.unwanted")));
    // The last control below the frame is the one that removes the item just added, which brings
    // the size back to 0.
    press(listControls(controlLabelled("List").path).back().path);
    EXPECT_EQ(melInt("getAttr -size a.list"), 0);
}

TEST_F(Ui, DialogsTakeQueuedAnswers)
{
    // Answers are used in the order queued: the path goes to the file dialog, and "No" presses the
    // button of that label. The later fileDialog2 finds no answer left and returns nothing, as if
    // cancelled.
    answerDialog("/a.png");
    answerDialog("No");
    EXPECT_THAT(melStrings("fileDialog2 -fm 1 -ff \"*.png\""), ElementsAre("/a.png"));
    EXPECT_EQ(melString(R"(proc ask() { button -l "No" -c "layoutDialog -dismiss \"n\""; } layoutDialog -ui ask)"),
              "n");
    EXPECT_THAT(melStrings("fileDialog2"), IsEmpty());
    // The recorded dialog gives its flags by their long names, though the script used -ff.
    EXPECT_EQ(takeDialogs().at(0).flag("fileFilter"), "*.png");
}

TEST_F(Ui, RenderSettingsShowTheCurrentRenderersTabs)
{
    mel(R"(renderer -rendererUIName "Test" test;
        renderer -e -addGlobalsTab "Common" createMayaSoftwareCommonGlobalsTab "print updated" test;
        setAttr -type "string" defaultRenderGlobals.currentRenderer test;
        unifiedRenderGlobalsWindow; unifiedRenderGlobalsWindow;)");
    // Opening the window a second time does not run the tab's update again.
    EXPECT_EQ(takePrinted(), "updated");
    choose("imageMenuMayaSW", "exr");
    EXPECT_EQ(melInt("getAttr defaultRenderGlobals.imageFormat"), 40);
    EXPECT_EQ(melInt("renderer -unregisterRenderer test; renderer -exists test"), 0);
}

TEST_F(Ui, CreateRenderNodeListsWhatTheHookAdds)
{
    mel(R"(proc fill(string $lister, string $post, string $filter) {
            addToRenderNodeTreeLister($lister, $post, "Test", "shader/surface", "-asShader", "surfaceShader");
        }
        callbacks -ac fill -h buildRenderNodeTreeListerContent -o test;
        createRenderNode -all "print \"%type\"" "";)");
    // In the flags of addItem, the first value is the item's path in the tree and the third the
    // command that it runs. That command has "%type" filled in, so what it prints must be the path
    // without "Test/".
    const Strings items = controlInfo(melString("$gCreateRenderNodeWindowTreeLister")).flags.at("addItem");
    mel(items.at(2));
    EXPECT_EQ("Test/" + takePrinted(), items.at(0));
}

} // namespace
