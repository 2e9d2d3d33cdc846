/*
 * Gives the program around the engine control over devices, delivery and previews. State in
 * `devices()` and `graphLink` is touched under a `GraphLock`, while calls to the renderer are made
 * without taking one here.
 */
#include "render/session/Devices.h"
#include "render/session/GraphLink.h"
#include "render/session/Renderer.h"

#include <utility>

namespace engine::control {

using namespace render;

void setDevices(std::vector<Device> list, std::vector<Vantor::Vec2<unsigned>> peerPairs)
{
    const GraphLock lock;
    // The old activity holds indices into the old list, so it is dropped. The first device that
    // can render takes over: if only the second and third can, the activity becomes {1}.
    devices().activity = {};
    if (const auto first = std::ranges::find(list, true, &Device::canRender); first != list.end())
        devices().activity.render = {static_cast<unsigned>(first - list.begin())};
    devices().list = std::move(list);
    devices().peerPairs = std::move(peerPairs);
}

DeviceActivity deviceActivity()
{
    const GraphLock lock;
    return devices().activity;
}

int deviceSettingsOpened()
{
    const GraphLock lock;
    return devices().settingsOpened;
}

void setRenderThreads(unsigned count)
{
    renderer().changeDelivery([=](Delivery& delivery) { delivery.threads = count; });
}

void setRowPadding(unsigned pixels)
{
    renderer().changeDelivery([=](Delivery& delivery) { delivery.rowPadding = pixels; });
}

void setPreviewsFail(bool fail)
{
    const GraphLock lock;
    graphLink.previewsFail = fail;
}

std::size_t takeImageReloads()
{
    const GraphLock lock;
    // Reads and resets in one step under the lock, so each reload is reported once.
    return std::exchange(graphLink.imageReloads, 0);
}

bool waitForRender(int milliseconds)
{
    return renderer().waitUntilFinished(std::chrono::milliseconds(milliseconds));
}

} // namespace engine::control
