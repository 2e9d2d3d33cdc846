/*
 * Turns the hair attributes of a mesh node into a Strands shape. Everything but the points is read
 * once, at the node's time. The points get one step per shutter time if the strands match
 * throughout, and a single step otherwise.
 */
#include "render/read/Geometry.h"

#include "render/scene/Strands.h"

namespace engine::render {
namespace {

/// Points are blended only between samples that have the same strands as the one that is shown.
Motion<SharedArray<Vec3>> readPoints(const NodeView& in, const SharedArray<int>& pointCounts)
{
    const Value& points = in.attribute(Attr::HairPoints);
    const Value& counts = in.attribute(Attr::HairPointCounts);
    // Counts that are not animated hold for all samples. Otherwise the index is checked before the
    // counts are fetched, as the points may have more samples than the counts.
    const auto hasSameStrands = [&](size_t sample) {
        return !counts.isAnimated() || (sample < counts.sampleCount() &&
                                        std::ranges::equal(NodeView::sampleOf<int>(counts, sample), pointCounts));
    };
    const auto blends = [&](float time) {
        const Value::Blend blend = points.blendAt(time);
        return hasSameStrands(blend.before) && hasSameStrands(blend.after);
    };
    // One shutter time that cannot be blended is enough to give up motion for all strands, so that
    // each step has the same layout as pointCounts.
    if (!points.isAnimated() || !std::ranges::all_of(in.reading().shutter, blends))
        return {in.array<Vec3, Vantor::Vec3<float>>(Attr::HairPoints)};

    // Each step is moved into a SharedArray, which takes over the vector and so avoids a copy of
    // the points.
    auto steps = in.overShutter([](const NodeView& then) { return blendedPoints(then, Attr::HairPoints); });
    return {std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end())};
}

} // namespace

std::shared_ptr<const Shape> readHair(const NodeView& in)
{
    using StoredVec2 = Vantor::Vec2<float>;
    const SharedArray<int> pointCounts = in.array<int>(Attr::HairPointCounts);
    return std::make_shared<Strands>(StrandsData{.pointCounts = pointCounts,
                                                 .uvs = in.array<Vec2, StoredVec2>(Attr::HairUvs),
                                                 .materials = in.array<int>(Attr::HairMaterialIndices),
                                                 .points = readPoints(in, pointCounts),
                                                 .thickness = in.array<float>(Attr::HairThickness),
                                                 .ws = in.array<Vec2, StoredVec2>(Attr::HairWs),
                                                 .interpolation = in.attribute(Attr::HairInterpolation).first<int>()});
}

} // namespace engine::render
