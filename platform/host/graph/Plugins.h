// Loading and unloading plug-ins, and what each has registered.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

struct Registration {
    std::string kind; // "node", "data", "command", "translator", "renderer", "dragAndDrop"
    std::string name;
    std::function<void()> withdraw; // may be empty
    void* (*creator)() = nullptr;
};

struct Plugin {
    std::string name, path, vendor, version, apiVersion;
    std::vector<Registration> registrations;
    std::vector<std::string> uiCreation, uiDeletion; // MEL procedures

    /// Records something registered through MFnPlugin. False if it is there already.
    bool add(Registration registration);
    /// Withdraws it. False if it is not there.
    bool remove(const std::string& kind, const std::string& name);
    std::vector<std::string> namesOf(const std::string& kind) const;
};

/// Takes a path, or a name that is looked for in the host's plug-in folders and MAYA_PLUG_IN_PATH. Throws Error.
/// A plug-in that is loaded already is just returned.
Plugin& loadPlugin(const std::string& nameOrPath);
/// Throws Error. Without `force` it refuses while the scene has nodes of the plug-in's types; with it they are deleted.
void unloadPlugin(const std::string& nameOrPath, bool force = false);
/// Null unless it is loaded.
Plugin* findPlugin(const std::string& nameOrPath);
std::vector<Plugin*> loadedPlugins();
/// Among all loaded plug-ins. Null if there is none.
const Registration* findRegistration(const std::string& kind, const std::string& name);
/// Empty if there is no such library.
std::string locatePlugin(const std::string& nameOrPath);

} // namespace host
