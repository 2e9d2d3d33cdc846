/*
 * Builds shapes from mesh nodes. Arrays are taken from the graph through NodeView, points are
 * worked out for each shutter step, and readMesh passes the building of the shape to reuseShape as
 * a function. That function runs only when no live shape matches the node's revision and times.
 * The cache is a static inside reuseShape, shared by all callers, and has no lock of its own, so
 * it relies on the graph lock being held.
 */
#include "render/Notices.h"
#include "render/read/Geometry.h"

#include "render/scene/Mesh.h"

namespace engine::render {
namespace {

using StoredVec3 = Vantor::Vec3<float>;

// The order of the rows below becomes the order of the attributes in MeshData.
struct AttributeSet {
    Vantor::AttributeId name, values, indices;
};
constexpr AttributeSet colorSets[] = {{Attr::ColorSetName1, Attr::ColorSetValues1, Attr::ColorSetIndices1},
                                      {Attr::ColorSetName2, Attr::ColorSetValues2, Attr::ColorSetIndices2}};
constexpr AttributeSet floatSets[] = {{Attr::FloatSetName1, Attr::FloatSetValues1, Attr::FloatSetIndices1},
                                      {Attr::FloatSetName2, Attr::FloatSetValues2, Attr::FloatSetIndices2},
                                      {Attr::FloatSetName3, Attr::FloatSetValues3, Attr::FloatSetIndices3},
                                      {Attr::FloatSetName4, Attr::FloatSetValues4, Attr::FloatSetIndices4}};

// Stored vectors are reinterpreted as Vec3, which sampleOf permits only for types of equal size.
CornerValues<Vec3> cornerVectors(const NodeView& in, Vantor::AttributeId values, Vantor::AttributeId indices)
{
    return {in.array<Vec3, StoredVec3>(values), in.array<int>(indices)};
}

/// Samples are blended only when they share their faces. Motion vectors, in units a frame, go before samples.
Motion<SharedArray<Vec3>> readPoints(const NodeView& in)
{
    const SharedArray<Vec3> points = in.array<Vec3, StoredVec3>(Attr::Points);
    const SharedArray<Vec3> velocities = in.array<Vec3, StoredVec3>(Attr::MotionVectors);
    // Moves the points from the frame's time to that of `then`. At 24 fps, a step 1/48 s after the
    // frame adds half of each motion vector.
    const auto moved = [&](const NodeView& then) {
        std::vector<Vec3> result(points.begin(), points.end());
        for (size_t index = 0; index < result.size(); ++index)
            result[index] += velocities[index] * ((then.time() - in.time()) * in.reading().now.fps);
        return result;
    };

    Motion<std::vector<Vec3>> steps;
    // Vectors count only when there is one for each point, which also keeps the index into them in
    // range. Otherwise animated points are blended, provided that the topology is constant, and
    // failing that the nearest sample stands still.
    if (!velocities.empty() && velocities.size() == points.size())
        steps = in.overShutter(moved);
    else if (in.attribute(Attr::Points).isAnimated() && in.attribute(Attr::ConstantTopology).first<bool>())
        steps = in.overShutter([](const NodeView& then) { return blendedPoints(then, Attr::Points); });
    else
        return {points};
    return {std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end())};
}

MeshData readMeshData(const NodeView& in)
{
    MeshData data{.points = readPoints(in),
                  .cornersPerFace = in.array<int>(Attr::FaceVertexCounts),
                  .pointIndices = in.array<int>(Attr::PointIndices),
                  .normals = cornerVectors(in, Attr::Normals, Attr::NormalIndices),
                  .uvSets = {cornerVectors(in, Attr::Uvs, Attr::UvIndices),
                             cornerVectors(in, Attr::Uvs2, Attr::UvIndices2),
                             cornerVectors(in, Attr::Uvs3, Attr::UvIndices3)},
                  .faceMaterials = in.array<int>(Attr::FaceMaterialIndices),
                  .faceObjects = in.array<int>(Attr::FaceObjectIndices)};
    // With this flag off, the angle is turned into radians; with it on, the field keeps the
    // default of MeshData.
    if (!in.attribute(Attr::UseNormals).first<bool>())
        data.smoothingAngle = radians(in.vectorOf(in.attribute(Attr::SmoothAngle)).x);
    // A set is added even when it is empty, so its place in the list always matches its row in the
    // table.
    for (const auto& [name, values, indices] : colorSets)
        data.colorAttributes.emplace_back(in.attribute(name).text(), cornerVectors(in, values, indices));
    for (const auto& [name, values, indices] : floatSets)
        data.floatAttributes.push_back({in.attribute(name).text(), {in.array<float>(values), in.array<int>(indices)}});
    return data;
}

} // namespace

