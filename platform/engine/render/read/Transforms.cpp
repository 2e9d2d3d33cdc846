/*
 * Reads transform and projection nodes into matrices and into functions that map a shading point
 * to a place in a texture. Vectors are multiplied from the left, so in a product the left factor
 * acts first. Inverses are worked out while reading and captured, which leaves shading with a few
 * multiplications. Animated matrices are either blended between two samples or read again at each
 * shutter step.
 */
#include "render/read/Transforms.h"

namespace engine::render {
namespace {

Matrix rotation(const Vec3& degrees, int order)
{
    // The order is an index into this table, where 0 means X, then Y, then Z. Numbers outside 0 to
    // 5 are clamped to the nearest entry.
    constexpr int axesInOrder[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    Matrix result;
    for (const int axis : axesInOrder[std::clamp(order, 0, 5)]) {
        Vec3 direction(0.0f);
        direction[axis] = 1;
        result *= Matrix().setAxisAngle(direction, radians(degrees[axis]));
    }
    return result;
}

Matrix compose(const Vec3& scale, const Matrix& turn, const Vec3& translation)
{
    return Matrix().setScale(scale) * turn * Matrix().setTranslation(translation);
}

// Turns three rows of four into the layout used here by swapping rows and columns: the translation
// in the fourth column lands in result[3]. The rest keeps the values of the identity.
Matrix convert(const Vantor::Matrix<float>& rows)
{
    Matrix result;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            result[column][row] = rows.m[row][column];
    return result;
}

Matrix readTransformNode(const NodeView& in)
{
    switch (in.type()) {
    case Type::TransformValue: {
        const auto part = [&](Vantor::AttributeId id) { return in.vectorOf(in.attribute(id)); };
        const Matrix turn = rotation(part(Attr::Rotation), in.attribute(Attr::RotationOrder).first<int>());
        // The node's own matrix acts after its scale, rotation and translation.
        return compose(part(Attr::Scale), turn, part(Attr::Translation)) *
               matrixAt(in.attribute(Attr::Transform), 0, in.time());
    }
    case Type::Transform2D: {
        const Vec3 scale = in.vector(Pin::Scale);
        const Vec3 translation = in.vector(Pin::Translation);
        // The depth scale stays 1, because 0 would make the matrix impossible to invert.
        return compose({scale.x, scale.y, 1}, rotation({0, 0, in.number(Pin::Rotation)}, 0),
                       {translation.x, translation.y, 0});
    }
    default:
        // A node without a scale pin is not scaled.
        return compose(in.has(Pin::Scale) ? in.vector(Pin::Scale) : Vec3(1.0f),
                       rotation(in.vector(Pin::Rotation), in.integer(Pin::RotationOrder)), in.vector(Pin::Translation));
    }
}

Vec3 withW(const Vec2& uv, float w = 0)
{
    return {uv.x, uv.y, w};
}

/// Each side of the box shows the texture the right way round from outside.
Vec3 projectOntoBox(const Vec3& position, const Vec3& normal)
{
    // The component that matches picks the side, and X is tested before Y, and Y before Z, which
    // settles a tie. A normal of (1, 0, 0) maps a position to (-z, y), and (0, 0, 1) maps it to
    // (x, y).
    const float main = largest(normal);
    if (std::abs(normal.x) == main)
        return {normal.x > 0 ? -position.z : position.z, position.y, 0};
    if (std::abs(normal.y) == main)
        return {position.x, normal.y > 0 ? -position.z : position.z, 0};
    return {normal.z > 0 ? position.x : -position.x, position.y, 0};
}

Projection readProjection(const std::optional<NodeView>& in)
{
    // Dereferences the node, so it may be called only in cases that have one; a missing projection
    // takes the None case instead.
    const auto inSpace = [&](Vec3 (*project)(const Vec3& position, const Vec3& normal)) {
        return [project, space = readSpace(*in)](const ShadingPoint& point) {
            const auto [position, normal] = space(point);
            return project(position, normal);
        };
    };
    switch (in ? in->type() : Type::None) {
    case Type::None: break;
    case Type::UvProjection:
        return [set = static_cast<size_t>(in->integer(Pin::UvSet)) - 1](const ShadingPoint& point) {
            // A point without a shape has just the one UV that it carries.
            return withW(point.shape ? point.shape->uv(point, set) : point.uv);
        };
    case Type::LinearProjection: return inSpace([](const Vec3& p, const Vec3&) { return p; });
    case Type::BoxProjection:
    case Type::TriplanarProjection: return inSpace(projectOntoBox);
    case Type::SphericalProjection:
        return inSpace([](const Vec3& p, const Vec3&) { return withW(toLatLong(p.normalized())); });
    case Type::CylindricalProjection:
        return inSpace([](const Vec3& p, const Vec3&) { return Vec3(toLatLong({p.x, 0, p.z}).x, p.y + 0.5f, 0); });
    case Type::PerspectiveProjection:
        // Divides by the depth: at a depth of 1, x from -1 to 1 covers the texture from 0 to 1.
        return inSpace([](const Vec3& p, const Vec3&) { return withW(Vec2(p.x, p.y) / (2 * p.z) + Vec2(0.5f)); });
    // An unknown projection is noted and then falls through to the point's own UV, as if there
    // were none.
    default: in->noteFallback();
    }
    return [](const ShadingPoint& point) { return withW(point.uv); };
}

} // namespace

Matrix readTransform(const NodeView& node, Vantor::PinId pin)
{
    const auto source = node.input(pin);
    return source ? readTransformNode(*source) : Matrix();
}

Motion<Matrix> readMotion(const NodeView& node)
{
    // Nearly every placement of a scene holds a plain matrix, which need not be read at each step.
    const auto source = node.input(Pin::Transform);
    // One sample is enough if nothing is connected, or if the source has neither pins nor
    // animation. A source with pins is read at every step, since its inputs may change over time.
    if (!source || (source->node().pins().empty() && !isAnimated(source->node())))
        return {readTransform(node)};
    return node.overShutter([](const NodeView& then) { return readTransform(then); });
}

Matrix matrixAt(const Value& value, size_t element, float time)
{
    // The samples of an element lie next to each other: with 3 samples each, element 2 starts at
    // index 6.
    const auto samples = value.elements<Vantor::Matrix<float>>().subspan(element * value.sampleCount());
    const Value::Blend blend = value.blendAt(time);
    const Vantor::Matrix<float>& before = samples[blend.before];
    const Vantor::Matrix<float>& after = samples[blend.after];
    // If either sample is absent, the nearer one is taken whole; from a weight of 0.5 on that is
    // the later one.
    if (before == after || before == Vantor::Matrix<float>() || after == Vantor::Matrix<float>())
        return convert(blend.weight < 0.5f ? before : after);
    return mix(convert(before), convert(after), blend.weight);
}

Projection readMapping(const NodeView& texture)
{
    // The inverse moves the lookup and not the picture: a scale of 2 halves the coordinates, so
    // the pattern appears twice as large.
    return [project = readProjection(texture.input(Pin::Projection)), inverse = readTransform(texture).inverse()](
               const ShadingPoint& point) { return transformPoint(project(point), inverse); };
}

std::function<std::pair<Vec3, Vec3>(const ShadingPoint&)> readSpace(const NodeView& node)
{
    return [space = node.integer(Pin::CoordinateSpace),
            inverse = readTransform(node).inverse()](const ShadingPoint& point) {
        const bool inWorld = space == Vantor::CoordinateSpace::World;
        const Vec3& normal = inWorld ? point.normal : point.objectNormal;
        const Vec3& position = inWorld ? point.position : point.objectPosition;
        // In the normal space the normal itself serves as the position. The second normal is
        // scaled back to length 1, because the inverse may stretch it.
        return std::pair(transformPoint(space == Vantor::CoordinateSpace::Normal ? normal : position, inverse),
                         transformDirection(normal, inverse).normalized());
    };
}

} // namespace engine::render
