#pragma once

#include <maya/MArgList.h>
#include <maya/MDoubleArray.h>
#include <maya/MIntArray.h>
#include <maya/MSyntax.h>

namespace host {
class PluginCommand;
}

/// The base of a plug-in's MEL command. An object is made for each call and deleted after it: the host has no undo.
class MPxCommand {
public:
    virtual ~MPxCommand() = default;

    virtual MStatus doIt(const MArgList& arguments) = 0;
    virtual MStatus redoIt() { return MS::kFailure; }
    virtual MStatus undoIt() { return MS::kFailure; }
    virtual bool isUndoable() const { return false; }
    virtual bool hasSyntax() const { return true; }

    /// The syntax that the command was registered with.
    MSyntax syntax() const { return m_syntax; }

    static void displayInfo(const MString& text);
    static void displayWarning(const MString& text, bool showLineNumber = false);
    static void displayError(const MString& text, bool showLineNumber = false);

    // The result of the command that is running.
    static void clearResult();
    static void setResult(bool value);
    static void setResult(int value);
    static void setResult(double value);
    static void setResult(const char* value);
    static void setResult(const MString& value);
    static void setResult(const MIntArray& value);
    static void setResult(const MDoubleArray& value);
    static void setResult(const MStringArray& value);

private:
    friend class host::PluginCommand;

    MSyntax m_syntax;
};
