// What setting and querying a control's flags does. Most are just stored; the others are listed here.
#pragma once

#include "ui/ControlTree.h"

namespace host::ui {

/// May delete the control, as -close does.
void setFlag(Control& control, const mel::Flag& flag, const Values& values);
mel::Value queryFlag(const Control& control, const mel::Flag& flag);

/// Throws Error if there is no such plug.
void bindPlug(Control& control, int field, const std::string& plug);
/// The flag that holds the value of a field; empty if the control has none.
std::string valueFlag(const Control& control, int field);
/// For each item of an option menu or button of a radio group, the number that it gives an attribute.
std::vector<int> choiceData(const Control& control);
mel::StringArray choiceLabels(const Control& control);

} // namespace host::ui
