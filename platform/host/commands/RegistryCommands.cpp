// The commands through which scripts register things with the application: callbacks, renderer and filePathEditor.
#include "commands/ScriptingCommands.h"
#include "graph/Host.h"
#include "mel/FlagTable.h"
#include "mel/Interpreter.h"
#include "mel/Operators.h"

#include <algorithm>

namespace host {
namespace {

// Equality covers all three strings, so a callback is identified by hook, owner and procedure
// together. Adding and removing in `callbacks` both rely on that.
struct Hook {
    std::string name, owner, procedure;
    bool operator==(const Hook&) const = default;
};

// The state that the three commands share, reached through `service<Registry>()`. The hooks are
// kept in a vector because callbacks run in the order in which they were added.
struct Registry {
    std::vector<Hook> hooks;
    std::map<std::string, std::map<std::string, mel::Value>> renderers; // by name, then by flag
    std::map<std::string, std::string> filePathLabels;
};

// Names come out in the map's own order, which for the std::map members of Registry is sorted and
// not the order of registration.
template <class Map>
mel::StringArray keys(const Map& map)
{
    mel::StringArray names;
    for (const auto& entry : map)
        names.push_back(entry.first);
    return names;
}

// Picks one operation in a fixed order: adding or removing, then clearing, then listing or
// executing. A call that mixes them is served by the first that applies.
mel::Value callbacks(const mel::Arguments& arguments)
{
    std::vector<Hook>& hooks = service<Registry>().hooks;
    // The inner lookup is the default of the outer one, so the procedure comes from addCallback if
    // that is given and otherwise from removeCallback.
    const Hook given{arguments.string("hook"), arguments.string("owner"),
                     arguments.string("addCallback", arguments.string("removeCallback"))};
    // A filter that was left out matches everything. With only a hook given, the callbacks of all
    // its owners match; with neither given, clearing empties the whole list.
    const auto matches = [&](const Hook& hook) {
        return (given.name.empty() || hook.name == given.name) && (given.owner.empty() || hook.owner == given.owner);
    };

    if (arguments.has("addCallback") || arguments.has("removeCallback")) {
        if (given.name.empty() || given.owner.empty())
            throw mel::Error("callbacks: A hook and an owner must be given.");
        // Erasing first keeps the list free of duplicates: adding the same callback twice leaves
        // one entry, moved to the end. Removing one that is not there changes nothing.
        std::erase(hooks, given);
        if (arguments.has("addCallback"))
            hooks.push_back(given);
        return {};
    }
    if (arguments.has("clearCallbacks") || arguments.has("clearAllCallbacks")) {
        std::erase_if(hooks, matches);
        return {};
    }
    // Listing works without a hook, but executing needs one, as an empty name would match and run
    // the callbacks of every hook.
    if (!arguments.has("listCallbacks") && (!arguments.has("executeCallbacks") || given.name.empty()))
        throw mel::Error("callbacks: An operation and a hook must be given.");

    std::vector<mel::Value> results;
    // A callback may add or remove callbacks.
    for (const Hook& hook : std::vector<Hook>(hooks)) {
        if (matches(hook))
            results.push_back(arguments.has("listCallbacks")
                                  ? hook.procedure
                                  : instance().interpreter().call(hook.procedure, arguments.objects()));
    }
    // Callbacks that returned nothing leave a default value, which is dropped, so the array can be
    // shorter than the number of procedures called.
    std::erase(results, mel::Value());
    return mel::makeArray(results);
}

// Registers, edits, queries, tests or removes one renderer. The list of names is answered first
// because it needs no object.
mel::Value renderer(const mel::Arguments& arguments)
{
    auto& renderers = service<Registry>().renderers;
    if (arguments.has("namesOfAvailableRenderers"))
        return keys(renderers);
    const std::string name = arguments.object();
    if (arguments.has("exists"))
        return renderers.contains(name);
    if (arguments.has("unregisterRenderer")) {
        renderers.erase(name);
        return {};
    }
    // Neither query nor edit means that a new renderer is being registered.
    const bool creates = !arguments.isQuery() && !arguments.isEdit();
    // One comparison covers both errors. Registering fails if the name is known (true == true),
    // and editing or querying fails if it is unknown (false == false).
    if (renderers.contains(name) == creates)
        throw mel::Error("renderer: Renderer " + name + (creates ? " is registered already." : " is not registered."));

    // This inserts an entry only when registering, since the check above has made sure that an
    // edited or queried renderer exists.
    auto& properties = renderers[name];
    // The order matters: value i of addGlobalsTab goes to list i.
    constexpr const char* tabLists[] = {"globalsTabLabels", "globalsTabCreateProcNames", "globalsTabUpdateProcNames"};
    // `emplace` leaves a list alone that is already there, so an edit adds to earlier tabs, and
    // the `getIf` below finds an array to append to.
    for (const char* list : tabLists)
        properties.emplace(list, mel::StringArray());
    // A query answers for its first flag and ignores the rest. A property that was never set is
    // stored and returned as an empty string.
    for (const auto& [flag, values] : arguments.uses()) {
        if (arguments.isQuery())
            return properties.emplace(flag->longName, "").first->second;
        // For `-addGlobalsTab "Common" "make" "update"`, "Common" goes to the labels, "make" to
        // the create procedures and "update" to the update procedures, so the same index in each
        // list belongs to one tab.
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (flag->longName == "addGlobalsTab")
                properties[tabLists[i]].getIf<mel::StringArray>()->push_back(values[i].toString());
            else
                properties[flag->longName] = values[i];
        }
    }
    return name;
}

mel::Value filePathEditor(const mel::Arguments& arguments)
{
    auto& labels = service<Registry>().filePathLabels;
    if (arguments.has("listRegisteredTypes"))
        return keys(labels);
    if (arguments.isQuery()) {
        // In a query typeLabel carries the type to look up, whereas on registration it carries the
        // label to store. An unknown type gives an empty string.
        const auto found = labels.find(arguments.string("typeLabel"));
        return found == labels.end() ? "" : found->second;
    }
    // Deregistering wins if both operations are given, and an unknown type is ignored. Registering
    // a known type replaces its label.
    if (arguments.has("deregisterType"))
        labels.erase(arguments.string("deregisterType"));
    else if (arguments.has("registerType"))
        labels[arguments.string("registerType")] = arguments.string("typeLabel");
    else
        throw mel::Error("filePathEditor: No operation was given.");
    return {};
}

} // namespace

