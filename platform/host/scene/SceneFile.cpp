/*
 * Carries out new, open, import, save and export on the one SceneFile service, and sends the
 * callbacks and events around each. The operations follow one pattern: check what can be checked,
 * raise a flag, announce the start, do the work, announce the end. Checks come first so that a
 * refused request leaves the scene alone and sends no messages. The flags stay up while the
 * messages go out, which keeps a callback from replacing the scene in the middle of an operation.
 */
#include "scene/SceneFile.h"

#include "foundation/Project.h"
#include "graph/Graph.h"
#include "graph/Host.h"
#include "graph/Plugins.h"
#include "scene/Files.h"
#include "scene/SceneReader.h"
#include "scene/SceneWriter.h"

#include <maya/MPxFileTranslator.h>

#include <algorithm>
#include <filesystem>

namespace host {
namespace {

constexpr const char* kMayaAscii = "mayaAscii";

// Sets a flag for the length of a scope and puts back the earlier value, not false, so that nested
// use works. The destructor also runs when an error leaves the scope. A copy would restore the
// flag a second time, hence no copying.
class Raised {
public:
    explicit Raised(bool& flag) : m_flag(flag), m_before(std::exchange(flag, true)) {}
    Raised(const Raised&) = delete;
    ~Raised() { m_flag = m_before; }

private:
    bool& m_flag;
    bool m_before;
};

// The gate for new and open. An operation under way is refused even with force, which covers
// unsaved changes and nothing else.
SceneFile& sceneToReplace(bool force)
{
    SceneFile& file = service<SceneFile>();
    if (file.isNew || file.isOpening || file.isImporting || file.isWriting)
        throw Error("The scene cannot be replaced while a file operation is under way.");
    if (graph().modified && !force)
        throw Error("Unsaved changes.");
    return file;
}

// The event goes out before the reset, while listeners can still see the old scene. The path is
// cleared too, so that a read that fails later leaves the scene untitled.
void clearScene(SceneFile& file)
{
    instance().emitEvent("PreFileNewOrOpened");
    instance().resetScene();
    file.path.clear();
    file.info.clear();
    file.unmetRequirements.clear();
    file.references.clear();
}

/// Whoever heard that a file is being read is told when that ends, however it ends.
template <class Read, class Announce>
void readThenAnnounce(Read read, Announce announce)
{
    try {
        // Lives inside the try block, so isReading is back to its former value before either call
        // of announce.
        const Raised reading(service<SceneFile>().isReading);
        read();
    } catch (const Error&) {
        announce();
        throw;
    }
    announce();
}

MFileObject fileObject(const std::string& path)
{
    MFileObject file;
    file.setRawFullName(path.c_str());
    return file;
}

// The caller owns the new translator. The cast relies on entries registered as "translator" having
// a creator that makes one.
std::unique_ptr<MPxFileTranslator> makeTranslator(const std::string& name)
{
    const Registration* registration = findRegistration("translator", name);
    if (!registration)
        throw Error("Invalid file type specified: " + name);
    return std::unique_ptr<MPxFileTranslator>(static_cast<MPxFileTranslator*>(registration->creator()));
}

/// Null for a Maya ASCII file.
std::unique_ptr<MPxFileTranslator> translatorFor(const std::string& path, const std::string& type)
{
    constexpr std::size_t kSampleSize = 1024;
    if (!type.empty())
        return type == kMayaAscii ? nullptr : makeTranslator(type);
    // Without a given type, the loaded plug-ins are asked in turn with a sample from the start of
    // the file. The first that answers kIsMyFileType wins; a mere "could be" is not enough. If
    // none claims the file, it is taken for Maya ASCII and SceneReader judges it.
    const std::string sample = readWholeFile(path, kSampleSize);
    for (const Plugin* plugin : loadedPlugins()) {
        for (const std::string& name : plugin->namesOf("translator")) {
            auto translator = makeTranslator(name);
            if (translator->identifyFile(fileObject(path), sample.c_str(), short(sample.size())) ==
                MPxFileTranslator::kIsMyFileType)
                return translator;
        }
    }
    return nullptr;
}

/// A folder's name would otherwise become that of a hidden file in it, or the save would fail only once it is under
/// way.
void refuseFolder(const std::filesystem::path& path)
{
    std::error_code ignored;
    // A path that ends in a slash has no file name and counts as a folder even if nothing exists
    // there. The error code keeps is_directory from throwing.
    if (!path.has_filename() || std::filesystem::is_directory(path, ignored))
        throw Error("A scene is saved as a file, and this is a folder: " + path.string());
}

// Refuses what cannot be saved, then completes the name: "shot" becomes "shot.ma", while "shot.v2"
// already has an extension and stays as it is.
std::string pathToSave(const std::string& fileName)
{
    if (fileName.empty())
        throw Error("A scene needs a file name.");
    const std::string path = std::filesystem::path(resolveInProject(fileName)).lexically_normal().string();
    refuseFolder(path);
    if (path.ends_with(".mb"))
        throw Error("Maya's binary format is not supported: " + path);
    return std::filesystem::path(path).has_extension() ? path : path + ".ma";
}

} // namespace

void SceneFile::setInfo(const std::string& key, const std::string& value)
{
    // A linear search in a vector, so entries keep the order in which they came and a repeated key
    // changes its value in place.
    const auto found = std::ranges::find(info, key, &std::pair<std::string, std::string>::first);
    if (found == info.end())
        info.emplace_back(key, value);
    else
        found->second = value;
}

std::string locateScene(const std::string& fileName)
{
    std::error_code ignored;
    const std::string inProject = resolveInProject(fileName);
    for (const std::string& path : {inProject, resolveInProject("scenes/" + fileName), fileName})
        if (std::filesystem::exists(path, ignored))
            return std::filesystem::absolute(path, ignored).lexically_normal().string();
    // Nothing was found, so the project path is returned for the later read to fail on and name.
    return inProject;
}

void newScene(bool force)
{
    SceneFile& file = sceneToReplace(force);
    const Raised underWay(file.isNew);
    instance().emit(MSceneMessage::kBeforeNew);
    clearScene(file);
    // Cleared after the reset and before the messages, so that listeners to kSceneUpdate find an
    // unmodified scene.
    graph().modified = false;
    instance().emit(MSceneMessage::kSceneUpdate);
    instance().emit(MSceneMessage::kAfterNew);
    instance().emitEvent("NewSceneOpened");
    instance().emitEvent("SceneOpened");
}

void openScene(const std::string& fileName, bool force)
{
    SceneFile& file = sceneToReplace(force);
    const std::string path = locateScene(fileName);
    // Built before anything is cleared: the constructor reads and checks the whole file, and its
    // errors leave the old scene in place.
    SceneReader reader(path, SceneReader::Mode::Open);

    const Raised underWay(file.isOpening);
    instance().emit(MSceneMessage::kBeforeOpen);
    readThenAnnounce(
        [&] {
            clearScene(file);
            reader.read();
            // Set once read() has returned. After an error the path stays empty, as clearScene
            // left it.
            file.path = path;
        },
        [] {
            graph().modified = false;
            instance().emitEvent("PostSceneRead");
            instance().emit(MSceneMessage::kSceneUpdate);
            instance().emit(MSceneMessage::kAfterOpen);
            instance().emitEvent("SceneOpened");
        });
}

void importFile(const std::string& fileName, const std::string& type, const std::string& options)
{
    const std::string path = locateScene(fileName);
    const std::unique_ptr<MPxFileTranslator> translator = translatorFor(path, type);
    // Exactly one of reader and translator is set from here on. Whichever it is, the file is tried
    // before kBeforeImport goes out.
    std::optional<SceneReader> reader;
    if (!translator)
        reader.emplace(path, SceneReader::Mode::Import);
    else if (!translator->haveReadMethod())
        throw Error("Files of this type cannot be imported: " + path);
    else
        readWholeFile(path, 0); // a translator is never handed a file that cannot be read

    const Raised underWay(service<SceneFile>().isImporting);
    instance().emit(MSceneMessage::kBeforeImport);
    readThenAnnounce(
        [&] {
            if (reader)
                reader->read();
            else if (!translator->reader(fileObject(path), options.c_str(), MPxFileTranslator::kImportAccessMode))
                throw Error("Error reading file: " + path);
        },
        [] {
            instance().emitEvent("PostSceneRead");
            instance().emit(MSceneMessage::kSceneUpdate);
            instance().emit(MSceneMessage::kAfterImport);
            instance().emitEvent("SceneImported");
        });
}

void renameScene(const std::string& fileName)
{
    // pathToSave throws before the assignment, so a refused name leaves the old one. Nothing is
    // written to disk here.
    service<SceneFile>().path = pathToSave(fileName);
}

void saveScene()
{
    SceneFile& file = service<SceneFile>();
    if (file.path.empty())
        throw Error("The scene has no name. Give it one with file -rename.");
    // The path may have been set long ago or come from openScene, so it is tested again before the
    // messages begin.
    refuseFolder(file.path);
    const Raised underWay(file.isWriting);
    instance().emit(MSceneMessage::kBeforeSave);
    // The text is complete before replaceFile is called, so an error while making it does not
    // touch the old file. Changes made by kBeforeSave callbacks are included. The modified flag is
    // cleared afterwards, so a failed save leaves it up.
    replaceFile(file.path, sceneText(file.path));
    graph().modified = false;
    instance().emit(MSceneMessage::kAfterSave);
    instance().emitEvent("SceneSaved");
}

// Unlike saveScene, this leaves the scene's path and its modified flag alone.
void exportScene(const std::string& fileName)
{
    const std::string path = pathToSave(fileName);
    const Raised underWay(service<SceneFile>().isWriting);
    instance().emit(MSceneMessage::kBeforeExport);
    replaceFile(path, sceneText(path));
    instance().emit(MSceneMessage::kAfterExport);
}

} // namespace host
