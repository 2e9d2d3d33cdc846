// The one implementation of every command in the table of control types: create, edit, query and exists.
#include "graph/Error.h"
#include "graph/Host.h"
#include "mel/Interpreter.h"
#include "ui/ControlFlags.h"
#include "ui/UiCommands.h"

namespace host::ui {
namespace {

using mel::Arguments;

/// `control`, `layout` and `menu` also work on the more special kinds.
bool handles(const ControlType& type, const Control& control)
{
    const Role role = control.type->role;
    // "control" leaves out menus and menu items, so windows, layouts, panels and option menus can
    // all be addressed through it.
    if (type.name == "control")
        return role != Role::Menu && role != Role::MenuItem;
    if (type.name == "layout")
        return role == Role::Layout || role == Role::Window || control.type->name.ends_with("Grp");
    if (type.name == "menu")
        return control.isMenu();
    // Types are compared by address, which works because controls point into the one table of
    // controlTypes().
    return control.type == &type || (type.name == "tabLayout" && control.type->name == "shelfTabLayout");
}

Control* find(const ControlType& type, std::string path)
{
    // The menu of an optionMenuGrp is addressed as its child.
    if (const std::string_view child = "|OptionMenu"; path.ends_with(child)) {
        // "grp|OptionMenu" becomes "grp", which must then be a menu, whatever type was asked for.
        path.resize(path.size() - child.size());
        return tree().find(path, &Control::isMenu);
    }
    return tree().find(path, [&](const Control& control) { return handles(type, control); });
}

// A null result makes the new control a root of the tree. Otherwise menu items go under a menu and
// the rest under a control or layout; -parent takes precedence over the defaults.
Control* parentFor(const ControlType& type, const Arguments& arguments)
{
    if (type.role == Role::Window || arguments.has("unParent"))
        return nullptr;
    const bool isItem = type.role == Role::MenuItem;
    Control* parent = isItem ? tree().defaultMenu : tree().defaultParent;
    // Without -parent, a popup menu goes to the newest child of the default parent, or to the
    // default parent itself if that has no children yet.
    if (arguments.has("parent"))
        parent = find(controlType(isItem ? "menu" : "control"), arguments.string("parent"));
    else if (type.name == "popupMenu" && parent && !parent->children.empty())
        parent = parent->children.back().get();
    if (!parent)
        throw Error(type.name + ": No parent " + (isItem ? "menu" : "layout") + " found " + arguments.string("parent"));
    return parent;
}

void applyFlags(Control& control, const Arguments& arguments)
{
    for (const auto& [flag, values] : arguments.uses())
        setFlag(control, *flag, values);
}

// The editor gets the panel's own name. That is allowed because given names need only differ
// between siblings, and the modelEditor query relies on it when it answers with the panel's name.
void addEditor(Control& panel)
{
    if (panel.type->name == "modelPanel")
        tree().create(controlType("modelEditor"), panel.name, &panel).flags["camera"] = {panel.text("camera")};
    else if (panel.text("type") == "renderWindowPanel")
        tree().create(controlType("renderWindowEditor"), panel.name, &panel);
}

mel::Value create(const ControlType& type, const Arguments& arguments)
{
    ControlTree& controls = tree();
    const std::string name = arguments.objects().empty() ? "" : arguments.object();
    Control& control = controls.create(type, name, parentFor(type, arguments));
    // Applying -close can take the control out of the tree, which would destroy it while it is
    // still used below.
    const std::shared_ptr<Control> keptAlive = control.shared_from_this();

    const std::string active = controls.templateStack.empty() ? "" : controls.templateStack.back();
    // Template defaults go in before the command's own flags, so that those replace them or, for
    // multi-use flags, add to them. -useTemplate wins over the top of the template stack.
    if (const auto found = controls.templates.find(arguments.string("useTemplate", active));
        found != controls.templates.end())
        control.flags = found->second[type.name];
    // Set after the template, so a window stays hidden until the command itself or a later edit
    // shows it.
    if (type.name == "window")
        control.flags["visible"] = {false};
    try {
        applyFlags(control, arguments);
    } catch (const Error&) {
        controls.remove(control);
        throw;
    }
    if (arguments.has("close") && !controls.find(control.path()))
        return {};

    // What is created next, including by uiScript below, then lands inside this control by
    // default.
    if (type.role == Role::Window || type.role == Role::Layout)
        controls.defaultParent = &control;
    // Asked after the flags are applied, since -subMenu is what turns a menu item into a menu.
    if (control.isMenu())
        controls.defaultMenu = &control;
    if (control.has("uiScript"))
        instance().interpreter().run(control.text("uiScript"));
    if (type.role == Role::Panel) {
        addEditor(control);
        return control.name;
    }
    return control.path();
}

mel::Value defineTemplate(const ControlType& type, const Arguments& arguments)
{
    const auto found = tree().templates.find(arguments.string("defineTemplate"));
    if (found == tree().templates.end())
        throw Error(type.name + ": Template '" + arguments.string("defineTemplate") + "' not found.");
    // A scratch control outside the tree collects the flags, so they are stored as on a real one.
    // The result replaces the type's earlier defaults in this template.
    Control defaults;
    defaults.type = &type;
    applyFlags(defaults, arguments);
    found->second[type.name] = defaults.flags;
    return {};
}

mel::Value run(const ControlType& type, const Arguments& arguments)
{
    if (arguments.has("exists"))
        return find(type, arguments.object()) != nullptr;
    if (arguments.has("defineTemplate"))
        return defineTemplate(type, arguments);
    if (!arguments.isQuery() && !arguments.isEdit())
        return create(type, arguments);

    Control* control = find(type, arguments.object());
    if (!control)
        throw Error(type.name + ": Object '" + arguments.object() + "' not found.");
    if (arguments.isQuery()) {
        if (arguments.uses().size() != 1)
            throw Error(type.name + ": Exactly one flag must be queried.");
        return queryFlag(*control, *arguments.uses().front().flag);
    }
    const std::shared_ptr<Control> keptAlive = control->shared_from_this();
    applyFlags(*control, arguments);
    return control->path();
}

} // namespace

void addControlCommands(mel::Interpreter& interpreter)
{
    // The lambda keeps a reference to the type, which stays valid because controlTypes() returns a
    // static vector.
    for (const ControlType& type : controlTypes())
        addUiCommand(interpreter, type.name, type.syntax,
                     [&type](const Arguments& arguments) { return run(type, arguments); });
}

} // namespace host::ui
