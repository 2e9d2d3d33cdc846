// The user interface: one tree of windows, layouts, controls and menus. Nothing is drawn.
#pragma once

#include "graph/Signal.h"
#include "ui/ControlTypes.h"

#include <unordered_map>

namespace host::ui {

using Values = std::vector<mel::Value>;

struct Control : std::enable_shared_from_this<Control> {
    /// "window1|columnLayout2|button3"
    std::string path() const;
    bool isMenu() const;
    /// It and all its ancestors are visible and managed.
    bool isShown() const;
    bool isEnabled() const;
    std::vector<Control*> menuItems() const;

    bool has(const std::string& flag) const { return flags.contains(flag); }
    /// The flag's first value.
    mel::Value get(const std::string& flag, const mel::Value& fallback = {}) const;
    std::string text(const std::string& flag) const { return get(flag).toString(); }

    const ControlType* type = nullptr;
    std::string name;
    Control* parent = nullptr;
    std::vector<std::shared_ptr<Control>> children;
    /// By long name. The values of a multi-use flag pile up.
    std::map<std::string, Values> flags;
    /// The plug that each field, counted from 1, shows and edits.
    std::map<int, std::string> plugs;
    Signal<> deleted;
};

class ControlTree {
public:
    /// An empty name is made up. Throws Error if a sibling has the name or the parent is a full row.
    Control& create(const ControlType& type, const std::string& name, Control* parent);
    void remove(Control& control);
    void removeChildren(Control& control);

    /// Takes a name or a partial or full path. Of several that fit it gives the nearest to the default parent.
    Control* find(const std::string& path, const std::function<bool(const Control&)>& accepts = {}) const;
    /// Throws Error if there is none.
    Control& get(const std::string& path) const;
    /// Parents before their children; everything if `top` is null.
    std::vector<Control*> list(Control* top = nullptr) const;

    Control* defaultParent = nullptr;
    Control* defaultMenu = nullptr;

    /// The default flags of each command, by the name of the UI template.
    std::map<std::string, std::map<std::string, std::map<std::string, Values>>> templates;
    std::vector<std::string> templateStack;

private:
    std::vector<std::shared_ptr<Control>>& childrenOf(Control* parent) { return parent ? parent->children : m_roots; }
    int distanceFromDefaultParent(const Control& control) const;

    std::vector<std::shared_ptr<Control>> m_roots;
    std::unordered_map<std::string, std::vector<Control*>> m_byName;
    std::unordered_map<std::string, int> m_lastNumbers;
};

/// The tree of the running host.
ControlTree& tree();

} // namespace host::ui
