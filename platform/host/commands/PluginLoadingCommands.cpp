#include "commands/SceneCommands.h"
#include "graph/Error.h"
#include "graph/Host.h"
#include "graph/Plugins.h"
#include "mel/Interpreter.h"

namespace host {
namespace {

struct TextQuery {
    mel::Flag flag;
    std::string Plugin::*text;
};

const TextQuery kTextQueries[] = {{{"n", "name"}, &Plugin::name},
                                  {{"p", "path"}, &Plugin::path},
                                  {{"v", "version"}, &Plugin::version},
                                  {{"vd", "vendor"}, &Plugin::vendor},
                                  {{"av", "apiVersion"}, &Plugin::apiVersion}};

struct RegistrationQuery {
    mel::Flag flag;
    const char* kind;
};

const RegistrationQuery kRegistrationQueries[] = {
    {{"dn", "dependNode"}, "node"},    {{"d", "data"}, "data"},
    {{"c", "command"}, "command"},     {{"t", "translator"}, "translator"},
    {{"rdr", "renderer"}, "renderer"}, {{"ddb", "dragAndDropBehavior"}, "dragAndDrop"}};

mel::Value loadPluginCommand(const mel::Arguments& arguments)
{
    mel::StringArray loaded;
    for (const std::string& name : arguments.objectNames()) {
        if (!findPlugin(name))
            loaded.push_back(loadPlugin(name).name);
        else if (!arguments.has("quiet"))
            display(control::Severity::Info, "Plug-in, \"" + name + "\", is already loaded. Skipped.");
    }
    return loaded;
}

mel::Value unloadPluginCommand(const mel::Arguments& arguments)
{
    for (const std::string& name : arguments.objectNames())
        unloadPlugin(name, arguments.has("force"));
    return arguments.objectNames();
}

mel::Value pluginInfo(const mel::Arguments& arguments)
{
    if (arguments.has("listPlugins")) {
        mel::StringArray names;
        for (const Plugin* plugin : loadedPlugins())
            names.push_back(plugin->name);
        return names;
    }
    const Plugin* plugin = findPlugin(arguments.object());
    if (arguments.has("loaded") || arguments.has("registered"))
        return plugin != nullptr;
    if (!plugin)
        throw Error("Plug-in, \"" + arguments.object() + "\", is not loaded.");
    for (const TextQuery& query : kTextQueries)
        if (arguments.has(query.flag.longName))
            return plugin->*query.text;
    for (const RegistrationQuery& query : kRegistrationQueries)
        if (arguments.has(query.flag.longName))
            return plugin->namesOf(query.kind);
    throw Error("pluginInfo needs a flag that says what to query.");
}

} // namespace

void addPluginLoadingCommands(mel::Interpreter& interpreter)
{
    mel::Syntax infoSyntax{.flags = {{"ls", "listPlugins"}, {"l", "loaded"}, {"r", "registered"}}, .query = true};
    for (const TextQuery& query : kTextQueries)
        infoSyntax.flags.push_back(query.flag);
    for (const RegistrationQuery& query : kRegistrationQueries)
        infoSyntax.flags.push_back(query.flag);

    interpreter.addCommand("pluginInfo", infoSyntax, pluginInfo);
    interpreter.addCommand("loadPlugin", {.flags = {{"qt", "quiet"}}, .minObjects = 1}, loadPluginCommand);
    interpreter.addCommand("unloadPlugin", {.flags = {{"f", "force"}}, .minObjects = 1}, unloadPluginCommand);
    interpreter.addCommand("flushIdleQueue", {.maxObjects = 0}, [](const mel::Arguments&) {
        control::pumpIdle();
        return mel::Value();
    });
}

} // namespace host
