// The kinds of user-interface element. Each is a MEL command of the same name.
#pragma once

#include "mel/Syntax.h"

namespace host::ui {

enum class Role {
    Window, // has no parent, and becomes the default one
    Layout, // becomes the default parent
    Control,
    Menu,       // becomes the default parent of menu items
    OptionMenu, // a control that is a menu too
    MenuItem,
    Panel, // may have no parent, and holds an editor of its own name
    Editor
};

struct ControlType {
    std::string name;
    Role role;
    /// The flag that holds what the user enters; with a # where the control has several fields.
    std::string valueFlag;
    mel::Syntax syntax;
};

const std::vector<ControlType>& controlTypes();
const ControlType& controlType(const std::string& name);

} // namespace host::ui
