/*
 * Implements Maya's static file calls on top of the host's scene functions. Actions run through
 * host::attempt, which supplies the MStatus; queries read the shared SceneFile service directly.
 */
#include <maya/MFileIO.h>

#include "foundation/Convert.h"
#include "foundation/Project.h"
#include "graph/Error.h"
#include "graph/Host.h"
#include "scene/SceneFile.h"

using host::SceneFile;
using host::service;

MString MFileIO::currentFile()
{
    const std::string& path = service<SceneFile>().path;
    // An unnamed scene is reported as "untitled", joined to the project root without adding a
    // separator.
    return host::toMString(path.empty() ? host::projectRoot() + "untitled" : path);
}

MStatus MFileIO::newFile(bool force)
{
    return host::attempt([&] { host::newScene(force); });
}

MStatus MFileIO::open(const MString& fileName, const char*, bool force)
{
    return host::attempt([&] { host::openScene(fileName.asChar(), force); });
}

MStatus MFileIO::importFile(const MString& fileName, const char* type)
{
    // A std::string cannot be made from a null pointer, so a missing type becomes an empty one.
    return host::attempt([&] { host::importFile(fileName.asChar(), type ? type : ""); });
}

MStatus MFileIO::save()
{
    return host::attempt(host::saveScene);
}

MStatus MFileIO::saveAs(const MString& fileName)
{
    // If renaming fails, nothing is saved. If only the save fails, the new name is not undone
    // here.
    const MStatus renamed = host::attempt([&] { host::renameScene(fileName.asChar()); });
    return renamed ? save() : renamed;
}

bool MFileIO::isNewingFile()
{
    return service<SceneFile>().isNew;
}

bool MFileIO::isOpeningFile()
{
    return service<SceneFile>().isOpening;
}

bool MFileIO::isImportingFile()
{
    return service<SceneFile>().isImporting;
}

bool MFileIO::isReadingFile()
{
    return service<SceneFile>().isReading;
}

bool MFileIO::isWritingFile()
{
    return service<SceneFile>().isWriting;
}
