// Follows the path of one camera ray.
#pragma once

#include "render/trace/Scene.h"

namespace engine::render {

/// A surface that a ray stopped at, with its material looked up.
struct Vertex {
    Hit hit;
    Surface surface;

    /// The normals, turned to the side that the ray came from.
    Vec3 flatNormal() const { return hit.point.front ? hit.flatNormal : -hit.flatNormal; }
    Vec3 shadingNormal() const;
};

struct PathResult {
    /// Premultiplied by `alpha`, apart from an environment that the kernel keeps.
    Color light = black;
    float alpha = 0;
    /// The parts of the light that the camera sees directly.
    Color emitters = black;
    Color environment = black;
    /// What the camera ray stopped at.
    std::optional<Vertex> first;
};

/// Without `lit`, the path ends at its first surface.
PathResult tracePath(const Scene& scene, const Ray& ray, Sampler& sampler, bool lit);

/// A ray that leaves a surface without hitting it again.
Ray leave(const Scene& scene, const Hit& hit, const Vec3& direction, float time);

} // namespace engine::render
