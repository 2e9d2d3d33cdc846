// New, open, import and save, with the messages that go with them. Each throws Error.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace host {

/// A host service.
struct SceneFile {
    std::string path; // empty while the scene is untitled
    std::vector<std::pair<std::string, std::string>> info;
    // What the file asked for and did not get. It is saved again.
    std::map<std::string, std::string> unmetRequirements; // plug-in and version
    std::vector<std::string> references;                  // whole statements

    bool isNew = false, isOpening = false, isImporting = false, isReading = false, isWriting = false;

    void setInfo(const std::string& key, const std::string& value);
};

// Without `force` these two refuse to drop unsaved changes.
void newScene(bool force);
/// A file that is cut off, is not made of plain statements or holds a value that cannot be read is refused before the
/// old scene goes. After any other error the scene holds what was read until then, and is untitled so that saving
/// cannot replace the file by a part of it.
void openScene(const std::string& fileName, bool force);

/// `type` is "mayaAscii" or the name of a plug-in's file translator; if it is empty the file is asked.
void importFile(const std::string& fileName, const std::string& type = {}, const std::string& options = {});
void saveScene();
void exportScene(const std::string& fileName);
/// Gives the scene the name under which it will be saved.
void renameScene(const std::string& fileName);

/// A relative name is looked for in the project, in its scenes folder and in the working directory.
std::string locateScene(const std::string& fileName);

} // namespace host
