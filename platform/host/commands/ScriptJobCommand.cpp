// scriptJob: scripts that run when the host is next idle after something has happened, once for any number of causes.
#include "commands/ScriptingCommands.h"
#include "graph/Graph.h"
#include "graph/Host.h"
#include "mel/FlagTable.h"
#include "mel/Interpreter.h"
#include "ui/ControlTree.h"

#include <maya/MNodeMessage.h>

#include <utility>

namespace host {
namespace {

// Masks that `watchPlug` tests against the message of an attribute signal. An attribute job reacts
// to connections too, a connection job to nothing else.
constexpr int kConnectionChange = MNodeMessage::kConnectionMade | MNodeMessage::kConnectionBroken;
constexpr int kAttributeChange = kConnectionChange | MNodeMessage::kAttributeSet | MNodeMessage::kAttributeArrayAdded |
                                 MNodeMessage::kAttributeArrayRemoved;

// A job owns its signal connections and removes them when destroyed, so erasing it from the map is
// all that killing it takes.
struct Job {
    ~Job()
    {
        for (const CallbackId callback : callbacks)
            removeCallback(callback);
    }

    std::string trigger, subject, script;
    // Compared by address for replacePrevious. The job is erased when the control is deleted.
    const ui::Control* parent = nullptr;
    bool once = false;
    // True from the first cause until the script is about to run.
    bool pending = false;
    std::vector<CallbackId> callbacks;
};

using Jobs = std::map<int, std::unique_ptr<Job>>;

// Ids count up and are not reused when a job ends, so a run still waiting for idle time cannot hit
// a newer job by mistake.
struct JobList {
    Jobs jobs;
    int lastId = 0;
};

Jobs& jobs()
{
    return service<JobList>().jobs;
}

// Looks the job up by id, as it may have been killed between `schedule` and the idle moment.
void run(int id)
{
    const auto found = jobs().find(id);
    if (found == jobs().end())
        return;
    // Copied because the job may be erased two steps below, or by the script itself while it runs.
    const std::string script = found->second->script;
    // Cleared before the script runs, so that a change made by the script can schedule the job
    // again.
    found->second->pending = false;
    if (found->second->once)
        jobs().erase(found);
    instance().interpreter().run(script);
}

void schedule(int id)
{
    // `exchange` returns the old state, so ten changes before the next idle moment post a single
    // run.
    if (!std::exchange(jobs().at(id)->pending, true))
        postIdle([id] { run(id); });
}

// The connection is stored in the job it kills, so it disappears with the job however that ends.
void killOn(Signal<>& signal, int id, Job& job)
{
    job.callbacks.push_back(signal.connect([id] { jobs().erase(id); }));
}

void watchPlug(int id, Job& job, bool anyIndex)
{
    const Plug watched = graph().findPlug(job.subject);
    if (!watched)
        throw Error("scriptJob: Could not find attribute " + job.subject + ".");
    const int causes = job.trigger == "attributeChange" ? kAttributeChange : kConnectionChange;
    NodeSignals& signals = watched.node->signals();
    job.callbacks.push_back(signals.attributeChanged.connect([=](int message, const Plug& plug, const Plug&) {
        // Both directions count: a change of translateX concerns a job on translate, and a change
        // of translate one on translateX. With `anyIndex` the attributes are compared instead of
        // the plugs, so other elements of the same array count too.
        const bool concerned = plug.isWithin(watched) || watched.isWithin(plug) ||
                               (anyIndex && plug.attribute->isWithin(*watched.attribute));
        if ((message & causes) && concerned)
            schedule(id);
    }));
    // The watched plug refers to the node, so the job must end before the node is removed.
    killOn(signals.preRemoval, id, job);
}

Signal<>& signalOf(const Job& job)
{
    if (job.trigger == "uiDeleted")
        return ui::tree().get(job.subject).deleted;
    // A node that is not found falls through to the error at the end. Triggers other than the two
    // deletions take their subject as the name of an event.
    if (job.trigger == "nodeDeleted") {
        if (Node* node = graph().findNode(job.subject))
            return node->signals().preRemoval;
    } else if (Signal<>* event = instance().event(job.subject)) {
        return *event;
    }
    throw Error("scriptJob: Could not find " + job.subject + ".");
}

int createJob(const mel::Arguments& arguments)
{
    auto job = std::make_unique<Job>();
    for (const auto& [flag, values] : arguments.uses()) {
        // In the flag table only the triggers take two values, so the count alone identifies them.
        // If several are given, the last one wins.
        if (values.size() == 2) {
            job->trigger = flag->longName;
            job->subject = values[0].toString();
            job->script = values[1].toString();
        }
    }
    if (job->trigger.empty())
        throw Error("scriptJob: An event or a condition must be given.");
    // Something can be deleted only once, so such jobs are always removed after running.
    job->once = arguments.boolean("runOnce") || job->trigger.ends_with("Deleted");

    // The id is needed before the job is stored, because the signal callbacks capture it.
    const int id = ++service<JobList>().lastId;
    if (job->trigger.ends_with("Change"))
        watchPlug(id, *job, arguments.has("disregardIndex"));
    else
        job->callbacks.push_back(signalOf(*job).connect([id] { schedule(id); }));
    if (arguments.has("killWithScene"))
        killOn(instance().sceneCleared, id, *job);
    // Earlier jobs of the parent are erased while the new one is still outside the map, so it
    // cannot erase itself.
    if (arguments.has("parent")) {
        ui::Control& parent = ui::tree().get(arguments.string("parent"));
        job->parent = &parent;
        if (arguments.has("replacePrevious"))
            std::erase_if(jobs(), [&](const auto& entry) { return entry.second->parent == &parent; });
        killOn(parent.deleted, id, *job);
    }
    // Stored last: if anything above throws, the unfinished job is destroyed along with its
    // connections, and only an id is used up.
    jobs()[id] = std::move(job);
    return id;
}

mel::Value scriptJob(const mel::Arguments& arguments)
{
    if (arguments.has("exists"))
        return jobs().contains(arguments.integer("exists"));
    if (arguments.has("kill")) {
        if (jobs().erase(arguments.integer("kill")) == 0)
            throw Error("scriptJob: There is no job " + arguments.string("kill") + ".");
        return {};
    }
    // Whatever is not a test, a kill or a listing is taken as a request for a new job.
    if (!arguments.has("listJobs"))
        return createJob(arguments);
    mel::StringArray lines;
    for (const auto& [id, job] : jobs())
        lines.push_back(std::to_string(id) + ": -" + job->trigger + " " + mel::quote(job->subject) + " " +
                        mel::quote(job->script));
    return lines;
}

} // namespace

void addScriptJobCommand(mel::Interpreter& interpreter)
{
    interpreter.addCommand(
        "scriptJob",
        {.flags = mel::flagTable("attributeChange/ac:ss connectionChange/con:ss event/e:ss uiDeleted/uid:ss "
                                 "nodeDeleted/nd:ss parent/p:s replacePrevious/rp allChildren/alc disregardIndex/dri "
                                 "runOnce/ro:b killWithScene/kws compressUndo/cu:b kill/k:i force/f exists/ex:i "
                                 "listJobs/lj"),
         .maxObjects = 0},
        scriptJob);
}

} // namespace host
