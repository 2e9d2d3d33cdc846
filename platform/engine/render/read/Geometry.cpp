/*
 * Walks the geometry tree depth first and turns each shape, light and volume into an instance with
 * its own material and object slots. Shapes are added in their own space, and the placements and
 * scatters above them apply their transforms on the way back up. Maps work the other way: they are
 * stacked on the way down, so that a shape can look up its slots when it is reached. Instances
 * that cannot be seen or have an unusable transform are dropped only at the end, when all
 * transforms are complete.
 */
#include "render/read/Geometry.h"

#include "render/Notices.h"
#include "render/read/Materials.h"
#include "render/read/Transforms.h"
#include "render/scene/Primitives.h"

namespace engine::render {
namespace {

/// The values of the render layer's `Pin::Mode`.
enum class LayerMode { Normal, HideInactive, OnlySideEffects, HideFromCamera };

// The determinant of the 3x3 part must be a normal number, which rules out flattened matrices as
// well as infinite and NaN ones. The translation is not part of it and is checked apart.
bool isUsable(const Matrix& matrix)
{
    const float determinant = matrix.fastMinor(0, 1, 2, 0, 1, 2);
    return std::isnormal(determinant) && isFinite(matrix.translation());
}

// The instance's own transform applies first and the outer one after it. The result has as many
// steps as the longer motion: 1 step under an outer motion of 3 gives 3.
void append(Instance& instance, const Motion<Matrix>& outer)
{
    Motion<Matrix> result(std::max(instance.transform.size(), outer.size()));
    for (size_t step = 0; step < result.size(); ++step)
        result[step] = atStep(instance.transform, step) * atStep(outer, step);
    instance.transform = std::move(result);
}

class GeometryReader {
public:
    explicit GeometryReader(const std::optional<NodeView>& renderLayer) : m_renderLayer(renderLayer) {}

    std::vector<Instance> instances;

    void read(const std::optional<NodeView>& node)
    {
        if (!node)
            return;
        const NodeView& in = *node;
        switch (in.type()) {
        case Type::GeometryGroup:
            for (const auto& pin : in.node().pins())
                read(in.input(*pin));
            break;
        case Type::Placement: readPlacement(in); break;
        case Type::Scatter: readScatter(in); break;
        case Type::MaterialMap: readMap(in, m_materialMaps); break;
        case Type::ObjectLayerMap: readMap(in, m_objectMaps); break;
        case Type::Mesh: addShape(in, readMesh(in)); break;
        case Type::Plane: addShape(in, groundPlane(readTransform(in, Pin::UvTransform).inverse())); break;
        case Type::SphereLight:
            addLight(in, Pin::Material, unitSphere(), Matrix().setScale(in.number(Pin::Radius)));
            break;
        case Type::QuadLight: {
            // The z scale stays 1, since 0 would make the determinant 0 and readGeometry would
            // drop the light.
            const Vec3 size = in.vector(Pin::Size);
            addLight(in, Pin::Material, unitSquare(), Matrix().setScale(Vec3(size.x, size.y, 1)));
            break;
        }
        case Type::SpotLight: addSpot(in); break;
        case Type::SdfVolume: in.noteFallback(); [[fallthrough]];
        case Type::Volume: addFog(in); break;
        default: in.noteFallback();
        }
    }

private:
    /// The instances below a node's geometry pin.
    std::span<Instance> readBelow(const NodeView& in)
    {
        // The start is kept as an index, because reading below can reallocate the vector. For the
        // same reason the returned span is valid only until instances changes size.
        const size_t first = instances.size();
        read(in.input(Pin::Geometry));
        return std::span(instances).subspan(first);
    }

    void readPlacement(const NodeView& in)
    {
        const Motion<Matrix> transform = readMotion(in);
        const int id = in.attribute(Attr::InstanceId).at<int>(in.time());
        for (Instance& instance : readBelow(in)) {
            append(instance, transform);
            // A negative id means that none is set yet, so the innermost one wins: under
            // placements 9 and then 5, the instance keeps 5. Ids given by a scatter below also
            // stay.
            if (instance.id < 0)
                instance.id = id;
        }
    }

