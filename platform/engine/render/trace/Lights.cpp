/*
 * Picks points on emitting faces, the sun and the sky to send shadow rays to, and gives the
 * density of each pick. The constructor gathers the faces, weighted by area and mean radiance, and
 * a grid of sky cells, weighted by brightness; after that these tables are only read.
 * `emitterDensity` and `skyDensity` also serve directions that were found in another way, so they
 * must follow the same weights as the sampling. Emitters are kept by instance and material slot,
 * because a power is shared by the faces of one slot.
 */
#include "render/trace/Lights.h"

#include "render/trace/Scene.h"

namespace engine::render {
namespace {

constexpr int skyColumns = 512;
constexpr int skyRows = 256;

float areaOf(const Instance& instance, unsigned primitive)
{
    const auto corners = instance.shape->triangle(primitive);
    if (!corners)
        return 0;
    const auto edge = [&](size_t i) {
        return transformDirection((*corners)[i] - (*corners)[0], instance.transform[0]);
    };
    return edge(1).cross(edge(2)).length() / 2;
}

/// What turns an emission's colour into a radiance.
float radianceScale(const Emission& emission, float area, float beamCosine)
{
    if (emission.isRadiance)
        return 1;
    // The integral of the cosine over the beam is pi * (1 - cosine²). A power of 10 on an area of
    // 2, one-sided and with a beam cosine of 0, gives 10 / (2 * pi) = 1.59.
    return area > 0 ? 1 / (pi * (1 - square(beamCosine)) * area * (emission.doubleSided ? 2 : 1)) : 0;
}

} // namespace

LightSample sampleSun(const Sun& sun, const Vec2& random)
{
    // A disk of chords maps onto the sphere with its area kept, and without the rounding of 1 - cos.
    const Vec2 chord = sampleDisk(random) * (2 * std::sin(sun.radius / 2));
    // A chord of length c belongs to an angle with the sine c * sqrt(1 - c² / 4) and the cosine 1
    // - c² / 2. For c = 1 these are 0.87 and 0.5, which is 60 degrees.
    const Vec2 side = chord * std::sqrt(1 - chord.length2() / 4);
    return {.direction = Basis::around(sun.direction).toWorld({side.x, side.y, 1 - chord.length2() / 2}),
            .radiance = sun.radiance(),
            .density = 1 / sun.solidAngle()};
}

Lights::Lights(const Scene& scene) : m_scene(&scene)
{
    const std::vector<Instance>& instances = scene.snapshot().instances;
    for (unsigned index = 0; index < instances.size(); ++index)
        if (std::ranges::any_of(instances[index].slots->materials, [](auto& material) { return !!material->emission; }))
            addInstance(index);
    if (scene.snapshot().environment.sampleSky)
        weighSky();
}

void Lights::addInstance(unsigned index)
{
    const Instance& instance = m_scene->snapshot().instances[index];
    const std::vector<MaterialPtr>& materials = instance.slots->materials;
    std::vector<Emitter> emitters(materials.size());
    const size_t firstFace = m_faces.size();
    for (unsigned primitive = 0; primitive < instance.shape->primitiveCount(); ++primitive) {
        const size_t slot = instance.materialSlot(primitive);
        const float area = materials[slot]->emission ? areaOf(instance, primitive) : 0;
        if (!(area > 0))
            continue;
        // The colour at the centre stands for the whole face. It only steers how often the face is
        // picked, since `sampleEmitter` asks the surface again at the real point.
        const Hit centre = m_scene->hitAt(index, primitive, Vec2(1.0f / 3), 0, Vec3(0.0f));
        emitters[slot].area += area;
        emitters[slot].meanRadiance += area * largest(materials[slot]->emission->color(centre.point));
        m_faces.push_back({index, primitive});
    }
    // Without an entry in `m_emitters`, `emitterOf` returns null for this instance.
    if (m_faces.size() == firstFace)
        return;

    // The mean is over all directions, so that a narrow beam is chosen by its power and not by its brightness.
    for (size_t slot = 0; slot < emitters.size(); ++slot)
        if (auto& [area, meanRadiance] = emitters[slot]; area > 0)
            meanRadiance *= radianceScale(*materials[slot]->emission, area, 0) / area;
    // A second pass, as a face's weight needs the finished mean of its slot. One weight is added
    // per face in the order of `m_faces`, so a picked index names the right face.
    for (size_t face = firstFace; face < m_faces.size(); ++face) {
        const unsigned primitive = m_faces[face].primitive;
        m_emitterChances.add(areaOf(instance, primitive) * emitters[instance.materialSlot(primitive)].meanRadiance);
    }
    m_emitters[index] = std::move(emitters);
}

const Lights::Emitter* Lights::emitterOf(const Hit& hit) const
{
    const auto found = m_emitters.find(hit.instance);
    return found == m_emitters.end() ? nullptr : &found->second[hit.materialSlot];
}

Color Lights::emitted(const Hit& hit, const Surface& surface, bool toCamera) const
{
    const Emission* emission = surface.emission;
    if (!emission || (!hit.point.front && !emission->doubleSided))
        return black;
    const float beamCosine = m_scene->snapshot().instances[hit.instance].beamCosine;
    // Outside the beam's cone there is no light.
    if (std::abs(hit.flatNormal.dot(hit.point.toViewer)) < beamCosine)
        return black;
    const Emitter* emitter = emitterOf(hit);
    // The camera sees a half transparent emitter at half strength, while the scene may still get
    // its full light.
    const float cover = emission->ignoresOpacity && !toCamera ? 1 : surface.opacity * hit.object->visibility;
    // Without an emitter the area is 0, so a power gives black, but a radiance still shines.
    return emission->color(hit.point) * (cover * radianceScale(*emission, emitter ? emitter->area : 0, beamCosine));
}

LightSample Lights::sampleEmitter(const Vec3& from, float time, Sampler& sampler) const
{
    const Vec2 choice = sampler.next2();
    const Vec2 random = sampler.next2();
    const Face& face = m_faces[m_emitterChances.pick(choice.x)];
    // The root spreads the points evenly over the triangle; without it they would crowd at the
    // first corner.
    const Vec2 barycentric = Vec2(random.y, 1 - random.y) * std::sqrt(random.x);
    Hit hit = m_scene->hitAt(face.instance, face.primitive, barycentric, time, from);
    hit.point.front = hit.flatNormal.dot(hit.point.toViewer) > 0;
    const Surface surface = hit.material->surface(hit.point, choice.y);
    return {-hit.point.toViewer, hit.distance, emitted(hit, surface, false), emitterDensity(hit), surface.emission};
}

float Lights::emitterDensity(const Hit& hit) const
{
    const Emitter* emitter = emitterOf(hit);
    if (!emitter || !hasEmitters())
        return 0;
    const float cosine = std::max(std::abs(hit.flatNormal.dot(hit.point.toViewer)), 1e-6f);
    // A face is picked by its area times `meanRadiance`, and a point on it by 1 / area, so the
    // area cancels. The rest turns a density over area into one over solid angle: a mean of 2, a
    // total of 8, a distance of 3 and a cosine of 0.5 give 0.25 * 9 / 0.5 = 4.5.
    return emitter->meanRadiance / m_emitterChances.total() * square(hit.distance) / cosine;
}

void Lights::weighSky()
{
    const Environment& environment = m_scene->snapshot().environment;
    for (int row = 0; row < skyRows; ++row) {
        for (int column = 0; column < skyColumns; ++column) {
            const Vec3 direction = fromLatLong((Vec2(column, row) + Vec2(0.5f)) / Vec2(skyColumns, skyRows));
            // Cells shrink towards the poles, and `hypot` is the sine that measures this.
            m_skyCells.add(largest(environment.sky(direction)) * std::hypot(direction.x, direction.z));
        }
    }
}

LightSample Lights::sampleSky(Sampler& sampler) const
{
    const size_t cell = m_skyCells.pick(sampler.next());
    // Cells are numbered row by row, as `weighSky` added them: 1030 is column 6 of row 2.
    const Vec2 place = Vec2(cell % skyColumns, cell / skyColumns) + sampler.next2();
    const Vec3 direction = fromLatLong(place / Vec2(skyColumns, skyRows));
    return {.direction = direction,
            .radiance = m_scene->snapshot().environment.sky(direction),
            .density = skyDensity(direction)};
}

float Lights::skyDensity(const Vec3& direction) const
{
    if (!samplesSky())
        return 0;
    const Vec2 uv = toLatLong(direction);
    const float chance = m_skyCells.probability(cellOf(uv.y, skyRows) * skyColumns + cellOf(uv.x, skyColumns));
    // Chance times the number of cells is the density over the unit square, which maps to 2 * pi²
    // times the sine in solid angle. An average cell at the horizon gives 1 / (2 * pi²) = 0.051.
    // The floor avoids a division by zero at the poles.
    return chance * skyColumns * skyRows / (2 * pi * pi * std::max(std::hypot(direction.x, direction.z), 1e-6f));
}

void Lights::count(Vantor::ApiGeometryStatistics& statistics) const
{
    statistics.emitPrimitives = static_cast<uint32_t>(m_faces.size());
    statistics.emitInstances = static_cast<uint32_t>(m_emitters.size());
}

} // namespace engine::render
