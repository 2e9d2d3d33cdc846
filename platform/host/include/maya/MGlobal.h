// The application: its messages, its MEL interpreter, the selection and the up axis.
#pragma once

#include <maya/MObject.h>
#include <maya/MString.h>

class MCommandResult;
class MDagPath;
class MDoubleArray;
class MIntArray;
class MSelectionList;
class MStringArray;
class MVector;

class MGlobal {
public:
    enum MMayaState { kInteractive, kBatch, kLibraryApp, kBaseUIMode };
    enum ListAdjustment { kReplaceList, kXORWithList, kAddToList, kRemoveFromList, kAddToHeadOfList };

    static MMayaState mayaState(MStatus* status = nullptr);
    static MString mayaVersion();
    static int apiVersion();

    // These four may be called from any thread.
    static void displayInfo(const MString& text);
    static void displayWarning(const MString& text);
    static void displayError(const MString& text);
    static MStatus executeCommandOnIdle(const MString& command, bool display = false);

    // Main thread only. A MEL error is displayed and gives a failure; a result of another type gives one too.
    static MStatus executeCommand(const MString& command, bool display = false, bool undo = false);
    static MStatus executeCommand(const MString& command, MCommandResult& result, bool display = false,
                                  bool undo = false);
    static MStatus executeCommand(const MString& command, int& result, bool display = false, bool undo = false);
    static MStatus executeCommand(const MString& command, double& result, bool display = false, bool undo = false);
    static MStatus executeCommand(const MString& command, MString& result, bool display = false, bool undo = false);
    static MStatus executeCommand(const MString& command, MIntArray& result, bool display = false, bool undo = false);
    static MStatus executeCommand(const MString& command, MDoubleArray& result, bool display = false,
                                  bool undo = false);
    static MStatus executeCommand(const MString& command, MStringArray& result, bool display = false,
                                  bool undo = false);
    static MString executeCommandStringResult(const MString& command, bool display = false, bool undo = false,
                                              MStatus* status = nullptr);
    static MStatus sourceFile(const MString& fileName);

    static MStatus deleteNode(const MObject& node);

    static MStatus getActiveSelectionList(MSelectionList& list, bool orderedSelection = false);
    static MStatus setActiveSelectionList(const MSelectionList& list, ListAdjustment adjustment = kReplaceList);
    static MStatus getSelectionListByName(const MString& pattern, MSelectionList& list);
    static MStatus select(const MObject& node, ListAdjustment adjustment = kAddToList);
    static MStatus select(const MDagPath& path, const MObject& component, ListAdjustment adjustment = kAddToList);
    static MStatus selectByName(const MString& pattern, ListAdjustment adjustment = kAddToList);
    static MStatus clearSelectionList();

    static bool isYAxisUp(MStatus* status = nullptr);
    static bool isZAxisUp(MStatus* status = nullptr);
    static MVector upAxis(MStatus* status = nullptr);
};
