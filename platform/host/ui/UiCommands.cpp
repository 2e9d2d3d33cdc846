// The commands that act on any control, or on the tree as a whole.
#include "ui/UiCommands.h"

#include "graph/Error.h"
#include "graph/Host.h"
#include "mel/FlagTable.h"
#include "ui/ControlFlags.h"

#include <algorithm>

namespace host::ui {
namespace {

using mel::Arguments;

// Works on one of two separate defaults, the menu's with -menu. `current` is a reference into the
// tree, so assigning to it moves the default itself. The result is the path of the default after
// the move, or "NONE".
mel::Value setParent(const Arguments& arguments)
{
    const bool menu = arguments.has("menu");
    Control*& current = menu ? tree().defaultMenu : tree().defaultParent;
    const std::string target = arguments.objects().empty() ? "" : arguments.object();
    if (target == ".." || arguments.has("upLevel")) {
        // With -menu the step is taken only if the parent is a menu too, so going up from an
        // outermost menu changes nothing.
        if (current && current->parent && (!menu || current->parent->isMenu()))
            current = current->parent;
    } else if (target == "/" || arguments.has("topLevel")) {
        // Stops one level below the root: from window|column|row the default becomes
        // window|column, not the window.
        while (current && current->parent && current->parent->parent)
            current = current->parent;
    } else if (!target.empty() && !arguments.isQuery()) {
        Control& control = tree().get(target);
        if (menu && !control.isMenu())
            throw Error("setParent: Object '" + target + "' is not a menu.");
        current = &control;
    }
    return current ? current->path() : "NONE";
}

mel::Value deleteUI(const Arguments& arguments)
{
    for (const std::string& name : arguments.objectNames()) {
        // With -uiTemplate a name is tried as a template first. If erase finds none it gives 0,
        // and the name is looked up as a control after all.
        if (!arguments.has("uiTemplate") || tree().templates.erase(name) == 0)
            tree().remove(tree().get(name));
    }
    return {};
}

mel::Value showWindow(const Arguments& arguments)
{
    Control* window = arguments.objects().empty() ? tree().defaultParent : &tree().get(arguments.object());
    // The argument may be any control, because the climb ends at the root above it.
    while (window && window->parent)
        window = window->parent;
    if (!window)
        throw Error("showWindow: There is no window.");
    window->flags["visible"] = {true};
    return {};
}

mel::Value connectControl(const Arguments& arguments)
{
    Control& control = tree().get(arguments.object());
    // In a group, the label counts as the first child.
    const int field = std::max(arguments.integer("index", 1) - control.has("label"), 1);
    // Only a type whose value flag ends in '#' has numbered fields; others bind field 1 whatever
    // -index says. With -index 3, a labelled group binds field 2 and an unlabelled one field 3.
    bindPlug(control, control.type->valueFlag.ends_with('#') ? field : 1, arguments.object(1));
    return {};
}

mel::Value uiTemplate(const Arguments& arguments)
{
    if (arguments.has("exists"))
        return tree().templates.contains(arguments.object());
    // operator[] adds an empty template for a new name and leaves an existing one as it is.
    tree().templates[arguments.object()];
    return arguments.object();
}

mel::Value setUITemplate(const Arguments& arguments)
{
    std::vector<std::string>& stack = tree().templateStack;
    // Without a flag both steps run and replace the top of the stack: [a] becomes [b].
    // -pushTemplate skips this pop and gives [a, b], while -popTemplate skips the push and gives
    // [].
    if (!arguments.has("pushTemplate") && !arguments.isQuery() && !stack.empty())
        stack.pop_back();
    if (!arguments.has("popTemplate") && !arguments.isQuery()) {
        if (arguments.object() != "NONE" && !tree().templates.contains(arguments.object()))
            throw Error("setUITemplate: Template '" + arguments.object() + "' not found.");
        stack.push_back(arguments.object());
    }
    return stack.empty() ? "NONE" : stack.back();
}

mel::StringArray panels(const std::function<bool(const Control&)>& accepts)
{
    mel::StringArray names;
    for (const Control* control : tree().list()) {
        if (control->type->role == Role::Panel && accepts(*control))
            names.push_back(control->name);
    }
    return names;
}

mel::Value getPanel(const Arguments& arguments)
{
    // The first flag present in this order decides. -withFocus and -atPosition have no branch of
    // their own and reach the last line.
    if (arguments.has("typeOf"))
        return tree().get(arguments.string("typeOf")).type->name;
    if (arguments.has("scriptType"))
        return panels([&](const Control& panel) { return panel.text("type") == arguments.string("scriptType"); });
    if (arguments.has("type"))
        return panels([&](const Control& panel) { return panel.type->name == arguments.string("type"); });
    if (arguments.has("allPanels"))
        return panels([](const Control&) { return true; });

    // Panels have no place on a screen: the first visible one has the focus and lies under every point.
    const mel::Value visible = panels([](const Control& panel) { return panel.parent && panel.isShown(); });
    return arguments.has("visiblePanels") ? visible : visible.element(0);
}

// Kept as a service, so that the position outlasts a single command call.
struct PanelWalk {
    std::size_t next = 0;
};

/// -getNextPanel gives each panel of a type once, until -clear starts afresh.
mel::Value sceneUIReplacement(const Arguments& arguments)
{
    std::size_t& next = service<PanelWalk>().next;
    if (!arguments.has("getNextPanel")) {
        next = 0;
        return {};
    }
    const auto ofType = [&](const Control& panel) {
        return panel.type->name == arguments.value("getNextPanel").toString();
    };
    // The list is built anew on each call and one counter serves all types, so a walk over another
    // type must begin with -clear.
    return mel::Value(panels(ofType)).element(next++);
}

struct Row {
    const char* name;
    const char* flags;
    mel::Value (*run)(const Arguments&);
};

constexpr Row kCommands[] = {
    {"setParent", "menu/m upLevel/u topLevel/top", setParent},
    {"deleteUI", "control/ctl layout/lay window/wnd menu/m menuItem/mi panel/pnl editor/ed uiTemplate/uit", deleteUI},
    {"showWindow", "", showWindow},
    {"connectControl", "index/in:i fileName/fi preventOverride/po:b preventContextualMenu/pcm:b", connectControl},
    {"uiTemplate", "exists/ex", uiTemplate},
    {"setUITemplate", "pushTemplate/pst popTemplate/ppt", setUITemplate},
    {"objectTypeUI", "", [](const Arguments& in) -> mel::Value { return tree().get(in.object()).type->name; }},
    {"getPanel",
     "type/typ:s scriptType/sty:s typeOf/to:s allPanels/all visiblePanels/vis withFocus/wf atPosition/ap:ii", getPanel},
    {"sceneUIReplacement", "clear/cl update/u:s getNextPanel/gp:ss", sceneUIReplacement},
};

} // namespace

void addUiCommand(mel::Interpreter& interpreter, const std::string& name, const mel::Syntax& syntax,
                  const mel::Command& command)
{
    // The name is registered in batch mode too, so scripts that call it still run.
    const mel::Command ignore = [](const Arguments&) { return 0; };
    interpreter.addCommand(name, syntax, instance().options().batch ? ignore : command);
}

void addCommands(mel::Interpreter& interpreter)
{
    for (const Row& row : kCommands)
        addUiCommand(interpreter, row.name, {.flags = mel::flagTable(row.flags), .query = true}, row.run);
    addControlCommands(interpreter);
    addDialogCommands(interpreter);
    addAttributeEditorCommands(interpreter);

    for (const EmbeddedScript& script : embeddedScripts())
        interpreter.addScript(script.name, script.text);
    // Sourced last, because a script may call the commands and scripts registered above while it
    // runs.
    interpreter.call("source", {"renderActions.mel"});
    if (!instance().options().batch)
        interpreter.call("source", {"initMainWindow.mel"});
}

} // namespace host::ui
