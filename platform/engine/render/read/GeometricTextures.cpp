/*
 * Makes textures whose value comes from the point that is hit, such as its normal, side, instance
 * or vertex attributes, and not from an image. Pins are read once, when the texture is made, and
 * captured by value, so a lookup needs no access to the node. An empty result tells the caller
 * that the type belongs elsewhere.
 */
#include "render/Sampling.h"
#include "render/read/Textures.h"

namespace engine::render {
namespace {

/// The values of the falloff's `Pin::Mode`.
enum class FalloffMode { EyeRay, Vector90, Vector180 };

template <class Lookup>
Texture readVertexAttribute(const NodeView& in, Lookup lookup)
{
    return [lookup, name = in.node().pinValue(Pin::Name).textAt(in.time())](Point point) {
        return point.shape ? Color((point.shape->*lookup)(point, name)) : black;
    };
}

Texture readFalloff(const NodeView& in)
{
    return [mode = static_cast<FalloffMode>(in.integer(Pin::Mode)), facing = in.number(Pin::Normal),
            grazing = in.number(Pin::Grazing), skew = in.number(Pin::FalloffSkew),
            direction = in.vector(Pin::FalloffDirection).normalized()](Point point) {
        const float cosine = point.normal.dot(mode == FalloffMode::EyeRay ? point.toViewer : direction);
        // For Vector180 the cosines 1, 0 and -1 give 0, 0.5 and 1. The other modes treat both
        // sides alike: 0 along the direction and 1 at right angles to it.
        const float away = mode == FalloffMode::Vector180 ? (1 - cosine) / 2 : 1 - std::abs(cosine);
        // The skew is an exponent: 0.5 with a skew of 2 gives 0.25, a quarter of the way from
        // facing to grazing.
        return Color(mix(facing, grazing, std::pow(saturate(away), skew)));
    };
}

Texture readInstanceRange(const NodeView& in)
{
    return [max = static_cast<float>(in.integer(Pin::Max)), invert = in.flag(Pin::Invert)](Point point) {
        // With a maximum of 4, instance 1 gives 0.25, or 0.75 when inverted. Ids beyond the
        // maximum stay at 1.
        const float value = saturate(static_cast<float>(point.instanceId) / max);
        return Color(invert ? 1 - value : value);
    };
}

} // namespace

std::optional<Texture> readGeometricTexture(const NodeView& in)
{
    switch (in.type()) {
    case Type::ColorVertexAttributeTexture: return readVertexAttribute(in, &Shape::colorAttribute);
    case Type::FloatVertexAttributeTexture: return readVertexAttribute(in, &Shape::floatAttribute);
    case Type::FalloffTexture: return readFalloff(in);
    case Type::InstanceRangeTexture: return readInstanceRange(in);
    case Type::PolygonSideTexture:
        return [invert = in.flag(Pin::Invert)](Point point) { return point.front != invert ? white : black; };
    case Type::RandomColorTexture:
        return [seed = in.integer(Pin::RandomSeed)](Point point) {
            // One hash seeds the next, so the value depends on the node's seed, the object's seed
            // and the instance, and is the same at every point of an instance.
            return Color(toUnitFloat(hash(point.instanceId, hash(point.randomSeed, seed))));
        };
    case Type::WTexture: return [](Point point) { return Color(point.shape ? point.shape->w(point) : 0); };
    case Type::DirtTexture: in.noteFallback(); return white;
    default: return std::nullopt;
    }
}

} // namespace engine::render
