// The devices that the engine reports and the GPU settings that it stores. They do not affect the render.
#pragma once

#include <control/RenderControl.h>
#include <vantor/ApiRenderEngine.h>

namespace engine::render {

struct Devices {
    std::vector<control::Device> list{{}};
    std::vector<Vantor::Vec2<unsigned>> peerPairs;
    control::DeviceActivity activity{.render = {0}};
    Vantor::RenderPriority priority = Vantor::RenderPriority::High;
    bool outOfCore = false;
    uint64_t outOfCoreLimit = 0;
    uint64_t headroom = 0;
    int settingsOpened = 0;
};

/// Needs the graph lock.
Devices& devices();

} // namespace engine::render
