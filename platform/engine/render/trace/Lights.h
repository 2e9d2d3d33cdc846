// Aims rays at what is bright: emitting faces, the sun and the sky. All densities are per solid angle.
#pragma once

#include "render/Sampling.h"
#include "render/shading/Material.h"

#include <vantor/RenderResults.h>

#include <unordered_map>

namespace engine::render {

class Scene;
struct Hit;
struct Sun;

struct LightSample {
    Vec3 direction;
    float distance = infinity;
    Color radiance = black;
    float density = 0;
    /// Null for the sun and the sky.
    const Emission* emission = nullptr;
};

LightSample sampleSun(const Sun& sun, const Vec2& random);

class Lights {
public:
    Lights() = default;
    explicit Lights(const Scene& scene);

    bool hasEmitters() const { return m_emitterChances.total() > 0; }
    LightSample sampleEmitter(const Vec3& from, float time, Sampler& sampler) const;
    float emitterDensity(const Hit& hit) const;

    /// What a surface emits towards the viewer of the hit.
    Color emitted(const Hit& hit, const Surface& surface, bool toCamera) const;

    bool samplesSky() const { return m_skyCells.total() > 0; }
    LightSample sampleSky(Sampler& sampler) const;
    float skyDensity(const Vec3& direction) const;

    void count(Vantor::ApiGeometryStatistics& statistics) const;

private:
    /// The faces of one instance that have one emitting material.
    struct Emitter {
        float area = 0;
        float meanRadiance = 0;
    };
    struct Face {
        unsigned instance;
        unsigned primitive;
    };

    void addInstance(unsigned index);
    void weighSky();
    const Emitter* emitterOf(const Hit& hit) const;

    const Scene* m_scene = nullptr;
    /// For each instance that emits, one entry for each material slot.
    std::unordered_map<unsigned, std::vector<Emitter>> m_emitters;
    std::vector<Face> m_faces;
    Distribution m_emitterChances;
    Distribution m_skyCells;
};

} // namespace engine::render
