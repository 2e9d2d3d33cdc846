/*
 * Keeps the controls in a tree, where parents own their children, and beside it an index by name
 * for finding them by partial path. create and remove change both together, and remove also moves
 * the default parent and menu off a control that goes away. find takes its candidates from the
 * index by the last part of the path, filters them by the rest of the path and the caller's test,
 * and picks the one nearest to the default parent.
 */
#include "ui/ControlTree.h"

#include "graph/Error.h"
#include "graph/Host.h"

#include <algorithm>

namespace host::ui {
namespace {

bool endsWithPath(const Control& control, std::string_view path)
{
    // The leading bar makes only whole names match: "button1" fits "window1|button1" but not
    // "window1|mybutton1".
    const std::string full = "|" + control.path();
    return full == path || full.ends_with("|" + std::string(path));
}

void collect(Control& control, std::vector<Control*>& list)
{
    list.push_back(&control);
    for (const auto& child : control.children)
        collect(*child, list);
}

} // namespace

std::string Control::path() const
{
    return parent ? parent->path() + "|" + name : name;
}

bool Control::isMenu() const
{
    return type->role == Role::Menu || type->role == Role::OptionMenu || get("subMenu").toBool();
}

bool Control::isShown() const
{
    return get("visible", true).toBool() && get("manage", true).toBool() && (!parent || parent->isShown());
}

bool Control::isEnabled() const
{
    return get("enable", true).toBool() && (!parent || parent->isEnabled());
}

std::vector<Control*> Control::menuItems() const
{
    std::vector<Control*> items;
    for (const auto& child : children) {
        if (child->type->role == Role::MenuItem)
            items.push_back(child.get());
    }
    return items;
}

mel::Value Control::get(const std::string& flag, const mel::Value& fallback) const
{
    const auto found = flags.find(flag);
    return found == flags.end() || found->second.empty() ? fallback : found->second.front();
}

Control& ControlTree::create(const ControlType& type, const std::string& name, Control* parent)
{
    auto& siblings = childrenOf(parent);
    // All checks come before the insertion, so a throw leaves the tree as it was.
    if (std::ranges::any_of(siblings, [&](const auto& sibling) { return sibling->name == name; }))
        throw Error("Object's name '" + name + "' is not unique.");
    if (name.find('|') != std::string::npos)
        throw Error("Object's name '" + name + "' is not valid.");
    if (parent && parent->type->name == "rowLayout" && type.role != Role::Menu &&
        std::ranges::count_if(siblings, [](const auto& sibling) { return sibling->type->role != Role::Menu; }) >=
            parent->get("numberOfColumns", 1).toInt())
        throw Error("Too many children in layout: " + parent->name);

    Control& control = *siblings.emplace_back(std::make_shared<Control>());
    control.type = &type;
    control.parent = parent;
    control.name = name;
    // A made-up name must be new in the whole tree, a given one only among its siblings. The
    // numbers only go up, so the number of a removed control is not handed out again.
    while (control.name.empty() || (name.empty() && find(control.name)))
        control.name = type.name + std::to_string(++m_lastNumbers[type.name]);
    m_byName[control.name].push_back(&control);
    return control;
}

void ControlTree::removeChildren(Control& control)
{
    while (!control.children.empty())
        remove(*control.children.back());
}

void ControlTree::remove(Control& control)
{
    // Erasing the control from its parent's list drops the tree's reference, and the control is
    // still used after that.
    const std::shared_ptr<Control> keptAlive = control.shared_from_this();
    removeChildren(control);
    // Children go first, so a default parent deep inside climbs level by level to the nearest
    // ancestor that remains.
    if (defaultParent == &control)
        defaultParent = control.parent;
    if (defaultMenu == &control)
        defaultMenu = nullptr;
    std::erase(m_byName[control.name], &control);
    std::erase(childrenOf(control.parent), keptAlive);
    control.parent = nullptr;
    control.deleted.emit();
}

/// How far one must go up from the default parent to a layout that holds the control.
int ControlTree::distanceFromDefaultParent(const Control& control) const
{
    // With window1|columnLayout1 as default parent, a button in that column has distance 0, one
    // elsewhere in window1 has 1, and one in another window has 2.
    int distance = 0;
    for (const Control* layout = defaultParent; layout; layout = layout->parent, ++distance) {
        for (const Control* ancestor = &control; ancestor; ancestor = ancestor->parent) {
            if (ancestor == layout)
                return distance;
        }
    }
    return distance;
}

Control* ControlTree::find(const std::string& path, const std::function<bool(const Control&)>& accepts) const
{
    const auto named = m_byName.find(path.substr(path.rfind('|') + 1));
    if (named == m_byName.end())
        return nullptr;
    Control* nearest = nullptr;
    for (Control* control : named->second) {
        // The comparison is strict, so at equal distance the control created first wins.
        if ((control->name == path || endsWithPath(*control, path)) && (!accepts || accepts(*control)) &&
            (!nearest || distanceFromDefaultParent(*control) < distanceFromDefaultParent(*nearest)))
            nearest = control;
    }
    return nearest;
}

Control& ControlTree::get(const std::string& path) const
{
    if (Control* control = find(path))
        return *control;
    throw Error("Object '" + path + "' not found.");
}

std::vector<Control*> ControlTree::list(Control* top) const
{
    std::vector<Control*> controls;
    if (top)
        collect(*top, controls);
    for (std::size_t i = 0; !top && i < m_roots.size(); ++i)
        collect(*m_roots[i], controls);
    return controls;
}

ControlTree& tree()
{
    return service<ControlTree>();
}

} // namespace host::ui
