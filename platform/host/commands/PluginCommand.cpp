#include "commands/PluginCommand.h"

#include "foundation/Convert.h"
#include "graph/Host.h"
#include "mel/Interpreter.h"

#include <maya/MPxCommand.h>

#include <optional>
#include <utility>

namespace host {
namespace {

mel::Value g_result;

MArgList toArgList(const mel::ArgumentList& arguments)
{
    MArgList list;
    for (const auto& [value, bare] : arguments) {
        if (value.isArray()) {
            MStringArray strings;
            for (const std::string& element : value.toStrings())
                strings.append(element.c_str());
            list.addArg(strings);
        } else if (value.type() == mel::Type::Int) {
            list.addArg(value.toInt());
        } else if (value.type() == mel::Type::Float || value.type() == mel::Type::Vector) {
            for (const double number : value.toFloats())
                list.addArg(number);
        } else {
            list.addArg(value.toString().c_str());
        }
    }
    return list;
}

} // namespace

class PluginCommand {
public:
    mel::Value operator()(const mel::ArgumentList& arguments) const
    {
        checkSyntax(arguments);
        const MArgList list = toArgList(arguments);
        const std::unique_ptr<MPxCommand> command(static_cast<MPxCommand*>(creator()));
        if (!command)
            throw mel::Error(name + ": The command could not be created.");
        command->m_syntax = syntax.value_or(MSyntax());

        // A command may run other commands after it has set its result.
        mel::Value outerResult = std::exchange(g_result, {});
        const MStatus status = command->doIt(list);
        mel::Value result = std::exchange(g_result, std::move(outerResult));
        // A command tells its own reasons, and the text of a plain failure would only mislead.
        if (!status)
            throw mel::Error(name + ": " +
                             (status == MS::kFailure ? "The command failed." : toStd(status.errorString())));
        return result;
    }

    /// Arguments that do not fit the syntax never reach the plug-in.
    void checkSyntax(const mel::ArgumentList& arguments) const
    {
        try {
            if (syntax)
                mel::Arguments(*syntax->definition(), arguments);
        } catch (const mel::Error& error) {
            throw mel::Error(name + ": " + error.what());
        }
    }

    std::string name;
    void* (*creator)();
    std::optional<MSyntax> syntax;
};

void addPluginCommand(mel::Interpreter& interpreter, const std::string& name, void* (*creator)(), MSyntax (*syntax)())
{
    interpreter.addRawCommand(name, PluginCommand{name, creator, syntax ? std::optional(syntax()) : std::nullopt});
}

} // namespace host

void MPxCommand::displayInfo(const MString& text)
{
    host::display(host::control::Severity::Info, text.asChar());
}

void MPxCommand::displayWarning(const MString& text, bool)
{
    host::display(host::control::Severity::Warning, text.asChar());
}

void MPxCommand::displayError(const MString& text, bool)
{
    host::display(host::control::Severity::Error, text.asChar());
}

void MPxCommand::clearResult()
{
    host::g_result = {};
}

void MPxCommand::setResult(bool value)
{
    host::g_result = value;
}

void MPxCommand::setResult(int value)
{
    host::g_result = value;
}

void MPxCommand::setResult(double value)
{
    host::g_result = value;
}

void MPxCommand::setResult(const char* value)
{
    setResult(MString(value));
}

void MPxCommand::setResult(const MString& value)
{
    host::g_result = host::toStd(value);
}

void MPxCommand::setResult(const MIntArray& value)
{
    host::g_result = mel::IntArray(value.begin(), value.end());
}

void MPxCommand::setResult(const MDoubleArray& value)
{
    host::g_result = mel::FloatArray(value.begin(), value.end());
}

void MPxCommand::setResult(const MStringArray& value)
{
    mel::StringArray strings;
    for (const MString& element : value)
        strings.push_back(host::toStd(element));
    host::g_result = std::move(strings);
}
