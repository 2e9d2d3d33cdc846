#include "render/scene/Embree.h"

#include <mutex>

namespace engine::render {
namespace {

std::mutex buildLock;

/// Made on first use and never released: scenes that static objects hold may die after any owner of ours.
RTCDevice device()
{
    static const RTCDevice instance = rtcNewDevice("threads=1");
    return instance;
}

} // namespace

EmbreeScene::~EmbreeScene()
{
    if (!m_scene)
        return;
    const std::lock_guard lock(buildLock);
    rtcReleaseScene(m_scene);
}

void EmbreeScene::build(const std::function<void()>& fill)
{
    const std::lock_guard lock(buildLock);
    m_scene = rtcNewScene(device());
    rtcSetSceneFlags(m_scene, RTC_SCENE_FLAG_ROBUST);
    fill();
    rtcCommitScene(m_scene);
}

void EmbreeScene::attach(RTCGeometryType type, unsigned timeSteps, const std::function<void(RTCGeometry)>& describe)
{
    const RTCGeometry geometry = rtcNewGeometry(device(), type);
    rtcSetGeometryTimeStepCount(geometry, timeSteps);
    describe(geometry);
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(m_scene, geometry);
    rtcReleaseGeometry(geometry);
}

} // namespace engine::render