    void readScatter(const NodeView& in)
    {
        const std::span<Instance> below = readBelow(in);
        // The prototypes are copied out before the resize, which destroys the instances that the
        // span refers to. They are then replaced by one copy per transform: 3 prototypes and 100
        // transforms give 300 instances, and no transforms give none.
        const std::vector<Instance> prototypes(below.begin(), below.end());
        instances.resize(instances.size() - prototypes.size());

        const Value& transforms = in.attribute(Attr::Transforms);
        const SharedArray<int> ids = in.array<int>(Attr::InstanceIds);
        for (size_t index = 0; index < transforms.size(); ++index) {
            Motion<Matrix> transform =
                in.overShutter([&](const NodeView& then) { return matrixAt(transforms, index, then.time()); });
            // A particle that is born or dies while the shutter is open shows as it is at the frame's time.
            if (!std::ranges::all_of(transform, isUsable))
                transform = {matrixAt(transforms, index, in.time())};
            // The copy is taken anew for each transform, since append changes it and the next one
            // must start from the prototype's own transform.
            for (Instance instance : prototypes) {
                append(instance, transform);
                // Unlike a placement, a scatter overwrites ids set below it. Where the list of ids
                // is too short, the index stands in.
                instance.id = ids.valueOr(index, static_cast<int>(index));
                instances.push_back(std::move(instance));
            }
        }
    }

    void readMap(const NodeView& in, std::vector<NodeView>& maps)
    {
        // The map is on the stack only while its own geometry is read, so it has no effect on its
        // siblings.
        maps.push_back(in);
        readBelow(in);
        maps.pop_back();
    }

    /// What the outermost map that says anything binds to a slot. A slot without a name takes a map's first pin.
    static std::optional<NodeView> bound(const std::vector<NodeView>& maps, const std::string& slot)
    {
        // The vector runs from the outermost map inwards, so the first match overrides the maps
        // below it. A pin with nothing connected is passed over, and the search goes on.
        for (const NodeView& map : maps)
            for (const auto& pin : map.node().dynamicPins())
                if (const auto input = map.input(*pin); input && (slot.empty() || slot == pin->spec().name))
                    return input;
        return std::nullopt;
    }

    void addShape(const NodeView& in, std::shared_ptr<const Shape> shape)
    {
        const auto slotNames = [&](Vantor::AttributeId id) {
            const auto names = in.attribute(id).texts();
            // A node without slot names gets one slot with an empty name, so that it still has a
            // material and an object layer.
            return names.empty() ? std::vector<std::string>(1) : std::vector(names.begin(), names.end());
        };
        Slots slots{{}, {}};
        for (const std::string& name : slotNames(Attr::MaterialNames)) {
            const InputPin* own = name.empty() ? in.node().findPin(Pin::Material) : in.node().findPin(name);
            const auto mapped = bound(m_materialMaps, name);
            // A map takes precedence over the node's own pin. With neither, readMaterial receives
            // nothing and gives the grey material.
            slots.materials.push_back(readMaterial(mapped || !own ? mapped : in.input(*own)));
        }
        for (const std::string& name : slotNames(Attr::ObjectNames))
            slots.objects.push_back(readObjectLayer(bound(m_objectMaps, name), in));
        // The transform starts as a single identity step, and the nodes above append theirs once
        // this returns.
        instances.push_back({std::move(shape), {Matrix()}, std::make_shared<Slots>(std::move(slots))});
    }

    void addLight(const NodeView& in, Vantor::PinId material, std::shared_ptr<const Shape> shape, const Matrix& size)
    {
        // Lights take their material and object layer from their own pins and ignore the maps
        // above.
        Slots slots{{readMaterial(in.input(material))}, {readObjectLayer(in.input(Pin::ObjectLayer), in)}};
        instances.push_back({std::move(shape), {size}, std::make_shared<Slots>(std::move(slots))});
        // The size is already in the instance, so it is applied before the light's own motion.
        append(instances.back(), readMotion(in));
    }

