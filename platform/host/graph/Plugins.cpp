#include "foundation/Convert.h"
#include "graph/Graph.h"
#include "graph/Host.h"
#include "graph/PluginLibrary.h"
#include "graph/Tasks.h"
#include "mel/Interpreter.h"
#include "ui/DrawRegistry.h"

#include <maya/MObject.h>

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <sstream>

namespace host {
namespace {

namespace fs = std::filesystem;
using LibraryPtr = std::shared_ptr<PluginLibrary>;
using EntryPoint = PluginLibrary::EntryPoint;

constexpr const char* kInitializeSymbol = "_Z16initializePlugin7MObject";
constexpr const char* kUninitializeSymbol = "_Z18uninitializePlugin7MObject";

struct Loader {
    std::vector<LibraryPtr> libraries;
    std::map<MSceneMessage::Message, Signal<const MStringArray&>> signals;
};

std::string pluginName(const std::string& nameOrPath)
{
    const fs::path path(nameOrPath);
    return path.extension() == ".so" ? path.stem() : path.filename();
}

LibraryPtr findLibrary(const std::string& nameOrPath)
{
    for (const LibraryPtr& library : service<Loader>().libraries)
        if (library->name == pluginName(nameOrPath))
            return library;
    return nullptr;
}

void announce(MSceneMessage::Message message, const MStringArray& texts)
{
    instance().emit(message);
    pluginSignal(message)->emit(texts);
}

void runProcedures(const std::vector<std::string>& procedures)
{
    for (const std::string& procedure : procedures) {
        try {
            instance().interpreter().run(procedure);
        } catch (const Error& error) {
            display(control::Severity::Error, error.describe());
        }
    }
}

std::vector<Node*> nodesOf(const Plugin& plugin)
{
    std::vector<Node*> nodes;
    for (Node* node : graph().nodes())
        if (node->type().plugin == plugin.name)
            nodes.push_back(node);
    return nodes;
}

bool holdsCode(const PluginLibrary& library, const void* code)
{
    link_map *own = nullptr, *holder = nullptr;
    Dl_info info;
    return dlinfo(library.handle, RTLD_DI_LINKMAP, &own) == 0 &&
           dladdr1(code, &info, reinterpret_cast<void**>(&holder), RTLD_DL_LINKMAP) != 0 && holder == own;
}

/// Takes away whatever would call into the library once it is gone, which in Maya is a crash.
void close(const LibraryPtr& library)
{
    const auto report = [&](const std::string& what) { violation("The plug-in '" + library->name + "' left " + what); };
    while (!library->registrations.empty()) {
        const Registration leftover = library->registrations.back();
        report("the " + leftover.kind + " '" + leftover.name + "' registered.");
        library->remove(leftover.kind, leftover.name);
    }
    const auto isOwnCode = [&](const void* code) { return holdsCode(*library, code); };
    const bool tasksEnded = awaitTasks(isOwnCode);
    if (!tasksEnded)
        report("an MThreadAsync task running.");
    for (const CallbackInfo& callback : liveCallbacks())
        if (isOwnCode(callback.code) && removeCallback(callback.id))
            report("a callback of " + callback.kind + ".");
    for (const std::string& classification : service<DrawRegistry>().dropCreators(isOwnCode))
        report("an override for " + classification + ".");
    if (tasksEnded)
        dlclose(library->handle);
    library->handle = nullptr;
    std::erase(service<Loader>().libraries, library);
}

Plugin& initialize(const LibraryPtr& library)
{
    service<Loader>().libraries.push_back(library);
    if (!library->initialize || !library->uninitialize || !library->initialize(MObject(library))) {
        close(library);
        throw Error("initializePlugin function failed (" + library->name + ")");
    }
    runProcedures(library->uiCreation);
    announce(MSceneMessage::kAfterPluginLoad, {toMString(library->path), toMString(library->name)});
    if (!library->alive())
        throw Error("The plug-in \"" + library->name + "\" was unloaded while it was loading.");
    return *library;
}

/// False, with the plug-in still loaded, if its uninitializePlugin fails.
bool unload(const LibraryPtr& library)
{
    library->unloading = true;
    announce(MSceneMessage::kBeforePluginUnload, {toMString(library->name)});
    runProcedures(library->uiDeletion);
    const std::vector<Node*> nodes = nodesOf(*library);
    std::for_each(nodes.rbegin(), nodes.rend(), [](Node* node) { graph().deleteNode(*node); });
    const bool uninitialized = library->uninitialize(MObject(library));
    library->unloading = false;
    if (!uninitialized)
        return false;
    close(library);
    announce(MSceneMessage::kAfterPluginUnload, {toMString(library->name), toMString(library->path)});
    return true;
}

auto matching(const std::string& kind, const std::string& name)
{
    return [&](const Registration& registration) { return registration.kind == kind && registration.name == name; };
}

} // namespace

bool Plugin::add(Registration registration)
{
    if (findRegistration(registration.kind, registration.name))
        return false;
    registrations.push_back(std::move(registration));
    return true;
}

bool Plugin::remove(const std::string& kind, const std::string& registeredName)
{
    const auto found = std::find_if(registrations.begin(), registrations.end(), matching(kind, registeredName));
    if (found == registrations.end())
        return false;
    const std::function<void()> withdraw = std::move(found->withdraw);
    registrations.erase(found);
    if (withdraw)
        withdraw();
    return true;
}

std::vector<std::string> Plugin::namesOf(const std::string& kind) const
{
    std::vector<std::string> names;
    for (const Registration& registration : registrations)
        if (registration.kind == kind)
            names.push_back(registration.name);
    return names;
}

const Registration* findRegistration(const std::string& kind, const std::string& name)
{
    for (const Plugin* plugin : loadedPlugins()) {
        const auto found =
            std::find_if(plugin->registrations.begin(), plugin->registrations.end(), matching(kind, name));
        if (found != plugin->registrations.end())
            return &*found;
    }
    return nullptr;
}

std::string locatePlugin(const std::string& nameOrPath)
{
    std::vector<std::string> folders = instance().options().pluginFolders;
    const char* searchPath = std::getenv("MAYA_PLUG_IN_PATH");
    std::istringstream stream(searchPath ? searchPath : "");
    for (std::string folder; std::getline(stream, folder, ':');)
        if (!folder.empty())
            folders.push_back(folder);
    if (nameOrPath.find('/') != std::string::npos)
        folders = {"."};

    const std::string file = nameOrPath.ends_with(".so") ? nameOrPath : nameOrPath + ".so";
    std::error_code ignored;
    for (const fs::path folder : folders)
        if (fs::is_regular_file(folder / file, ignored))
            return fs::absolute(folder / file, ignored).lexically_normal();
    return {};
}

Plugin& loadPlugin(const std::string& nameOrPath)
{
    if (Plugin* loaded = findPlugin(nameOrPath))
        return *loaded;
    const auto library = std::make_shared<PluginLibrary>();
    library->name = pluginName(nameOrPath);
    library->path = locatePlugin(nameOrPath);
    if (library->path.empty())
        throw Error("Plug-in, \"" + nameOrPath + "\", was not found on MAYA_PLUG_IN_PATH.");

    announce(MSceneMessage::kBeforePluginLoad, {toMString(library->path)});
    library->handle = dlopen(library->path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library->handle)
        throw Error("Unable to dynamically load: " + std::string(dlerror()));
    library->initialize = reinterpret_cast<EntryPoint>(dlsym(library->handle, kInitializeSymbol));
    library->uninitialize = reinterpret_cast<EntryPoint>(dlsym(library->handle, kUninitializeSymbol));
    return initialize(library);
}

Plugin& loadLinkedPlugin(const std::string& name, EntryPoint initializer, EntryPoint uninitializer)
{
    if (Plugin* loaded = findPlugin(name))
        return *loaded;
    const auto library = std::make_shared<PluginLibrary>();
    library->name = library->path = name;
    library->handle = dlopen(nullptr, RTLD_NOW);
    library->initialize = initializer;
    library->uninitialize = uninitializer;
    announce(MSceneMessage::kBeforePluginLoad, {toMString(library->path)});
    return initialize(library);
}

void unloadPlugin(const std::string& nameOrPath, bool force)
{
    const LibraryPtr library = findLibrary(nameOrPath);
    if (!library || library->unloading)
        throw Error("Plug-in, \"" + nameOrPath + "\", is not loaded.");
    if (!force && !nodesOf(*library).empty())
        throw Error("Plug-in, \"" + library->name + "\", cannot be unloaded because it is still in use.");
    if (!unload(library))
        throw Error("uninitializePlugin function failed (" + library->name + ")");
}

void unloadAllPlugins()
{
    const auto& libraries = service<Loader>().libraries;
    while (!libraries.empty()) {
        const LibraryPtr library = libraries.back();
        if (!unload(library)) {
            display(control::Severity::Error, "uninitializePlugin function failed (" + library->name + ")");
            close(library);
        }
    }
}

Plugin* findPlugin(const std::string& nameOrPath)
{
    return findLibrary(nameOrPath).get();
}

std::vector<Plugin*> loadedPlugins()
{
    std::vector<Plugin*> plugins;
    if (isRunning())
        for (const LibraryPtr& library : service<Loader>().libraries)
            plugins.push_back(library.get());
    return plugins;
}

Signal<const MStringArray&>* pluginSignal(MSceneMessage::Message message)
{
    const bool isAboutPlugin =
        message >= MSceneMessage::kBeforePluginLoad && message <= MSceneMessage::kAfterPluginUnload;
    return isAboutPlugin ? &service<Loader>().signals[message] : nullptr;
}

} // namespace host