void addRegistryCommands(mel::Interpreter& interpreter)
{
    interpreter.addCommand("callbacks",
                           {.flags = mel::flagTable("addCallback/ac:s removeCallback/rc:s hook/h:s owner/o:s "
                                                    "executeCallbacks/ec listCallbacks/lc clearCallbacks/cc "
                                                    "clearAllCallbacks/cac")},
                           callbacks);
    // The one object allowed is the renderer's name. The long names in this table are also the
    // keys under which `renderer` stores the properties, so renaming a flag renames its property.
    interpreter.addCommand(
        "renderer",
        {.flags = mel::flagTable(
             "rendererUIName/ui:s renderProcedure/r:s logoImageName/log:s iprRenderProcedure/ipr:s "
             "iprOptionsProcedure/io:s isRunningIprProcedure/isr:s startIprRenderProcedure/sti:s "
             "stopIprRenderProcedure/spi:s refreshIprRenderProcedure/rfi:s pauseIprRenderProcedure/psi:s "
             "changeIprRegionProcedure/cir:s batchRenderProcedure/br:s cancelBatchRenderProcedure/cbr:s "
             "showBatchRenderProcedure/sbr:s renderSequenceProcedure/rs:s commandRenderProcedure/cr:s "
             "addGlobalsTab/agt:sss* globalsTabLabels/gtl globalsTabCreateProcNames/gtc globalsTabUpdateProcNames/gtu "
             "exists/ex unregisterRenderer/unr namesOfAvailableRenderers/ava"),
         .query = true,
         .edit = true,
         .maxObjects = 1},
        renderer);
    interpreter.addCommand("filePathEditor",
                           {.flags = mel::flagTable("registerType/rt:s deregisterType/dt:s typeLabel/tl:s! "
                                                    "temporary/tmp listRegisteredTypes/lrt"),
                            .query = true},
                           filePathEditor);
}

} // namespace host
