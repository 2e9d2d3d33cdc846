// Messages and MEL. The selection and the up axis are with the DAG.
#include "graph/Api.h"
#include "graph/Graph.h"
#include "graph/Idle.h"
#include "mel/Interpreter.h"

#include <maya/MCommandResult.h>
#include <maya/MGlobal.h>

using namespace host;

namespace {

// The common path of executeCommand and sourceFile into the interpreter. It turns an Error into a
// displayed message and kFailure; exceptions of other types pass through to the caller.
MStatus runReporting(const char* call, const MString& text, const std::function<void(mel::Interpreter&)>& run)
{
    // The interpreter belongs to the main thread, so a call from another one is recorded as a
    // violation and refused before the interpreter is touched.
    if (!isMainThread()) {
        // The inner parentheses matter: they build a std::string first, as call and the literal
        // are both plain character pointers and cannot be added.
        violation(call + (" was called on another thread than the main one: " + toStd(text)));
        return MS::kFailure;
    }
    if (injectedFailure(call, toStd(text)))
        return MS::kFailure;
    try {
        run(instance().interpreter());
        return MS::kSuccess;
    } catch (const Error& error) {
        display(control::Severity::Error, error.describe());
        return MS::kFailure;
    }
}

// Runs the command, then converts its value. A command that fails gives the status of the run, a
// value of an unsuitable type kInvalidParameter. In the second case the command has already taken
// effect.
template <class T>
MStatus executeFor(const MString& command, T& result, bool display)
{
    MCommandResult value;
    const MStatus status = MGlobal::executeCommand(command, value, display);
    return status ? value.getResult(result) : status;
}

/// The value itself, or the only element of an array.
mel::Value single(const mel::Value& value)
{
    // An array {7} becomes 7, while {7, 8} and an empty array stay arrays.
    return value.isArray() && value.size() == 1 ? value.element(0) : value;
}

// No value at all is accepted too, so a command that returns nothing can still be asked for a
// number array.
bool holdsNumbers(const mel::Value& value)
{
    return value.isNone() || value.isNumber() || value.getIf<mel::IntArray>() || value.getIf<mel::FloatArray>();
}

} // namespace

MGlobal::MMayaState MGlobal::mayaState(MStatus* status)
{
    report(status, MS::kSuccess);
    // isRunning is tested first so that instance() is not called without a running host; the
    // answer is then kInteractive.
    return isRunning() && instance().options().batch ? kBatch : kInteractive;
}

MString MGlobal::mayaVersion()
{
    return "2017";
}

int MGlobal::apiVersion()
{
    return 201700;
}

void MGlobal::displayInfo(const MString& text)
{
    display(control::Severity::Info, toStd(text));
}

void MGlobal::displayWarning(const MString& text)
{
    display(control::Severity::Warning, toStd(text));
}

void MGlobal::displayError(const MString& text)
{
    display(control::Severity::Error, toStd(text));
}

// Success means that the command was queued, not that it worked. Its errors come up later, when it
// runs, and do not reach this caller.
MStatus MGlobal::executeCommandOnIdle(const MString& command, bool)
{
    if (injectedFailure("MGlobal::executeCommandOnIdle", toStd(command)))
        return MS::kFailure;
    postIdleCommand(toStd(command));
    return MS::kSuccess;
}

MStatus MGlobal::executeCommand(const MString& command, MCommandResult& result, bool display, bool)
{
    // Echoed before the run, so commands that fail or are refused show up as well.
    if (display)
        displayInfo(command);
    // Clearing first keeps a failed command from leaving the result of an earlier one in the
    // caller's object.
    result = {};
    return runReporting("MGlobal::executeCommand", command, [&](mel::Interpreter& interpreter) {
        result.m_value = std::make_shared<mel::Value>(interpreter.run(toStd(command)));
    });
}

MStatus MGlobal::executeCommand(const MString& command, bool display, bool)
{
    // Going through MCommandResult avoids any conversion, so a command succeeds here whatever type
    // it returns.
    MCommandResult ignored;
    return executeCommand(command, ignored, display);
}

MStatus MGlobal::executeCommand(const MString& command, int& result, bool display, bool)
{
    return executeFor(command, result, display);
}

MStatus MGlobal::executeCommand(const MString& command, double& result, bool display, bool)
{
    return executeFor(command, result, display);
}

MStatus MGlobal::executeCommand(const MString& command, MString& result, bool display, bool)
{
    return executeFor(command, result, display);
}