    /// A small square that shines down, in a cone that has its width at the throw distance.
    void addSpot(const NodeView& in)
    {
        in.noteFallbackIfUsed({Pin::BarnDoors, Pin::Medium});
        addLight(in, Pin::EmitterMaterial, unitSquare(),
                 Matrix().setScale(0.1f) * Matrix().setAxisAngle(Vec3(1, 0, 0), pi / 2));
        // A width of 2 at a distance of 1 gives a half angle of 45 degrees and a cosine of about
        // 0.71. The clamp keeps the cone from closing entirely or opening beyond a half space.
        const float halfAngle = std::atan2(in.number(Pin::ConeWidth) / 2, in.number(Pin::ThrowDistance));
        instances.back().beamCosine = std::cos(std::clamp(halfAngle, 0.01f, pi / 2));
    }

    void addFog(const NodeView& in)
    {
        const auto medium = bound(m_materialMaps, {}), layer = bound(m_objectMaps, {});
        // The map's first connected pin may hold a surface material, which cannot fill a volume.
        // The volume's own medium pin is used then.
        const bool isMedium = medium && medium->node().spec().output == Vantor::PinType::Medium;
        // Fog needs an object slot even without a shape, because readGeometry would take an empty
        // list of objects as gone.
        Slots slots{{readMaterial({})}, {readObjectLayer(layer ? layer : in.input(Pin::ObjectLayer), in)}};
        instances.push_back({.slots = std::make_shared<Slots>(std::move(slots)),
                             .fog = readFog(in, isMedium ? medium : in.input(Pin::Medium))});
    }

    ObjectLayer readObjectLayer(const std::optional<NodeView>& in, const NodeView& shape) const
    {
        ObjectLayer object;
        if (in) {
            if (in->integer(Pin::LightLinkMask) != Vantor::LightMask::All)
                noteFallback("light linking");
            using enum ObjectLayer::ToCamera;
            object = {.visibility = saturate(in->number(Pin::GeneralVisibility)),
                      .toCamera = in->flag(Pin::CameraVisibility) ? Seen : Hidden,
                      .castsShadows = in->flag(Pin::ShadowVisibility),
                      .layerId = in->integer(Pin::LayerId),
                      .bakingGroupId = in->integer(Pin::BakingGroupId),
                      .randomSeed = in->integer(Pin::RandomSeed),
                      .color = Color(in->integers(Pin::LayerColor)) / 255};
        }
        // The id is that of the shape, not of the layer node, and is set after the assignment
        // above, which replaces the whole object. The render layer comes last because it needs the
        // layer id and changes the visibility.
        object.id = idOf(shape.node());
        if (m_renderLayer)
            applyRenderLayer(object);
        return object;
    }

    void applyRenderLayer(ObjectLayer& object) const
    {
        using enum ObjectLayer::ToCamera;
        const auto mode = static_cast<LayerMode>(m_renderLayer->integer(Pin::Mode));
        // The comparison with the flag swaps the two sides: layer 2 is in render layer 2, but with
        // Pin::Invert everything except layer 2 is.
        object.inRenderLayer =
            (object.layerId == m_renderLayer->integer(Pin::LayerId)) != m_renderLayer->flag(Pin::Invert);
        // In OnlySideEffects mode, even the objects of the active layer go on and lose their
        // direct visibility to the camera.
        if (object.inRenderLayer && mode != LayerMode::OnlySideEffects)
            return;
        if (mode == LayerMode::HideInactive)
            object.visibility = 0;
        // An object that is already hidden stays so and does not become a holdout.
        if (object.toCamera == Seen)
            object.toCamera = mode == LayerMode::HideFromCamera ? Hidden : Holdout;
    }

    std::optional<NodeView> m_renderLayer;
    /// The maps above the node being read, outermost first.
    std::vector<NodeView> m_materialMaps;
    std::vector<NodeView> m_objectMaps;
};

} // namespace

std::vector<Instance> readGeometry(const NodeView& root, const std::optional<NodeView>& renderLayer)
{
    GeometryReader reader(renderLayer);
    reader.read(root);
    // An instance with several object slots stays as long as one of them is visible, while a
    // single unusable step of its transform is enough to drop it.
    std::erase_if(reader.instances, [](const Instance& instance) {
        const auto isGone = [](const ObjectLayer& object) { return object.visibility == 0; };
        return !std::ranges::all_of(instance.transform, isUsable) ||
               std::ranges::all_of(instance.slots->objects, isGone);
    });
    // A member is not moved implicitly on return, so without the move the whole vector would be
    // copied.
    return std::move(reader.instances);
}

} // namespace engine::render
