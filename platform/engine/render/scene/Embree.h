// Owns an Embree scene.
//
// Embree builds on the calling thread here and starts none of its own, and one lock covers building and releasing.
// That makes the trees, and so the images, the same on every run, and leaves no thread that the engine does not join.
#pragma once

#include <embree3/rtcore.h>

#include <functional>

namespace engine::render {

class EmbreeScene {
public:
    EmbreeScene() = default;
    EmbreeScene(const EmbreeScene&) = delete;
    EmbreeScene& operator=(const EmbreeScene&) = delete;
    ~EmbreeScene();

    /// Makes the scene from what `fill` attaches. `fill` must not build another scene.
    void build(const std::function<void()>& fill);

    /// Adds a geometry that `describe` sets up. Geometries are numbered from 0 in the order they are attached.
    void attach(RTCGeometryType type, unsigned timeSteps, const std::function<void(RTCGeometry)>& describe);

    RTCScene handle() const { return m_scene; }

private:
    RTCScene m_scene = nullptr;
};

} // namespace engine::render
