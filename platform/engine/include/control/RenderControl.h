// What tests use to steer the renderer and to see the settings that it only stores.
// All of it may be set before the engine starts, and goes back to its default when the engine exits.
#pragma once

#include <vantor/Values.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::control {

struct Device {
    std::string name = "CPU path tracer";
    unsigned computeModel = 75;
    bool canRender = true;
    bool canTonemap = true;
    bool canDenoise = true;
    std::uint64_t memory = std::uint64_t{8} << 30;
};

/// Replaces the one default device. Only the first device that can render is in use afterwards.
void setDevices(std::vector<Device> devices, std::vector<Vantor::Vec2<unsigned>> peerPairs = {});

/// The lists of the last `setDevicesActivity`.
struct DeviceActivity {
    std::vector<unsigned> render;
    std::vector<unsigned> priority;
    std::vector<unsigned> tonemap;
    std::vector<unsigned> denoise;
    std::vector<Vantor::Vec2<unsigned>> peerPairs;
};
DeviceActivity deviceActivity();

/// How often `openDeviceSettings` was called.
int deviceSettingsOpened();

/// 0, the default, uses all cores.
void setRenderThreads(unsigned count);

/// Adds unused pixels to each row of the images that the callback gets, so that their pitch exceeds their width.
void setRowPadding(unsigned pixels);

/// Makes `previewMaterial` fail.
void setPreviewsFail(bool fail);

/// How many image nodes were evaluated with `Attr::Reload` set since the last call. Evaluating clears the attribute.
std::size_t takeImageReloads();

/// Waits for the render to finish, the final image callback included. False if it takes longer or nothing renders.
bool waitForRender(int milliseconds = 60000);

} // namespace engine::control
