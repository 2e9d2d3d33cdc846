/*
 * Carries out the file and fileInfo commands, which open, save, import, export and describe the
 * scene. The work on files is done by the functions of the scene module, and the code here chooses
 * among them by flag. The scene's path and its key and value notes live in the SceneFile service,
 * and whether it has changes lives in the graph. A query is answered first and separately from the
 * actions.
 */
#include "commands/SceneCommands.h"
#include "graph/Graph.h"
#include "graph/Host.h"
#include "mel/Interpreter.h"
#include "scene/SceneFile.h"

#include <maya/MPxNode.h>

#include <filesystem>

namespace host {
namespace {

/// The scene's own file, and those that the nodes of plug-ins want archived with it.
mel::StringArray listFiles(bool shortName, bool unresolvedName)
{
    mel::StringArray files;
    // A scene without a path adds nothing, so the list may start with the files of nodes.
    if (const std::filesystem::path scene = service<SceneFile>().path; !scene.empty())
        files.push_back(shortName ? scene.filename() : scene);
    for (const auto& node : graph().nodes()) {
        if (!node->userNode())
            continue;
        for (const MString& file : node->userNode()->getFilesToArchive(shortName, unresolvedName)) {
            // Empty names are dropped, so a node can report a file that is not set without leaving
            // a gap in the list.
            if (file.length() > 0)
                files.push_back(file.asChar());
        }
    }
    return files;
}

mel::Value queryFile(const mel::Arguments& arguments)
{
    // Comes before the name of the scene is considered, because shortName changes both answers and
    // does not ask a question by itself.
    if (arguments.has("list"))
        return listFiles(arguments.has("shortName"), arguments.has("unresolvedName"));
    if (arguments.has("modified") || arguments.has("anyModified"))
        return graph().modified;
    if (arguments.has("exists")) {
        // With an error code to fill, exists does not throw. A path that cannot be examined counts
        // as not existing.
        std::error_code ignored;
        return std::filesystem::exists(locateScene(arguments.object()), ignored);
    }
    if (arguments.has("type"))
        return mel::StringArray{"mayaAscii"};
    if (!arguments.has("sceneName"))
        throw Error("file needs a flag that says what to query.");
    // A scene without a path gives an empty string in both forms.
    const std::filesystem::path path = service<SceneFile>().path;
    return (arguments.has("shortName") ? path.filename() : path).string();
}

mel::Value fileCommand(const mel::Arguments& arguments)
{
    if (arguments.isQuery())
        return queryFile(arguments);
    // Stands before the check of the type, since an import hands its type on to importFile and may
    // name one that the other actions refuse.
    if (arguments.has("import")) {
        importFile(arguments.object(), arguments.string("type"), arguments.string("options"));
        return locateScene(arguments.object());
    }
    // A missing type counts as mayaAscii, so only a different one that was given is refused.
    if (arguments.string("type", "mayaAscii") != "mayaAscii")
        throw Error("Invalid file type specified: " + arguments.string("type"));

    if (arguments.has("modified")) {
        graph().modified = arguments.boolean("modified");
        return graph().modified;
    }
    if (arguments.has("newFile")) {
        newScene(arguments.has("force"));
        return "untitled";
    }
    if (arguments.has("exportAll")) {
        exportScene(arguments.object());
        return arguments.object();
    }
    // At most one of opening and renaming is done, with open taking precedence. The error is for
    // calls that have none of open, rename and save.
    if (arguments.has("open"))
        openScene(arguments.object(), arguments.has("force"));
    else if (arguments.has("rename"))
        renameScene(arguments.string("rename"));
    else if (!arguments.has("save"))
        throw Error("file needs a flag that says what to do.");
    // Tested apart from the chain above so that it can follow a rename: a call with both gives the
    // scene its new path and then saves it.
    if (arguments.has("save"))
        saveScene();
    // Read after the action, so the answer is the path that the scene has now.
    return service<SceneFile>().path;
}

mel::Value fileInfo(const mel::Arguments& arguments)
{
    SceneFile& file = service<SceneFile>();
    // Setting a note takes the key and then the value, and counts as a change to the scene.
    if (!arguments.isQuery()) {
        file.setInfo(arguments.object(0), arguments.object(1));
        graph().modified = true;
        return {};
    }
    mel::StringArray answer;
    // Without a key the answer is flat, with each key followed by its value. With a key it holds
    // the value alone, and is empty if there is no such key.
    for (const auto& [key, value] : file.info) {
        if (arguments.objects().empty())
            answer.insert(answer.end(), {key, value});
        else if (key == arguments.object())
            answer.push_back(value);
    }
    return answer;
}

} // namespace

void addFileCommands(mel::Interpreter& interpreter)
{
    interpreter.addCommand("file",
                           {.flags = {{"new", "newFile"},
                                      {"o", "open"},
                                      {"i", "import"},
                                      {"s", "save"},
                                      {"ea", "exportAll"},
                                      {"rn", "rename", "s"},
                                      {"f", "force"},
                                      {"typ", "type", "s"},
                                      {"op", "options", "s"},
                                      {"iv", "ignoreVersion"}, // no version is ever refused
                                      {"pmt", "prompt", "b"},  // nor anything asked
                                      {"mf", "modified", "b"},
                                      {"amf", "anyModified"},
                                      {"ex", "exists"},
                                      {"l", "list"},
                                      {"un", "unresolvedName"},
                                      {"sn", "sceneName"},
                                      {"shn", "shortName"}},
                            .query = true,
                            .maxObjects = 1},
                           fileCommand);
    // Two objects are needed to set a note, and a query uses one or none.
    interpreter.addCommand("fileInfo", {.query = true, .maxObjects = 2}, fileInfo);
}

} // namespace host
