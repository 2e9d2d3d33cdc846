// The scene's file, and the operations on it.
#pragma once

#include <maya/MString.h>

class MFileIO {
public:
    /// "untitled" in the project's folder until the scene has a name.
    static MString currentFile();

    static MStatus newFile(bool force = false);
    static MStatus open(const MString& fileName, const char* type = nullptr, bool force = false);
    static MStatus importFile(const MString& fileName, const char* type = nullptr);
    static MStatus save();
    static MStatus saveAs(const MString& fileName);

    // Each is true from the operation's "before" message through its "after" message.
    static bool isNewingFile();
    static bool isOpeningFile();
    static bool isImportingFile();
    static bool isWritingFile();
    /// True between those two messages of an open or an import.
    static bool isReadingFile();
};