MStatus MGlobal::executeCommand(const MString& command, MIntArray& result, bool display, bool)
{
    return executeFor(command, result, display);
}

MStatus MGlobal::executeCommand(const MString& command, MDoubleArray& result, bool display, bool)
{
    return executeFor(command, result, display);
}

MStatus MGlobal::executeCommand(const MString& command, MStringArray& result, bool display, bool)
{
    return executeFor(command, result, display);
}

MString MGlobal::executeCommandStringResult(const MString& command, bool display, bool, MStatus* status)
{
    MString result;
    // An empty string may be a real result or the sign of a failure; only the status tells which.
    report(status, executeFor(command, result, display));
    return result;
}

MStatus MGlobal::sourceFile(const MString& fileName)
{
    return runReporting("MGlobal::sourceFile", fileName, [&](mel::Interpreter& interpreter) {
        // Quoting makes the file name one MEL string, so a space in it does not split the
        // argument.
        interpreter.run("source " + mel::quote(toStd(fileName)));
    });
}

MStatus MGlobal::deleteNode(const MObject& object)
{
    Node* node = toNode(object);
    // Default and locked nodes are refused with the same kFailure as an object that is no node.
    if (!node || node->isDefault || node->isLocked)
        return MS::kFailure;
    graph().deleteNode(*node);
    return MS::kSuccess;
}

// A fresh result already holds an empty value. The other methods dereference m_value without a
// test, so it must never be null.
MCommandResult::MCommandResult(MStatus* status) : m_value(std::make_shared<mel::Value>())
{
    report(status, MS::kSuccess);
}

MCommandResult::Type MCommandResult::resultType(MStatus* status) const
{
    // In the order of mel::Type.
    constexpr Type types[] = {kInvalid,  kInt,         kDouble,      kString,      kVector,
                              kIntArray, kDoubleArray, kStringArray, kVectorArray, kMatrix};
    report(status, MS::kSuccess);
    // The type's number is used directly as the index, so number 1 gives kInt and number 9, the
    // last, kMatrix. A type added to mel::Type needs an entry at the same place, or the lookup
    // shifts or runs past the end. Number 0 gives kInvalid, still with a success status.
    return types[static_cast<int>(m_value->type())];
}

MStatus MCommandResult::getResult(int& result) const
{
    // An array of one number is accepted like the number itself. On refusal the caller's variable
    // keeps its value.
    if (!single(*m_value).isNumber())
        return MS::kInvalidParameter;
    result = single(*m_value).toInt();
    return MS::kSuccess;
}

MStatus MCommandResult::getResult(double& result) const
{
    if (!single(*m_value).isNumber())
        return MS::kInvalidParameter;
    result = single(*m_value).toFloat();
    return MS::kSuccess;
}

MStatus MCommandResult::getResult(MString& result) const
{
    const mel::Value value = single(*m_value);
    // A command without a result counts as the empty string, but a number is refused rather than
    // turned into text.
    if (!value.isString() && !value.isNone())
        return MS::kInvalidParameter;
    result = value.isNone() ? MString() : toMString(value.toString());
    return MS::kSuccess;
}

MStatus MCommandResult::getResult(MIntArray& result) const
{
    // Arrays are read whole here, without single(). Integers and floating-point numbers are both
    // accepted, and toInts converts them.
    if (!holdsNumbers(*m_value))
        return MS::kInvalidParameter;
    const mel::IntArray numbers = m_value->toInts();
    return result.copy(MIntArray(numbers.data(), static_cast<unsigned>(numbers.size())));
}

MStatus MCommandResult::getResult(MDoubleArray& result) const
{
    if (!holdsNumbers(*m_value))
        return MS::kInvalidParameter;
    const mel::FloatArray numbers = m_value->toFloats();
    return result.copy(MDoubleArray(numbers.data(), static_cast<unsigned>(numbers.size())));
}

MStatus MCommandResult::getResult(MStringArray& result) const
{
    if (!m_value->isNone() && !m_value->isString() && !m_value->getIf<mel::StringArray>())
        return MS::kInvalidParameter;
    // Cleared only after the type check, so a refused value leaves the caller's array as it was.
    result.clear();
    for (const std::string& text : m_value->toStrings())
        result.append(toMString(text));
    return MS::kSuccess;
}

MString MCommandResult::stringResult(MStatus* status) const
{
    MString result;
    report(status, getResult(result));
    return result;
}
