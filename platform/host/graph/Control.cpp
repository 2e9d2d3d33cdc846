// Running MEL and loading plug-ins for tests and the program, and listing what is registered.
#include "graph/Error.h"
#include "graph/Host.h"
#include "graph/PluginLibrary.h"
#include "mel/Interpreter.h"

namespace host::control {
namespace {

// Turns what the action returns into strings, and numeric results into numbers as well. An Error
// becomes a Result with `ok` false; any other exception passes through to the caller.
Result resultOf(const std::function<mel::Value()>& action)
{
    Result result;
    try {
        mel::Value value = action();
        // Flattened to floats so that the numeric test below accepts it. The array copies the
        // three numbers before the assignment replaces the vector that the pointer refers to.
        if (const auto* vector = value.getIf<mel::Vector>())
            value = mel::FloatArray{vector->x, vector->y, vector->z};
        if (const auto* matrix = value.getIf<mel::Matrix>())
            value = mel::FloatArray(matrix->cells);
        result.strings = value.toStrings();
        if (value.isNumber() || value.getIf<mel::IntArray>() || value.getIf<mel::FloatArray>())
            result.numbers = value.toFloats();
    } catch (const Error& error) {
        // Replaces the whole result, so nothing gathered before the throw remains.
        result = {.ok = false, .error = error.describe()};
    }
    return result;
}

} // namespace

Result runMel(const std::string& text)
{
    return resultOf([&] { return instance().interpreter().run(text); });
}

Result runMelFile(const std::string& path)
{
    return resultOf([&] { return instance().interpreter().runFile(path); });
}

Result loadPlugin(const std::string& nameOrPath)
{
    // The result carries the plug-in's name, even when a path was given.
    return resultOf([&] { return host::loadPlugin(nameOrPath).name; });
}

Result loadLinkedPlugin(const std::string& name, MStatus (*initialize)(MObject), MStatus (*uninitialize)(MObject))
{
    return resultOf([&] { return host::loadLinkedPlugin(name, initialize, uninitialize).name; });
}

Result unloadPlugin(const std::string& name, bool force)
{
    return resultOf([&] {
        // Qualified, because the plain name would find this namespace's own function of that name.
        host::unloadPlugin(name, force);
        return name;
    });
}

std::vector<std::string> liveCallbacks()
{
    std::vector<std::string> kinds;
    // One entry for each callback, so a kind recurs as often as it has live callbacks.
    for (const CallbackInfo& callback : host::liveCallbacks())
        kinds.push_back(callback.kind);
    return kinds;
}

std::vector<std::string> registrations()
{
    std::vector<std::string> all;
    for (const Plugin* plugin : loadedPlugins())
        for (const Registration& registration : plugin->registrations)
            all.push_back(registration.kind + " " + registration.name);
    return all;
}

} // namespace host::control
