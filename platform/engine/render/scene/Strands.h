// Hair: each strand is a chain of round segments. It keeps the graph's arrays as they are and tolerates any content.
#pragma once

#include "render/Motion.h"
#include "render/SharedArray.h"
#include "render/scene/Shape.h"

#include <vantor/Ids.h>

namespace engine::render {

struct StrandsData {
    // For each strand.
    SharedArray<int> pointCounts;
    SharedArray<Vec2> uvs;
    SharedArray<int> materials;

    // For each point.
    Motion<SharedArray<Vec3>> points{{}}; ///< all of the same length
    SharedArray<float> thickness;         ///< a diameter
    SharedArray<Vec2> ws;

    int interpolation = Vantor::HairInterpolation::Length;
};

/// A primitive is a segment, and the first barycentric coordinate runs along it.
class Strands final : public Shape {
public:
    explicit Strands(StrandsData data) : m_data(std::move(data)) {}

    unsigned primitiveCount() const override { return static_cast<unsigned>(m_segments.size()); }
    void count(Vantor::ApiGeometryStatistics& statistics) const override { statistics.hair += primitiveCount(); }
    bool isRound() const override { return true; }
    ShapePoint pointAt(unsigned primitive, const Vec2& barycentric, float time) const override;
    unsigned materialSlot(unsigned primitive) const override;
    float w(const ShadingPoint& point) const override;

private:
    struct Segment {
        unsigned firstPoint, strand;
        float startW, endW;
    };

    void build(EmbreeScene& scene) const override;
    void addSegments(unsigned strand, unsigned firstPoint, unsigned count) const;

    StrandsData m_data;
    mutable std::vector<Segment> m_segments;
};

} // namespace engine::render
