/*
 * Answers the API's questions about devices and keeps the choices made for them. Both live in the
 * single object behind `devices()`, which the control functions also write. Questions about one
 * device's abilities pass through `deviceAt`, which turns a bad index into a device without
 * abilities, while stored choices pass through `settings`. `setDevicesActivity` checks its whole
 * input first and then replaces the activity in one step or not at all.
 */
#include "graph/Engine.h"
#include "render/session/Devices.h"
#include "render/session/Renderer.h"

using namespace engine;
using render::devices;

render::Devices& render::devices()
{
    // Built on the first call, which C++ guards against two threads arriving at once, so no other
    // static object depends on its place in the initialisation order.
    static Devices instance;
    return instance;
}

namespace Vantor {
namespace {

/// A device that can do nothing, with an error logged, for an index that names none.
const control::Device& deviceAt(const ApiCall& call, unsigned index)
{
    // Static because the function returns a reference, which has to outlive the call. It also
    // keeps the empty name's `c_str()` valid for `getDeviceName`.
    static const control::Device none{"", 0, false, false, false, 0};
    if (index >= devices().list.size())
        call.error("there is no device " + std::to_string(index));
    return call.running() && index < devices().list.size() ? devices().list[index] : none;
}

/// The stored settings, for a call that must not come after the engine's exit.
render::Devices& settings(const ApiCall& call)
{
    // The result is dropped on purpose of the signature: the caller gets the stored settings
    // whether or not the engine runs, so getters still answer with the last values and setters
    // still store.
    call.running();
    return devices();
}

template <class T>
bool contains(const std::vector<T>& list, const T& value)
{
    return std::ranges::find(list, value) != list.end();
}

} // namespace

const char* toString(RenderPriority priority)
{
    // Whatever is neither `Low` nor `Medium` reads as "high", so a new priority needs its own case
    // here.
    return priority == RenderPriority::Low ? "low" : priority == RenderPriority::Medium ? "medium" : "high";
}

unsigned ApiRenderEngine::getDeviceCount()
{
    return static_cast<unsigned>(settings(ApiCall()).list.size());
}

const char* ApiRenderEngine::getDeviceName(unsigned device)
{
    // The pointer leads into the stored list, not to a copy. It dangles once `control::setDevices`
    // replaces that list, so a caller that keeps the name has to copy it.
    return deviceAt(ApiCall(), device).name.c_str();
}

unsigned ApiRenderEngine::getDeviceComputeModel(unsigned device)
{
    return deviceAt(ApiCall(), device).computeModel;
}

bool ApiRenderEngine::deviceCanRender(unsigned device)
{
    return deviceAt(ApiCall(), device).canRender;
}

bool ApiRenderEngine::deviceCanTonemap(unsigned device)
{
    return deviceAt(ApiCall(), device).canTonemap;
}

bool ApiRenderEngine::deviceCanDenoise(unsigned device)
{
    return deviceAt(ApiCall(), device).canDenoise;
}

std::vector<Vec2<unsigned>> ApiRenderEngine::getAvailablePeerToPeerPairs()
{
    return settings(ApiCall()).peerPairs;
}

void ApiRenderEngine::getMemoryUsage(unsigned device, ApiDeviceMemoryUsage& usage)
{
    const ApiCall call;
    const std::uint64_t total = deviceAt(call, device).memory;
    // Only a device that is chosen for rendering is charged with the scene, and each such device
    // with the full size, as the scene is not divided among them.
    const std::uint64_t needed =
        contains(devices().activity.render, device) ? render::renderer().result().scene.bytes : 0;
    // Capping at the total keeps the unsigned `total - used` from wrapping. With a total of 8 GB
    // and a scene of 10 GB, 8 are used, 0 are free, and 2 are reported as out of core if that is
    // enabled, else 0.
    const std::uint64_t used = std::min(needed, total);
    usage = {used, total - used, total, devices().outOfCore ? needed - used : 0};
}

bool ApiRenderEngine::setDevicesActivity(const unsigned* render, std::size_t renderCount, const unsigned* priority,
                                         std::size_t priorityCount, const unsigned* tonemap, std::size_t tonemapCount,
                                         const unsigned* denoise, std::size_t denoiseCount,
                                         const Vec2<unsigned>* peerPairs, std::size_t peerPairCount)
{
    const ApiCall call;
    // Copies the caller's arrays, so they need not outlive the call. A null pointer with a count
    // of 0 gives an empty list, which passes the checks below and clears that part of the
    // activity.
    const control::DeviceActivity activity{{render, render + renderCount},
                                           {priority, priority + priorityCount},
                                           {tonemap, tonemap + tonemapCount},
                                           {denoise, denoise + denoiseCount},
                                           {peerPairs, peerPairs + peerPairCount}};
    bool valid =
        std::ranges::all_of(activity.peerPairs, [](auto& pair) { return contains(devices().peerPairs, pair); });
    for (const auto& list : {activity.render, activity.priority, activity.tonemap, activity.denoise})
        valid &= std::ranges::all_of(list, [](unsigned device) { return device < devices().list.size(); });
    if (!valid)
        call.error("a device or a peer pair does not exist");
    if (!valid || !call.running())
        return false;
    // Reached only when every index and pair exists. A refused call leaves the former activity as
    // it was.
    devices().activity = activity;
    return true;
}

bool ApiRenderEngine::isDeviceUsedForRendering(unsigned device)
{
    // Unlike the queries that use `deviceAt`, an index that names no device is simply not in the
    // list: the answer is false and no unknown device is reported. The three queries below behave
    // alike.
    return contains(settings(ApiCall()).activity.render, device);
}

bool ApiRenderEngine::isDeviceUsedForTonemapping(unsigned device)
{
    return contains(settings(ApiCall()).activity.tonemap, device);
}

bool ApiRenderEngine::isDeviceUsedForDenoising(unsigned device)
{
    return contains(settings(ApiCall()).activity.denoise, device);
}

bool ApiRenderEngine::deviceUsesPriority(unsigned device)
{
    return contains(settings(ApiCall()).activity.priority, device);
}

void ApiRenderEngine::setRenderPriority(RenderPriority priority)
{
    settings(ApiCall()).priority = priority;
}

RenderPriority ApiRenderEngine::renderPriority()
{
    return settings(ApiCall()).priority;
}

void ApiRenderEngine::enableOutOfCore(std::uint64_t limitBytes)
{
    const ApiCall call;
    settings(call).outOfCore = true;
    devices().outOfCoreLimit = limitBytes;
}

void ApiRenderEngine::disableOutOfCore()
{
    // The limit stays stored, so `outOfCoreLimit` still returns the last one while out of core is
    // off.
    settings(ApiCall()).outOfCore = false;
}

bool ApiRenderEngine::outOfCoreEnabled()
{
    return settings(ApiCall()).outOfCore;
}

std::uint64_t ApiRenderEngine::outOfCoreLimit()
{
    return settings(ApiCall()).outOfCoreLimit;
}

void ApiRenderEngine::setGpuHeadroom(std::uint64_t bytes)
{
    settings(ApiCall()).headroom = bytes;
}

std::uint64_t ApiRenderEngine::gpuHeadroom()
{
    return settings(ApiCall()).headroom;
}

void ApiRenderEngine::openDeviceSettings()
{
    // Opens nothing by itself; it counts the requests, and `control::deviceSettingsOpened` hands
    // out the count.
    ++settings(ApiCall()).settingsOpened;
}

} // namespace Vantor
