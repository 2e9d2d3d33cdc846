// A snapshot made ready for rays.
#pragma once

#include "render/scene/Snapshot.h"
#include "render/trace/Lights.h"

#include <vantor/RenderResults.h>

namespace engine::render {

struct Hit {
    ShadingPoint point;
    /// Of the facet, on the front of the surface.
    Vec3 flatNormal;
    /// See `ShapePoint::bulge`.
    Vec3 bulge;
    float distance = 0;
    unsigned instance = 0;
    size_t materialSlot = 0;
    const Material* material = nullptr;
    const ObjectLayer* object = nullptr;
};

/// The same ray from just behind a hit on.
Ray beyond(Ray ray, const Hit& hit);

struct SceneStatistics {
    Vantor::ApiGeometryStatistics geometry;
    Vantor::ApiTextureStatistics textures;
    /// An estimate.
    uint64_t bytes = 0;
};

class Scene {
public:
    /// Does the slow work: builds the shapes that are new and loads the images.
    explicit Scene(std::shared_ptr<const Snapshot> snapshot);

    const Snapshot& snapshot() const { return *m_snapshot; }
    /// The snapshot's camera, focused.
    const Camera& camera() const { return m_camera; }
    const Lights& lights() const { return m_lights; }
    SceneStatistics statistics() const;

    /// The nearest surface, whether it can be seen or not.
    std::optional<Hit> intersect(const Ray& ray) const;

    /// A ray towards a light counts as diffuse.
    enum class RayKind { Camera, Specular, Diffuse };
    /// All the fog between the ends of a ray. Where two overlap, the one that begins first counts as in front.
    FogCrossing crossFog(const Ray& ray, RayKind kind) const;

    /// A point of an instance, as a ray from `viewer` would hit it.
    Hit hitAt(unsigned instance, unsigned primitive, const Vec2& barycentric, float time, const Vec3& viewer) const;

    /// The surfaces that the camera sees or sees through at a place of the film, nearest first.
    std::vector<Hit> pick(const Vec2& film, size_t maxCount) const;

private:
    std::shared_ptr<const Snapshot> m_snapshot;
    EmbreeScene m_embree;
    Camera m_camera;
    Lights m_lights;
};

} // namespace engine::render
