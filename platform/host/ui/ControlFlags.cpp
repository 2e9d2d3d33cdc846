/*
 * Turns the flags of a UI command into the state of a control, and that state back into answers.
 * setFlag first offers a flag to act, which handles those that do more than store a value; the
 * rest are checked and kept under their long names. queryFlag tries the computed answers of
 * kQueries, then a bound plug, then the stored values and last a default chosen by the flag's name
 * and types. choiceData and choiceLabels give option menus and radio groups a common numbering
 * from 1.
 */
#include "ui/ControlFlags.h"

#include "graph/Graph.h"
#include "graph/Host.h"
#include "mel/Interpreter.h"
#include "mel/Operators.h"
#include "ui/RenderView.h"

#include <control/RenderView.h>

#include <algorithm>

namespace host::ui {
namespace {

using mel::StringArray;

/// Counted from 1; 0 if it is not there.
template <class T>
int positionOf(const std::vector<T>& list, const T& item)
{
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

Values stored(const Control& control, const std::string& flag)
{
    return control.has(flag) ? control.flags.at(flag) : Values();
}

StringArray rows(const Control& list)
{
    return mel::makeArray(stored(list, "append")).toStrings();
}

template <class Controls>
StringArray namesOf(const Controls& controls, bool fullPaths = false)
{
    StringArray names;
    for (const auto& control : controls)
        names.push_back(fullPaths ? control->path() : control->name);
    return names;
}

StringArray childNames(const Control& control, bool menus)
{
    auto children = control.children;
    std::erase_if(children, [&](const auto& child) { return (child->type->role == Role::Menu) != menus; });
    return namesOf(children);
}

// Reads the plug through getAttr on each query, so the answer follows the graph and not a stored
// value. The field must be bound, or at() throws.
mel::Value plugValue(const Control& control, int field)
{
    return instance().interpreter().call("getAttr", {control.plugs.at(field)});
}

// Counted from 1, with 0 for none. For a bound control the plug's value is looked up in the data:
// with data 0, 2, 5 the value 5 gives 3, and the value 3 gives 0.
int selection(const Control& control)
{
    const std::vector<int> data = choiceData(control);
    if (control.plugs.contains(1))
        return positionOf(data, plugValue(control, 1).toInt());
    const int selected = control.get("select").toInt();
    const int count = static_cast<int>(data.size());
    if (selected >= 1 && selected <= count)
        return selected;
    return control.type->role == Role::OptionMenu && count > 0; // a menu always shows an item
}

void selectRow(Control& list, int row)
{
    if (row < 1 || row > static_cast<int>(rows(list).size()))
        throw Error("Item not found in " + list.name + ".");
    Values& selected = list.flags["selectIndexedItem"];
    if (!list.get("allowMultiSelection").toBool())
        selected.clear();
    // Rows are unique and sorted: choosing 3, then 1, then 3 again with multiple selection allowed
    // leaves 1 and 3.
    if (positionOf(selected, mel::Value(row)) == 0)
        selected.push_back(row);
    std::ranges::sort(selected, {}, &mel::Value::toInt);
}

void selectItem(Control& menu, int item)
{
    if (item < 1 || item > static_cast<int>(menu.menuItems().size()))
        throw Error("Item not found in " + menu.name + ".");
    menu.flags["select"] = {item};
}

// The first value of an attach flag names the child, which must sit directly in the form; a deeper
// descendant is refused.
void checkAttachment(const Control& form, const Values& values)
{
    if (!tree().find(values[0].toString(), [&](const Control& child) { return child.parent == &form; }))
        throw Error("Object '" + values[0].toString() + "' is not a child of " + form.name + ".");
}

/// True if the flag does something other than being stored.
bool act(Control& control, const std::string& flag, const Values& values)
{
    const bool isOptionMenu = control.type->role == Role::OptionMenu;
    if (flag == "deleteAllItems") {
        for (Control* item : control.menuItems())
            tree().remove(*item);
    } else if (isOptionMenu && (flag == "select" || flag == "value")) {
        // Both flags end as a number under select. An unknown label becomes 0, which selectItem
        // refuses.
        selectItem(control,
                   flag == "select" ? values[0].toInt() : positionOf(choiceLabels(control), values[0].toString()));
    } else if (flag == "append") {
        std::ranges::copy(values[0].toStrings(), std::back_inserter(control.flags[flag]));
    } else if (flag == "selectItem" || flag == "selectIndexedItem") {
        selectRow(control, flag == "selectItem" ? positionOf(rows(control), values[0].toString()) : values[0].toInt());
    } else if (flag == "removeAll" || flag == "deselectAll") {
        // The selection consists of row numbers, so it has to go when the rows do.
        control.flags.erase("selectIndexedItem");
        if (flag == "removeAll")
            control.flags.erase("append");
    } else if (flag == "clearContents") {
        control.flags.erase("addItem");
    } else if (flag == "fileName") {
        control.flags["text"] = values;
    } else if (flag == "restore") {
        control.flags["visible"] = {true};
    } else if (flag == "close") {
        control.flags["visible"] = {false};
        // retain is read at this moment and counts as true if it is not set, so the control is
        // removed only if retain was set to false before. After that the caller's reference may
        // dangle.
        if (!control.get("retain", true).toBool())
            tree().remove(control);
    } else if (const std::size_t array = flag.find("Array"); array != std::string::npos) {
        // For labelArray3 with the values a, b, c this sets label1 to a, label2 to b and label3 to
        // c.
        for (std::size_t i = 0; i < values.size(); ++i)
            control.flags[flag.substr(0, array) + std::to_string(i + 1)] = {values[i]};
    } else {
        return false;
    }
    return true;
}

/// A gradient widget starts with its first stop selected, and shows that in the controls that it was given.
void showFirstStop(const Control& widget)
{
    const Plug stops = graph().findPlug(widget.text("attribute"));
    if (!stops || stops.elements().empty())
        return;
    const Plug stop = stops.element(stops.elements().front());
    // Child 0 of the stop goes to the position control and child 1 to the color control, each by
    // setting that control's own attribute flag.
    for (const auto& [flag, child] : {std::pair("selectedPositionControl", 0), std::pair("selectedColorControl", 1)}) {
        if (!widget.has(flag))
            continue;
        Control& control = tree().get(widget.text(flag));
        setFlag(control, *control.type->syntax.find("attribute"), {stop.child(child).name()});
    }
}

StringArray selectedRows(const Control& list)
{
    StringArray selected;
    for (const mel::Value& row : stored(list, "selectIndexedItem"))
        selected.push_back(rows(list).at(row.toInt() - 1));
    return selected;
}

template <class List>
int count(const List& list)
{
    return static_cast<int>(list.size());
}

using Query = mel::Value (*)(const Control&);
using C = const Control&;
using V = mel::Value;

// Answers worked out at the time of the query. queryFlag looks here first, so an entry wins over
// values stored under the same flag; select, for one, must pass through the range check of
// selection().
const std::unordered_map<std::string, Query> kQueries = {
    {"fullPathName", [](C control) -> V { return control.path(); }},
    {"control", [](C control) -> V { return control.parent ? control.path() : ""; }},
    {"parent", [](C control) -> V { return control.parent ? control.parent->path() : ""; }},
    {"isObscured", [](C control) -> V { return !control.isShown(); }},
    {"childArray", [](C control) -> V { return childNames(control, false); }},
    {"numberOfChildren", [](C control) -> V { return count(childNames(control, false)); }},
    {"menuArray", [](C control) -> V { return childNames(control, true); }},
    {"itemArray", [](C control) -> V { return namesOf(control.menuItems()); }},
    {"itemListShort", [](C control) -> V { return namesOf(control.menuItems()); }},
    {"itemListLong", [](C control) -> V { return namesOf(control.menuItems(), true); }},
    {"numberOfItems", [](C control) -> V { return count(control.menuItems()) + count(rows(control)); }},
    {"select", [](C control) -> V { return selection(control); }},
    {"allItems", [](C control) -> V { return rows(control); }},
    {"selectItem", [](C control) -> V { return selectedRows(control); }},
    {"selectIndexedItem", [](C control) -> V { return mel::makeArray(stored(control, "selectIndexedItem")).toInts(); }},
    {"numberOfSelectedItems", [](C control) -> V { return count(selectedRows(control)); }},
    {"fileName", [](C control) { return queryFlag(control, *control.type->syntax.find("text")); }},
    {"modelEditor", [](C control) -> V { return control.name; }},
    {"marquee", [](C) -> V { return control::renderView().marquee.has_value(); }},
};

mel::Value defaultValue(const mel::Flag& flag)
{
    const std::string& name = flag.longName;
    if (name == "visible" || name == "manage" || name == "editable" || name.starts_with("enable"))
        return true;
    if (flag.types.size() > 1)
        return mel::FloatArray(flag.types.size());
    return flag.types == "s" ? mel::Value("") : flag.types == "f" ? mel::Value(0.0) : mel::Value(0);
}

} // namespace

void setFlag(Control& control, const mel::Flag& flag, const Values& values)
{
    const std::string& name = flag.longName;
    // The control may be gone once act returns true, so nothing may touch it after this.
    if (act(control, name, values))
        return;
    if (control.type->name == "renderWindowEditor")
        editRenderView(name, values);
    if (name == "attribute")
        bindPlug(control, 1, values[0].toString());
    if (name.starts_with("attach"))
        checkAttachment(control, values);

    Values& kept = control.flags[name];
    if (!(flag.use & mel::MultiUse))
        kept.clear();
    kept.insert(kept.end(), values.begin(), values.end());
    // A flag without values is stored as true, since an empty list would read as unset in get and
    // queryFlag.
    if (values.empty())
        kept = {true};
    // These flags may come in any order, so each of them triggers the update again.
    if (control.type->name == "gradientControl" && (name == "attribute" || name.starts_with("selected")))
        showFirstStop(control);
}

mel::Value queryFlag(const Control& control, const mel::Flag& flag)
{
    const std::string& name = flag.longName;
    if (const auto query = kQueries.find(name); query != kQueries.end())
        return query->second(control);
    if (name == "value" && control.type->role == Role::OptionMenu)
        return selection(control) == 0 ? "" : choiceLabels(control)[selection(control) - 1];
    // With the value flag "value#", a query of value2 reads the plug of field 2. Fields without a
    // plug fall through to the stored values.
    for (const auto& [field, plug] : control.plugs) {
        if (name == valueFlag(control, field))
            return plugValue(control, field);
    }
    const Values values = stored(control, name);
    if (values.empty())
        return defaultValue(flag);
    return values.size() == 1 ? values.front() : mel::makeArray(values);
}

void bindPlug(Control& control, int field, const std::string& plug)
{
    if (!graph().findPlug(plug))
        throw Error("No object matches name: " + plug);
    control.plugs[field] = plug;
}

// "value#" with field 3 gives "value3", while "select" stays as it is for any field.
std::string valueFlag(const Control& control, int field)
{
    const std::string& flag = control.type->valueFlag;
    return flag.ends_with('#') ? flag.substr(0, flag.size() - 1) + std::to_string(field) : flag;
}

std::vector<int> choiceData(const Control& control)
{
    std::vector<int> data;
    // An item without data counts as its position from 0: data 5 on the first of three items gives
    // 5, 1, 2.
    for (const Control* item : control.menuItems())
        data.push_back(item->get("data", count(data)).toInt());
    // At most four buttons count, and a missing number is again the position from 0. Three buttons
    // with data2 set to 7 give 0, 7, 2.
    for (int i = 0; i < std::min(control.get("numberOfRadioButtons").toInt(), 4); ++i)
        data.push_back(control.get("data" + std::to_string(i + 1), i).toInt());
    return data;
}

mel::StringArray choiceLabels(const Control& control)
{
    StringArray labels;
    for (const Control* item : control.menuItems())
        labels.push_back(item->text("label"));
    // Radio buttons are not child items, so their labels come from label1, label2 and so on, until
    // there is one for each entry of choiceData.
    while (labels.size() < choiceData(control).size())
        labels.push_back(control.text("label" + std::to_string(labels.size() + 1)));
    return labels;
}

} // namespace host::ui
