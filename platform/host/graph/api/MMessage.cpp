// Removing callbacks, and the messages that concern no node: scene messages, events and timers.
#include "graph/Api.h"
#include "graph/Idle.h"
#include "graph/PluginLibrary.h"

#include <maya/MEventMessage.h>
#include <maya/MTimerMessage.h>
#include <maya/MUserEventMessage.h>

using namespace host;

namespace {

/// A signal's argument is the client data of the poster.
struct UserEvents : std::map<std::string, Signal<void*>> {};

// Null if no such event is registered. The pointer refers into a std::map, so it survives the
// registration of other events but not the deregistration of its own.
Signal<void*>* findUserEvent(const MString& name)
{
    auto& events = service<UserEvents>();
    const auto found = events.find(toStd(name));
    return found == events.end() ? nullptr : &found->second;
}

} // namespace

MStatus MMessage::removeCallback(MCallbackId id)
{
    return host::removeCallback(id) ? MS::kSuccess : MS::kInvalidParameter;
}

MStatus MMessage::removeCallbacks(const MCallbackIdArray& ids)
{
    MStatus status;
    // One bad id does not stop the loop: the remaining callbacks are still removed, and the
    // failure is reported at the end.
    for (const MCallbackId id : ids)
        if (!removeCallback(id))
            status = MS::kInvalidParameter;
    return status;
}

MCallbackId MMessage::currentCallbackId(MStatus* status)
{
    // An id of 0 means that no callback is running, which is reported as a failure.
    succeedIf(host::currentCallbackId() != 0, status);
    return host::currentCallbackId();
}

MCallbackId MSceneMessage::addCallback(Message message, MBasicFunction function, void* clientData, MStatus* status)
{
    // Only the pointer to the client data is captured, so what it points to must live as long as
    // the callback is registered.
    return subscribe(&instance().sceneSignal(message), "MSceneMessage::addCallback", function, status,
                     [=] { function(clientData); });
}

MCallbackId MSceneMessage::addStringArrayCallback(Message message, MStringArrayFunction function, void* clientData,
                                                  MStatus* status)
{
    return subscribe(pluginSignal(message), "MSceneMessage::addStringArrayCallback", function, status,
                     [=](const MStringArray& texts) { function(texts, clientData); });
}

MCallbackId MEventMessage::addEventCallback(const MString& event, MBasicFunction function, void* clientData,
                                            MStatus* status)
{
    const std::string name = toStd(event);
    // Idle events have signals of their own and are looked up first; other names go to the host's
    // events.
    Signal<>* idle = idleEvent(name);
    const MCallbackId id = subscribe(
        idle ? idle : instance().event(name), "MEventMessage::addEventCallback", function, status,
        [=] { function(clientData); }, name);
    // Idle work is noted only when the subscription went through, as an id of 0 means that nothing
    // was added.
    if (idle && id != 0)
        noteIdleWork();
    return id;
}

MCallbackId MTimerMessage::addTimerCallback(float period, MElapsedTimeFunction function, void* clientData,
                                            MStatus* status)
{
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    // Each subscription keeps its own last call time and duration inside the lambda, hence
    // mutable. With a period of 0.5 and ticks at 0.2, 0.4 and 0.6 seconds, the first two return
    // and the third calls the function with 0.6. The next call is then due from 1.1 on, so late
    // ticks are not made up for. A forced tick skips the wait.
    auto tick = [=, last = Clock::now(), lastDuration = 0.0f](bool force) mutable {
        const auto start = Clock::now();
        const float elapsed = Seconds(start - last).count();
        if (!force && elapsed < period)
            return;
        // Taken from before the call, so the function's own running time counts towards the next
        // period.
        last = start;
        function(elapsed, lastDuration, clientData);
        // Handed over at the next call; the first call gets 0.
        lastDuration = Seconds(Clock::now() - start).count();
    };
    return subscribe(&timerTick(), "MTimerMessage::addTimerCallback", function, status, tick);
}

MStatus MUserEventMessage::registerUserEvent(const MString& event)
{
    if (injectedFailure("MUserEventMessage::registerUserEvent", toStd(event)))
        return MS::kFailure;
    // try_emplace leaves an existing event and its subscribers alone, and registering it again is
    // reported as a failure.
    return service<UserEvents>().try_emplace(toStd(event)).second ? MS::kSuccess : MS::kFailure;
}

MStatus MUserEventMessage::deregisterUserEvent(const MString& event)
{
    // Erasing the entry also destroys the event's signal, so a new registration of the same name
    // starts without the old subscribers.
    return service<UserEvents>().erase(toStd(event)) > 0 ? MS::kSuccess : MS::kInvalidParameter;
}

bool MUserEventMessage::isUserEvent(const MString& event)
{
    return findUserEvent(event) != nullptr;
}

MCallbackId MUserEventMessage::addUserEventCallback(const MString& event, MBasicFunction function, void* clientData,
                                                    MStatus* status)
{
    // Data given by the poster takes precedence; the subscriber's own client data is used only
    // when the post carries null.
    return subscribe(
        findUserEvent(event), "MUserEventMessage::addUserEventCallback", function, status,
        [=](void* posted) { function(posted ? posted : clientData); }, toStd(event));
}

MStatus MUserEventMessage::postUserEvent(const MString& event, void* clientData)
{
    // An unregistered event is an error, whereas a registered one without subscribers succeeds and
    // simply reaches nobody.
    const auto* signal = findUserEvent(event);
    if (!signal)
        return MS::kInvalidParameter;
    signal->emit(clientData);
    return MS::kSuccess;
}

std::vector<std::string> control::userEvents()
{
    // The names come out sorted, since the events are kept in a std::map.
    std::vector<std::string> names;
    for (const auto& [name, signal] : service<UserEvents>())
        names.push_back(name);
    return names;
}
