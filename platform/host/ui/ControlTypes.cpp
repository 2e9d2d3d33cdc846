// To add a UI command or a flag, add it to the table: its values are then stored and can be queried.
#include "ui/ControlTypes.h"

#include "mel/FlagTable.h"

#include <algorithm>

namespace host::ui {
namespace {

using enum Role;

// Every row of the table starts with these flags. Fragments are joined as text, so each ends with
// a space to keep its last flag apart from the next one. `run` handles exists and defineTemplate
// before any control is made or edited, and `create` reads useTemplate.
const std::string kElement = "exists/ex defineTemplate/dt:s useTemplate/ut:s docTag/dtg:s ";
// Constants in a file are initialised from top to bottom, so a fragment must stand below those it
// is built from. isShown goes by visible and manage, isEnabled by enable; fullPathName and
// isObscured are worked out by queryFlag.
const std::string kControl =
    kElement + "parent/p:s enable/en:b visible/vis:b manage/m:b width/w:i height/h:i annotation/ann:s "
               "backgroundColor/bgc:fff enableBackground/ebg:b noBackground/nbg:b preventOverride/po:b "
               "fullPathName/fpn isObscured/io visibleChangeCommand/vcc:s dragCallback/dgc:s dropCallback/dpc:s ";
// The two added flags take no values and are answered from the current children, with menus left
// out.
const std::string kLayout = kControl + "childArray/ca numberOfChildren/nch ";
const std::string kColumns = "columnWidth/cw:ii* columnAttach/cat:isi* columnAlign/cal:is* rowAttach/rat:isi* ";
const std::string kRow = kColumns + "adjustableColumn/adj:i adjustableColumn#/ad#:i columnWidth@/cw@:i "
                                    "columnAttach@/ct@:s columnOffset@/co@:i columnAlign@/cl@:s ";
const std::string kLabel = "label/l:s ";
// A group is a control, a row of columns and a label in one. This fits handles(), where `layout`
// also accepts controls whose type name ends with Grp.
const std::string kGroup = kControl + kRow + kLabel;
const std::string kChange = "changeCommand/cc:s ";
const std::string kOnOff = kChange + "onCommand/onc:s offCommand/ofc:s editable/ed:b ";
// Common to check box and radio button groups. act splits a labelArray flag into label1, label2
// and so on, which is where choiceLabels looks for a radio group's labels, so the two spellings
// must stay in step.
const std::string kChoices = kGroup + kOnOff +
                             "vertical/vr label#/l#:s labelArray@/la@:s enable#/en#:b changeCommand#/cc#:s "
                             "onCommand#/on#:s offCommand#/of#:s ";
const std::string kIcon = kLabel + "image/i:s image1/i1:s style/st:s imageOverlayLabel/iol:s align/al:s font/fn:s "
                                   "marginWidth/mw:i marginHeight/mh:i ";
// fileName is another way to reach text: act stores its values there, and its query looks up the
// text flag in the same syntax. A type that has fileName must therefore have text too.
const std::string kText = kChange + "text/tx:s fileName/fi:s editable/ed:b font/fn:s placeholderText/pht:s "
                                    "textChangedCommand/tcc:s ";
const std::string kButtons = "buttonLabel/bl:s buttonCommand/bc:s symbolButtonDisplay/sbd:b "
                             "symbolButtonCommand/sbc:s image/i:s ";
const std::string kItems = "itemArray/ia numberOfItems/ni deleteAllItems/dai ";
// select is the item's number from 1 and value its label. Setting either stores the number under
// select, and both are read back through selection(), so they agree.
const std::string kOptions = kChange + kItems + "select/sl:i value/v:s itemListLong/ill itemListShort/ils ";
// Built on kElement, not kControl, so a panel has no size, visibility or enable flags, and parent
// must be listed again. unParent makes the panel a root of the tree.
const std::string kPanel = kElement + kLabel + "parent/p:s unParent/up control/ctl menuBarVisible/mbv:b ";
// setFlag binds field 1 to the plug named by a flag with this long name. The short name plays no
// part there, so attrControlGrp can have a different one.
const std::string kAttribute = "attribute/at:s ";
// `tabLayout` also edits and queries a shelfTabLayout, so both rows must take the same flags.
const std::string kTabs = kLayout + kChange +
                          "tabLabel/tl:ss* tabLabelIndex/tli:is* selectTab/st:s selectTabIndex/sti:i "
                          "tabsVisible/tv:b scrollable/scr:b childResizable/cr:b innerMarginWidth/imw:i "
                          "innerMarginHeight/imh:i selectCommand/sc:s preSelectCommand/psc:s ";

/// The flags of a field or slider for numbers of type `n`.
std::string numbers(const std::string& n)
{
    // numbers("i") gives integer value, minValue, maxValue and step flags; numbers("f") gives the
    // same as floats and adds precision. Both endings keep the closing space.
    return kChange + "dragCommand/dc:s value/v:" + n + " minValue/min:" + n + " maxValue/max:" + n + " step/s:" + n +
           (n == "f" ? " precision/pre:i " : " ");
}

std::string sliderGroup(const std::string& n)
{
    // minValue and maxValue come from numbers(), while the field's own limits and steps are
    // separate flags of the same type. sliderGroup("i") thus has no precision flag.
    return kGroup + numbers(n) + "field/f:b extraLabel/el:s fieldMinValue/fmn:" + n + " fieldMaxValue/fmx:" + n +
           " fieldStep/fs:" + n + " sliderStep/ss:" + n + " ";
}

std::string fieldGroup(const std::string& n)
{
    // The fields are numbered, so value# takes the place of the single value flag of numbers().
    // Here precision is accepted for integers as well.
    return kGroup + kChange + "numberOfFields/nf:i extraLabel/el:s precision/pre:i enable#/en#:b value#/v#:" + n + " ";
}

struct Row {
    // Also the name of the command, the key of the type's template defaults and the stem of
    // made-up names such as button1.
    const char* name;
    Role role;
    std::string flags;
    // The flag through which a bound plug is read. A final # stands for the field's number, so
    // field 2 of a checkBoxGrp is value2. If this is empty, queries do not reach the plug by a
    // value flag.
    const char* valueFlag = "";
};

// Some rows are known by name elsewhere: parentFor, addEditor, setFlag and ControlTree::create
// compare names such as popupMenu, modelPanel, gradientControl and rowLayout. Renaming one of
// these changes that behaviour without a compile error.
std::vector<Row> table()
{
    // window and workspaceControl take no parent flag, as parentFor makes every Window a root. In
    // radioButtonGrp a single plug feeds select, and data1 to data4 give the number of each
    // button: with two buttons and data2 at 7, a plug value of 7 selects button 2.
    return {
        {"window", Window,
         kElement + "title/t:s iconName/in:s visible/vis:b width/w:i height/h:i widthHeight/wh:ii "
                    "topLeftCorner/tlc:ii menuBar/mb:b retain/ret sizeable/s:b resizeToFitChildren/rtf:b "
                    "minimizeButton/mnb:b maximizeButton/mxb:b toolbox/tlb:b closeCommand/cc:s menuArray/ma"},
        {"workspaceControl", Window,
         kElement + kLabel +
             "visible/vis:b duplicatable/dup:b retain/rt:b loadImmediately/li:b floating/fl:b initialWidth/iw:i "
             "initialHeight/ih:i checksPlugins/cp:b uiScript/ui:s restore/rs close/cl deleteLater/dl:b "
             "closeCommand/cc:s requiredPlugin/rp:s*"},

        {"layout", Layout, kLayout},
        {"columnLayout", Layout,
         kLayout + "adjustableColumn/adj:b columnAlign/cal:s columnAttach/cat:si columnOffset/co:si "
                   "columnWidth/cw:i rowSpacing/rs:i"},
        {"rowLayout", Layout, kLayout + kRow + "numberOfColumns/nc:i"},
        {"rowColumnLayout", Layout,
         kLayout + kColumns +
             "numberOfColumns/nc:i numberOfRows/nr:i columnOffset/co:isi* columnSpacing/cs:ii* rowSpacing/rs:ii* "
             "rowHeight/rh:ii* rowOffset/ro:isi* rowAlign/ral:is*"},
        {"formLayout", Layout,
         kLayout + "numberOfDivisions/nd:i attachForm/af:ssi* attachControl/ac:ssis* attachPosition/ap:ssii* "
                   "attachNone/an:ss* attachOppositeForm/aof:ssi* attachOppositeControl/aoc:ssis*"},
        {"frameLayout", Layout,
         kLayout + kLabel +
             "labelVisible/lv:b labelAlign/la:s labelIndent/li:i collapsable/cll:b collapse/cl:b borderVisible/bv:b "
             "borderStyle/bs:s marginWidth/mw:i marginHeight/mh:i font/fn:s expandCommand/ec:s collapseCommand/cc:s "
             "preExpandCommand/pec:s preCollapseCommand/pcc:s"},
        {"scrollLayout", Layout,
         kLayout + "horizontalScrollBarThickness/hst:i verticalScrollBarThickness/vst:i childResizable/cr:b "
                   "minChildWidth/mcw:i"},
        {"paneLayout", Layout, kLayout + "configuration/cn:s paneSize/ps:iii*"},
        {"tabLayout", Layout, kTabs},
        {"shelfTabLayout", Layout, kTabs},
        {"shelfLayout", Layout, kLayout + "style/st:s cellWidthHeight/cwh:ii"},

        {"control", Control, kControl},
        {"text", Control, kControl + kLabel + "align/al:s font/fn:s wordWrap/ww:b recomputeSize/rs:b"},
        {"separator", Control, kControl + "style/st:s horizontal/hr:b"},
        {"image", Control, kControl + "image/i:s"},
        {"picture", Control, kControl + "image/i:s tile/tl:b"},
        {"iconTextStaticLabel", Control, kControl + kIcon},
        {"button", Control, kControl + kLabel + "command/c:s align/al:s recomputeSize/rs:b"},
        {"symbolButton", Control, kControl + "image/i:s command/c:s enableKeyboardFocus/ekf:b statusBarMessage/sbm:s"},
        {"iconTextButton", Control, kControl + kIcon + "command/c:s doubleClickCommand/dcc:s sourceType/stp:s"},
        {"shelfButton", Control,
         kControl + kIcon + "command/c:s doubleClickCommand/dcc:s sourceType/stp:s menuItem/mi:ss*"},
        {"checkBox", Control, kControl + kLabel + kOnOff + "value/v:b align/al:s", "value"},
        {"checkBoxGrp", Control, kChoices + "numberOfCheckBoxes/ncb:i value#/v#:b valueArray@/va@:b", "value#"},
        {"radioButtonGrp", Control,
         kChoices + "numberOfRadioButtons/nrb:i select/sl:i data#/da#:i shareCollection/scl:s", "select"},
        {"textField", Control, kControl + kText + "enterCommand/ec:s", "text"},
        {"textFieldGrp", Control, kGroup + kText, "text"},
        {"textFieldButtonGrp", Control, kGroup + kText + "buttonLabel/bl:s buttonCommand/bc:s", "text"},
        {"intField", Control, kControl + numbers("i") + "editable/ed:b", "value"},
        {"floatField", Control, kControl + numbers("f") + "editable/ed:b", "value"},
        {"intFieldGrp", Control, fieldGroup("i"), "value#"},
        {"floatFieldGrp", Control, fieldGroup("f"), "value#"},
        {"intSliderGrp", Control, sliderGroup("i"), "value"},
        {"floatSliderGrp", Control, sliderGroup("f"), "value"},
        {"floatSliderButtonGrp", Control, sliderGroup("f") + kButtons, "value"},
        {"colorSliderGrp", Control, kGroup + kChange + "rgbValue/rgb:fff dragCommand/dc:s", "rgbValue"},
        {"colorSliderButtonGrp", Control, kGroup + kChange + kButtons + "rgbValue/rgb:fff dragCommand/dc:s",
         "rgbValue"},
        {"textScrollList", Control,
         kControl + "append/a:a* removeAll/ra allItems/ai numberOfItems/ni numberOfRows/nr:i deselectAll/da "
                    "allowMultiSelection/ams:b selectItem/si:s* selectIndexedItem/sii:i* numberOfSelectedItems/nsi "
                    "selectCommand/sc:s doubleClickCommand/dcc:s deleteKeyCommand/dkc:s"},
        {"progressBar", Control,
         kControl + "progress/pr:i minValue/min:i maxValue/max:i status/st:s beginProgress/bp endProgress/ep "
                    "isInterruptable/ii:b isCancelled/ic"},
        {"nodeTreeLister", Control, kControl + "addItem/add:sss* selectPath/sp:s clearContents/clr"},
        {"swatchDisplayPort", Control,
         kControl + "shadingNode/sn:s widthHeight/wh:ii renderSize/rs:i renderPriority/rp:i pressCommand/pc:s"},

        {"attrControlGrp", Control,
         kElement + kLabel + kChange +
             "attribute/a:s enable/en:b annotation/ann:s hideMapButton/hmb:b preventOverride/po:b"},
        {"attrFieldSliderGrp", Control,
         kGroup + kAttribute + kChange +
             "precision/pre:i minValue/min:f maxValue/max:f fieldMinValue/fmn:f fieldMaxValue/fmx:f step/s:f "
             "sliderMinValue/smn:f sliderMaxValue/smx:f sliderStep/ss:f fieldStep/fs:f hideMapButton/hmb:b"},
        {"attrFieldGrp", Control,
         kGroup + kAttribute + kChange + "numberOfFields/nf:i precision/pre:i hideMapButton/hmb:b"},
        {"attrColorSliderGrp", Control, kGroup + kAttribute + "showButton/sb:b rgbValue/rgb:fff", "rgbValue"},
        {"attrEnumOptionMenuGrp", Control, kGroup + kAttribute + "enumeratedItem/ei:is*"},
        {"attrNavigationControlGrp", Control,
         kGroup + kAttribute +
             "createNew/cn:s connectToExisting/cte:s connectAttrToDropped/cad:s connectNodeToDropped/cnd:s "
             "defaultTraversal/dtv:s delete/d:s disconnect/dis:s relatedNodes/ren:s"},
        {"gradientControl", Control,
         kControl + kAttribute +
             "selectedColorControl/scc:s selectedPositionControl/spc:s selectedInterpControl/sic:s "
             "staticNumberOfControls/snc:b staticPositions/sp:b adaptiveScaling/as:b? refreshOnRelease/ror:i? "
             "upperLimitControl/ulc:s"},

        {"optionMenu", OptionMenu, kControl + kLabel + kOptions, "select"},
        {"optionMenuGrp", OptionMenu, kGroup + kOptions + "extraLabel/el:s", "select"},
        {"menu", Menu,
         kElement + kLabel + kItems +
             "parent/p:s enable/en:b visible/vis:b tearOff/to:b allowOptionBoxes/aob:b postMenuCommand/pmc:s"},
        {"popupMenu", Menu, kElement + kItems + "parent/p:s button/b:i postMenuCommand/pmc:s"},
        {"menuItem", MenuItem,
         kElement + kLabel +
             "parent/p:s command/c:s annotation/ann:s enable/en:b data/da:i subMenu/sm:b tearOff/to:b divider/d:b "
             "image/i:s checkBox/cb:b optionBox/ob:b sourceType/stp:s"},

        {"scriptedPanel", Panel, kPanel + "type/typ:s"},
        {"modelPanel", Panel, kPanel + "modelEditor/me camera/cam:s"},
        {"modelEditor", Editor,
         kElement + "camera/cam:s rendererName/rnm:s rendererOverrideName/rom:s ignorePanZoom/ipz:b activeView/av"},
        {"renderWindowEditor", Editor,
         kElement + "marquee/mq:ffff caption/cap:s pcaption/pca:s currentCamera/crc:s writeImage/wi:s"},
    };
}

} // namespace

// Controls and the registered commands point into this vector, and handles() compares addresses,
// so it must not grow or be rebuilt after the first call.
const std::vector<ControlType>& controlTypes()
{
    constexpr int mostColumns = 6;
    // Built on the first call and then reused. That call must come after the constants above have
    // been initialised, as table() reads them.
    static const std::vector<ControlType> types = [] {
        std::vector<ControlType> result;
        for (const Row& row : table())
            result.push_back(
                {row.name, row.role, row.valueFlag, {mel::flagTable(row.flags, mostColumns), true, true, 0, 1}});
        return result;
    }();
    return types;
}

const ControlType& controlType(const std::string& name)
{
    // For an unknown name the search gives end(), the index equals the size and at() throws
    // std::out_of_range, not Error. Names passed here must therefore be in the table.
    return controlTypes().at(std::ranges::find(controlTypes(), name, &ControlType::name) - controlTypes().begin());
}

} // namespace host::ui
