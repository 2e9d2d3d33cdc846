/*
 * Pairs the id of a render pass with a function that turns a finished path into that pass's
 * colour, and with the kind that says how the value is delivered. The light entries read the sums
 * that the path gathered, while the data entries read only its first vertex. The table is constant
 * and needs no setup, so a lookup can come at any time and the function it yields keeps no state
 * between calls.
 */
#include "render/trace/Passes.h"

namespace engine::render {
namespace {

namespace Pass = Vantor::Pass;
using Kind = PassModel::Kind;
using In = const PassInput&;

// Dereferences `first` without a test, so the path must have stopped at a surface.
const Hit& hit(In in)
{
    return in.path.first->hit;
}

const Surface& surface(In in)
{
    return in.path.first->surface;
}

Color depth(In in)
{
    // Not clamped: with a range of 10, a depth of 2.5 gives 0.25 and a depth of 20 gives 2.
    return Color(in.scene.camera().depthOf(hit(in).point.position, in.time) / in.ranges.depth);
}

Color uv(In in)
{
    const ShadingPoint& point = hit(in).point;
    const Vec2 value = point.shape->uv(point, in.ranges.uvSet) / in.ranges.uv;
    return {value.x, value.y, 0};
}

Color wireframe(In in)
{
    const Vec2& weights = hit(in).point.barycentric;
    // The third weight is what the other two leave of 1, and a weight near 0 means near an edge.
    // Weights of 0.6 and 0.38 leave 0.02, so the point is black.
    const bool onEdge = std::min({weights.x, weights.y, 1 - weights.x - weights.y}) < 0.03f;
    return onEdge ? black : Color(0.3f + 0.7f * std::abs(hit(in).flatNormal.dot(hit(in).point.toViewer)));
}

Color ambientOcclusion(In in)
{
    // One cosine-weighted ray answers black or white; the grey comes from averaging many paths.
    const Vec3 direction = Basis::around(in.path.first->flatNormal()).toWorld(sampleCosine(in.random));
    Ray ray = leave(in.scene, hit(in), direction, in.time);
    // Surfaces farther away than this do not darken. Nearer ones do whatever their opacity,
    // because `intersect` ignores it.
    ray.far = in.ranges.occlusion;
    return in.scene.intersect(ray) ? black : white;
}

Color reflection(In in)
{
    return mix(surface(in).specular, surface(in).metal, surface(in).metallic);
}

constexpr PassModel models[] = {
    {Pass::Beauty, Kind::Light, [](In in) { return in.path.light; }},
    {Pass::DenoiserOutput, Kind::Light, [](In in) { return in.path.light; }},
    {Pass::Emitters, Kind::Light, [](In in) { return in.path.emitters; }},
    {Pass::Environment, Kind::Light, [](In in) { return in.path.environment; }},

    {Pass::GeometricNormals, Kind::Data, [](In in) { return hit(in).flatNormal; }},
    {Pass::VertexNormals, Kind::Data, [](In in) { return hit(in).point.normal; }},
    {Pass::ShadingNormals, Kind::Data, [](In in) { return in.path.first->shadingNormal(); }},
    {Pass::Position, Kind::Data, [](In in) { return hit(in).point.position; }},
    {Pass::ZDepth, Kind::MonoData, depth},
    {Pass::UvCoordinates, Kind::Data, uv},
    {Pass::Wireframe, Kind::Data, wireframe},
    {Pass::AmbientOcclusion, Kind::MonoData, ambientOcclusion},

    {Pass::MaterialId, Kind::Data, [](In in) { return colorOfId(hit(in).material->id); }},
    {Pass::ObjectId, Kind::Data, [](In in) { return colorOfId(hit(in).object->id); }},
    {Pass::RenderLayerId, Kind::Data, [](In in) { return colorOfId(hit(in).object->layerId); }},
    {Pass::RenderLayerMask, Kind::MonoData, [](In in) { return hit(in).object->inRenderLayer ? white : black; }},
    {Pass::BakingGroupId, Kind::Data, [](In in) { return colorOfId(hit(in).object->bakingGroupId); }},
    {Pass::ObjectLayerColor, Kind::Data, [](In in) { return hit(in).object->color; }},

    {Pass::Opacity, Kind::MonoData, [](In) { return white; }},
    {Pass::Roughness, Kind::MonoData, [](In in) { return Color(surface(in).roughness); }},
    {Pass::Ior, Kind::MonoData, [](In in) { return Color(surface(in).ior); }},
    {Pass::DiffuseFilterInfo, Kind::Data, [](In in) { return surface(in).diffuse; }},
    {Pass::ReflectionFilterInfo, Kind::Data, reflection},
    {Pass::RefractionFilterInfo, Kind::Data, [](In in) { return surface(in).transmission; }},
    {Pass::TransmissionFilterInfo, Kind::Data, [](In in) { return surface(in).translucent; }},
};

} // namespace

const PassModel* findPassModel(Vantor::RenderPassId id)
{
    // The result points into the constant table, so it stays valid and nobody has to free it.
    const auto found = std::ranges::find(models, id, &PassModel::id);
    return found == std::end(models) ? nullptr : found;
}

} // namespace engine::render
