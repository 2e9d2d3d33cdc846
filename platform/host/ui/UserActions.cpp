// What a test sees of the controls and does to them.
#include "graph/Error.h"
#include "graph/Host.h"
#include "mel/Interpreter.h"
#include "mel/Operators.h"
#include "ui/ControlFlags.h"

#include <control/Ui.h>

#include <algorithm>

namespace host::control {
namespace {

using ui::Control;

// Turns flag values of whatever type into text. If several fields are bound, `attribute` holds
// only the first entry of plugs.
ControlInfo describe(const Control& control)
{
    ControlInfo info{.path = control.path(),
                     .name = control.name,
                     .type = control.type->name,
                     .label = control.text("label"),
                     .attribute = control.plugs.empty() ? "" : control.plugs.begin()->second,
                     .shown = control.isShown(),
                     .enabled = control.isEnabled()};
    for (const auto& [flag, values] : control.flags) {
        for (const mel::Value& value : values)
            info.flags[flag].push_back(value.toString());
    }
    return info;
}

/// The pointer keeps it alive, because its scripts may delete it.
std::shared_ptr<Control> usable(const std::string& name)
{
    Control& control = ui::tree().get(name);
    if (!control.isEnabled())
        throw Error("Object '" + name + "' is disabled.");
    return control.shared_from_this();
}

// Puts the values in place of #1, #2 and so on, then runs the result. A # without a matching value
// stays as written: with two values, #2 is replaced but #3 is not. Only one digit is read, so #12
// is the first value followed by a 2.
void runScript(const Control& control, const std::string& flag, const ui::Values& values)
{
    const std::string pattern = control.text(flag);
    std::string script;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the last character this reads the terminating null, which std::string permits.
        // Characters below '1' wrap to a huge index and fail the size check.
        const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
        if (pattern[i] == '#' && index < values.size()) {
            script += mel::encodeString(values[index].toString());
            ++i;
        } else {
            script += pattern[i];
        }
    }
    try {
        instance().interpreter().run(script);
    } catch (const Error& error) {
        throw Error(control.name + " -" + flag + ": " + error.describe());
    }
}

void setAttribute(const Control& control, int field, const ui::Values& values)
{
    const auto plug = control.plugs.find(field);
    // A control need not be bound, so a field without a plug is no error.
    if (plug == control.plugs.end())
        return;
    mel::ArgumentList arguments{{plug->second}};
    // The first value decides for all of them. Text gives a call like setAttr node.attr -type
    // string hello, numbers one without -type.
    if (values.front().isString())
        arguments.insert(arguments.end(), {{"-type", true}, {"string"}});
    for (const mel::Value& value : values)
        arguments.push_back({value});
    instance().interpreter().callCommand("setAttr", arguments);
}

// Sets the flag, then the attribute, and only then runs the scripts, so a script that queries
// either finds the new value.
void enter(const std::string& name, const ui::Values& entered, int field)
{
    const auto control = usable(name);
    ui::Values values = entered;
    if (const mel::Flag* flag = control->type->syntax.find(ui::valueFlag(*control, field))) {
        // Parsing gives the values the flag's own types.
        const mel::Arguments parsed(control->type->syntax, {{"-" + flag->longName}, {mel::makeArray(entered)}});
        values = parsed.uses().front().values;
        ui::setFlag(*control, *flag, values);
    } else if (!control->plugs.contains(field) || values.empty()) {
        // Without a value flag the field must at least have a plug, which then gets the entered
        // values unparsed. The check comes before anything is changed.
        throw Error("Object '" + name + "' takes no value.");
    }
    setAttribute(*control, field, values);

    const std::string number = std::to_string(field);
    const std::string switched = values.front().toBool() ? "onCommand" : "offCommand";
    // Field 2 with a true first value runs onCommand2, onCommand, changeCommand2 and
    // changeCommand, in this order.
    for (const std::string& flag :
         {switched + number, switched, "changeCommand" + number, std::string("changeCommand")})
        runScript(*control, flag, values);
}

} // namespace

std::string ControlInfo::flag(const std::string& longName) const
{
    std::string text;
    if (const auto found = flags.find(longName); found != flags.end()) {
        // Comparing addresses, not texts, finds the first value even when a later one equals it:
        // {0, 0} gives "0 0".
        for (const std::string& value : found->second)
            text += (&value == &found->second.front() ? "" : " ") + value;
    }
    return text;
}

std::vector<ControlInfo> listControls(const std::string& top)
{
    std::vector<ControlInfo> list;
    for (const Control* control : ui::tree().list(top.empty() ? nullptr : &ui::tree().get(top)))
        list.push_back(describe(*control));
    return list;
}

ControlInfo controlInfo(const std::string& control)
{
    return describe(ui::tree().get(control));
}

ControlInfo controlLabelled(const std::string& label, const std::string& top)
{
    const auto fits = [&](const std::string& text) {
        // Accepts trailing spaces only: "Color" fits "Color  " but not "Color Gain".
        return text.starts_with(label) && text.find_first_not_of(' ', label.size()) == std::string::npos;
    };
    // The first match in the order of the list wins, whether it is shown or hidden.
    for (const ControlInfo& info : listControls(top)) {
        if (fits(info.label) || fits(info.flag("label1")))
            return info;
    }
    throw Error("No control has the label '" + label + "'.");
}

std::vector<std::string> choices(const std::string& control)
{
    return ui::choiceLabels(ui::tree().get(control));
}

void press(const std::string& name, const std::string& flag)
{
    const auto control = usable(name);
    if (control->text(flag).empty())
        throw Error("Object '" + name + "' has no -" + flag + ".");
    // No values are passed, so a #1 in the script stays as it is.
    runScript(*control, flag, {});
}

void enterNumbers(const std::string& control, const std::vector<double>& values, int field)
{
    enter(control, {values.begin(), values.end()}, field);
}

void enterText(const std::string& control, const std::string& text)
{
    enter(control, {text}, 1);
}

void choose(const std::string& name, const std::string& label)
{
    const auto control = usable(name);
    const mel::StringArray labels = ui::choiceLabels(*control);
    const auto index = static_cast<int>(std::ranges::find(labels, label) - labels.begin());
    // find gives the end for an unknown label, which makes the index equal to the size. Of equal
    // labels the first is chosen.
    if (index == static_cast<int>(labels.size()))
        throw Error("Object '" + name + "' has no item '" + label + "'.");
    // -select counts from 1, while the labels and their data are both indexed from 0.
    control->flags["select"] = {index + 1};
    setAttribute(*control, 1, {ui::choiceData(*control)[index]});

    const std::string number = std::to_string(index + 1);
    const ui::Values values{control->isMenu() ? mel::Value(label) : mel::Value(true)};
    for (const char* flag : {"onCommand", "changeCommand"}) {
        // The number here is that of the item, not of the field as in enter. The third item runs
        // onCommand3, onCommand, changeCommand3 and changeCommand, with #1 standing for the label
        // in a menu and for true elsewhere.
        runScript(*control, flag + number, values);
        runScript(*control, flag, values);
    }
}

} // namespace host::control
