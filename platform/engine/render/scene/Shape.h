// Geometry in its own space, which any number of instances and snapshots share.
#pragma once

#include "render/scene/Embree.h"
#include "render/shading/Texture.h"

#include <vantor/RenderResults.h>

#include <array>
#include <mutex>

namespace engine::render {

/// A point of a shape, in the shape's space. The normals need not be of unit length.
struct ShapePoint {
    Vec3 position;
    Vec3 flatNormal;
    Vec3 smoothNormal;
    Vec2 uv{0.0f};
    /// From the flat facet up to the curved surface that the smooth normals suggest.
    Vec3 bulge{0.0f};
};

class Shape {
public:
    virtual ~Shape() = default;

    /// Builds the shape on the first call. Nothing below may be asked before.
    RTCScene prepare() const;

    virtual unsigned primitiveCount() const = 0;
    /// Adds the shape to the figures that apply to it.
    virtual void count(Vantor::ApiGeometryStatistics& statistics) const = 0;
    /// Of a round shape, pointAt() gives a point on the axis and no normals. Only the ray knows where it met the
    /// surface.
    virtual bool isRound() const { return false; }
    virtual ShapePoint pointAt(unsigned primitive, const Vec2& barycentric, float time) const = 0;
    virtual unsigned materialSlot(unsigned primitive) const = 0;
    virtual unsigned objectSlot(unsigned /*primitive*/) const { return 0; }

    /// The corners of a primitive that is a triangle. Other primitives are not sampled as lights.
    virtual std::optional<std::array<Vec3, 3>> triangle(unsigned /*primitive*/) const { return std::nullopt; }

    /// `set` counts from 0.
    virtual Vec2 uv(const ShadingPoint& point, size_t /*set*/) const { return point.uv; }
    /// How far along a strand the point lies.
    virtual float w(const ShadingPoint&) const { return 0; }
    /// A colour and a float attribute may have the same name. One that the shape lacks is 0.
    virtual Color colorAttribute(const ShadingPoint&, const std::string& /*name*/) const { return black; }
    virtual float floatAttribute(const ShadingPoint&, const std::string& /*name*/) const { return 0; }

protected:
    /// Attaches the shape's geometry to `scene`.
    virtual void build(EmbreeScene& scene) const = 0;

private:
    mutable std::once_flag m_prepared;
    mutable EmbreeScene m_scene;
};

} // namespace engine::render
