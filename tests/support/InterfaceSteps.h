// What the tests of the user interface share.
#pragma once

#include <control/Host.h>
#include <control/Ui.h>

#include <stdexcept>
#include <string>

/// Would run `createNode` if it were pasted into a command, and would change if it were escaped once too little.
inline const std::string kAwkwardName = R"(a b\n\"; createNode transform -name intruder; print "'c)";

/// The first control on show below `top` that `fits`. Throws if there is none.
template <class Predicate>
host::control::ControlInfo firstShown(const std::string& top, Predicate fits)
{
    for (const host::control::ControlInfo& control : host::control::listControls(top)) {
        if (control.shown && fits(control))
            return control;
    }
    throw std::runtime_error("No such control is shown in " + top);
}

/// The path of the control on show with that name or label.
inline std::string shown(const std::string& nameOrLabel, const std::string& top = {})
{
    return firstShown(top,
                      [&](const host::control::ControlInfo& control) {
                          return control.name == nameOrLabel || control.label == nameOrLabel ||
                                 control.flag("label1") == nameOrLabel;
                      })
        .path;
}

/// Presses a button of the file row, the package row or any other that opens a file dialog, and picks that file.
inline void pickFile(const std::string& button, const std::string& path)
{
    host::control::answerDialog(path);
    host::control::press(shown(button));
}