// Blends linearly: 2 before and 6 after with a weight of 0.25 give 3. Both samples must hold
// equally many elements, as the loop is bounded by the first alone.
std::vector<Vec3> blendedPoints(const NodeView& in, Vantor::AttributeId attribute)
{
    const Value& value = in.attribute(attribute);
    const Value::Blend blend = value.blendAt(in.time());
    const auto before = NodeView::sampleOf<Vec3, StoredVec3>(value, blend.before);
    const auto after = NodeView::sampleOf<Vec3, StoredVec3>(value, blend.after);
    std::vector<Vec3> points(before.begin(), before.end());
    for (size_t index = 0; index < points.size(); ++index)
        points[index] += (after[index] - before[index]) * blend.weight;
    return points;
}

std::shared_ptr<const Shape> readMesh(const NodeView& in)
{
    if (in.attribute(Attr::SubdivisionLevel).at<int>(in.time()) > 0)
        noteFallback("subdivision surfaces");
    // Hair is read only when the node has no points. If it has both, the faces win and the hair is
    // just noted.
    if (in.attribute(Attr::HairPoints).size() > 0) {
        if (in.attribute(Attr::Points).size() == 0)
            return reuseShape(in, [&] { return readHair(in); });
        noteFallback("hair on a mesh that has faces");
    }
    return reuseShape(in, [&] { return std::make_shared<Mesh>(readMeshData(in)); });
}

std::shared_ptr<const Shape> reuseShape(const NodeView& in, const std::function<std::shared_ptr<const Shape>()>& make)
{
    struct Entry {
        uint64_t revision = 0;
        std::vector<float> times;
        // Weak, so that the cache does not keep a shape alive once no scene uses it.
        std::weak_ptr<const Shape> shape;
    };
    static std::unordered_map<uint64_t, Entry> entries;
    static size_t sizeToPruneAt = 0;

    // The limit grows with what survives, which keeps the sweeps rare: 100 live entries put the
    // next one off until there are more than 264.
    if (entries.size() > sizeToPruneAt) {
        std::erase_if(entries, [](const auto& entry) { return entry.second.shape.expired(); });
        sizeToPruneAt = 2 * entries.size() + 64;
    }
    // Times stay empty for a still mesh, so its shape is reused at any frame. Motion vectors count
    // even when they are not animated, since the points they give depend on the shutter and the
    // frame rate.
    std::vector<float> times;
    if (isAnimated(in.node()) || in.attribute(Attr::MotionVectors).size() > 0) {
        times = in.reading().shutter;
        times.insert(times.end(), {in.time(), in.reading().now.fps});
    }
    // A new id gets a blank entry, whose weak pointer locks to null and so leads to a build.
    Entry& entry = entries[in.node().id()];
    std::shared_ptr<const Shape> shape = entry.shape.lock();
    if (!shape || entry.revision != in.node().revision() || entry.times != times) {
        shape = make();
        entry = {in.node().revision(), std::move(times), shape};
    }
    return shape;
}

} // namespace engine::render
