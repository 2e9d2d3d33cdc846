// Modal dialogs. There is no user to wait for, so each takes the next answer that a test has queued.
#include "graph/Error.h"
#include "graph/Host.h"
#include "mel/FlagTable.h"
#include "ui/ControlTree.h"
#include "ui/UiCommands.h"

#include <control/Ui.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace host::ui {
namespace {

// Queued answers wait here in order. The shown list grows with each dialog until takeDialogs
// empties it.
struct Dialogs {
    std::deque<std::string> answers;
    std::vector<control::ControlInfo> shown;
    std::string dismissal; // of the open layoutDialog
};

// Logs the dialog with its flags under their long names, then takes the oldest answer. Repeated
// flags gather in one list: -button Yes -button No gives {"Yes", "No"}. With no answer queued it
// gives nullopt, and each caller decides what that means.
std::optional<std::string> show(const char* command, const mel::Arguments& arguments)
{
    Dialogs& dialogs = service<Dialogs>();
    control::ControlInfo& info = dialogs.shown.emplace_back(control::ControlInfo{.type = command});
    for (const auto& [flag, values] : arguments.uses()) {
        for (const mel::Value& value : values)
            info.flags[flag->longName].push_back(value.toString());
    }
    if (dialogs.answers.empty())
        return std::nullopt;
    const std::string answer = dialogs.answers.front();
    dialogs.answers.pop_front();
    return answer;
}

mel::Value fileDialog(const mel::Arguments& arguments)
{
    // No answer becomes an empty array, and an answer an array of one file, whatever the fileMode.
    const auto file = show("fileDialog2", arguments);
    return file ? mel::StringArray{*file} : mel::StringArray();
}

mel::Value confirmDialog(const mel::Arguments& arguments)
{
    const auto button = show("confirmDialog", arguments);
    // Without an answer the dialog counts as dismissed, so no button has to match.
    if (!button)
        return arguments.string("dismissString", "dismiss");
    const mel::StringArray buttons =
        arguments.has("button") ? arguments.strings("button") : mel::StringArray{"Confirm"};
    // The answer must equal a button's label exactly, so a wrong label in a test raises an error
    // instead of steering the script.
    if (std::ranges::find(buttons, *button) == buttons.end())
        throw Error("confirmDialog: There is no button '" + *button + "'.");
    return *button;
}

// Runs in two ways. With the dismiss flag it only stores the result, and is meant to be called
// while an outer layoutDialog is still running uiScript or a button's command. Otherwise it builds
// a window, fills it, presses the answered button and returns what was stored.
mel::Value layoutDialog(const mel::Arguments& arguments)
{
    std::string& dismissal = service<Dialogs>().dismissal;
    if (arguments.has("dismiss")) {
        dismissal = arguments.string("dismiss");
        return {};
    }
    // Taken before uiScript runs, so a dialog that the script opens gets the next answer in the
    // queue.
    const auto button = show("layoutDialog", arguments);
    // The shared pointer keeps the window object alive for the later uses, even if the script
    // deletes the window.
    const auto window = tree().create(controlType("window"), {}, nullptr).shared_from_this();
    // The controls that uiScript makes without naming a parent land in this form.
    tree().defaultParent = &tree().create(controlType("formLayout"), {}, window.get());
    // Set before the script, so it remains the result if nothing calls layoutDialog -dismiss.
    dismissal = "dismiss";
    try {
        instance().interpreter().run(arguments.string("uiScript"));
        if (button)
            control::press(control::controlLabelled(*button, window->name).path);
    } catch (const Error&) {
        // The window must go on the failing path too, or it would stay in the tree.
        tree().remove(*window);
        throw;
    }
    tree().remove(*window);
    return dismissal;
}

/// Stands for the window of another program, which takes no answer.
mel::Value launchImageApp(const mel::Arguments& arguments)
{
    // The three arguments are objects, not flags, so they are logged under a key of their own.
    service<Dialogs>().shown.push_back({.type = "launchImageApp", .flags = {{"arguments", arguments.objectNames()}}});
    return {};
}

} // namespace

void addDialogCommands(mel::Interpreter& interpreter)
{
    addUiCommand(
        interpreter, "fileDialog2",
        {.flags = mel::flagTable("fileMode/fm:i fileFilter/ff:s startingDirectory/dir:s caption/cap:s "
                                 "dialogStyle/ds:i okCaption/okc:s cancelCaption/cc:s selectFileFilter/sff:s")},
        fileDialog);
    addUiCommand(interpreter, "confirmDialog",
                 {.flags = mel::flagTable("title/t:s message/m:s messageAlign/ma:s button/b:s* defaultButton/db:s "
                                          "cancelButton/cb:s dismissString/ds:s icon/icn:s parent/p:s")},
                 confirmDialog);
    addUiCommand(interpreter, "launchImageApp", {.minObjects = 3, .maxObjects = 3}, launchImageApp);
    addUiCommand(interpreter, "layoutDialog",
                 {.flags = mel::flagTable("title/t:s uiScript/ui:s dismiss/dis:s parent/p:s")}, layoutDialog);
}

} // namespace host::ui

namespace host::control {

void answerDialog(const std::string& answer)
{
    service<ui::Dialogs>().answers.push_back(answer);
}

std::vector<ControlInfo> takeDialogs()
{
    return std::exchange(service<ui::Dialogs>().shown, {});
}

} // namespace host::control
