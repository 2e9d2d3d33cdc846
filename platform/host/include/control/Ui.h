// Lets a test look at the user interface and act as its user. A control is named as in MEL, by its name or a path.
// These functions throw std::runtime_error for a control that is missing or disabled, or whose script fails.
//
// MEL opens the editors: `showEditor node`, `unifiedRenderGlobalsWindow`, `createRenderNode -all "" ""`.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace host::control {

struct ControlInfo {
    std::string path, name, type, label;
    std::string attribute; // the plug it is bound to
    bool shown = false;    // it and its ancestors are visible; a collapsed frame hides nothing
    bool enabled = false;
    /// What scripts have set, by the long name of the flag. The values of a multi-use flag pile up.
    std::map<std::string, std::vector<std::string>> flags;

    /// The flag's values with blanks between them; empty if it was not set.
    std::string flag(const std::string& longName) const;
};

/// `top` and all below it, or the whole interface; parents first, in the order of creation.
std::vector<ControlInfo> listControls(const std::string& top = {});
ControlInfo controlInfo(const std::string& control);
/// The first control with that label below `top`. Blanks at the label's end do not count.
ControlInfo controlLabelled(const std::string& label, const std::string& top = {});
/// The labels of a menu's items or a radio group's buttons.
std::vector<std::string> choices(const std::string& control);

/// Runs the script in one of the control's flags, such as "command", "createNew" or "expandCommand".
void press(const std::string& control, const std::string& flag = "command");

// These change the value and the attribute that is bound, then run the change commands with #1 and so on filled in.
void enterNumbers(const std::string& control, const std::vector<double>& values, int field = 1);
inline void enterNumber(const std::string& control, double value, int field = 1)
{
    enterNumbers(control, {value}, field);
}
void enterText(const std::string& control, const std::string& text);
/// Picks an item of an option menu or a button of a radio group by its label.
void choose(const std::string& control, const std::string& label);

/// Queues what the user does in the next dialog: the file to pick or the label of the button to press. A dialog
/// without an answer is cancelled.
void answerDialog(const std::string& answer);
/// The dialogs shown since the last call: `type` is the command and `flags` are its flags.
std::vector<ControlInfo> takeDialogs();

/// The model panels whose M3dView was told to refresh since the last call.
std::vector<std::string> takeViewRefreshes();

} // namespace host::control
