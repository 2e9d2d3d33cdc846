// The particle and nParticle shapes, and MFnParticleSystem.
//
// Nothing is simulated: the initial state lists every particle there will ever be. From its birth or the start frame,
// whichever is later, each flies in a straight line through world space until its lifespan is over. As in Maya,
// particles know only the scene's real time, whatever context they are read in.

#include "graph/Api.h"
#include "graph/AttributeBuilder.h"
#include "nodes/BuiltinTypes.h"
#include "nodes/mesh/MeshShape.h"
#include "nodes/mesh/Primitives.h"
#include "nodes/particles/InstancePoints.h"

#include <maya/MFnParticleSystem.h>

#include <limits>

namespace host {
namespace {

using namespace attr;

constexpr double kForever = std::numeric_limits<double>::infinity();

/// Where evaluateDynamics() has taken the particles.
struct Detour {
    std::optional<MTime> time;
};

/// An array of the initial state, which may be too short or missing.
template <class T>
class PerParticle {
public:
    PerParticle(const Node& shape, const std::string& attribute)
        : m_value(shape.findPlug(attribute).read()), m_items(m_value.content<std::vector<T>>())
    {
    }

    std::size_t size() const { return m_items ? m_items->size() : 0; }
    T at(std::size_t index, const T& fallback = {}) const { return index < size() ? (*m_items)[index] : fallback; }

private:
    Value m_value;
    const std::vector<T>* m_items;
};

/// Calls `visit(index, position)` for each living particle.
template <class Visit>
void forEachParticle(Node& shape, Visit visit)
{
    const MTime time = shape.attachments.get<Detour>().time.value_or(shape.plug("currentTime").read().toTime());
    const double now = time.as(MTime::kSeconds);
    const double start = MTime(shape.plug("startFrame").read().toDouble(), MTime::uiUnit()).as(MTime::kSeconds);
    const PerParticle<MVector> positions(shape, "position0"), velocities(shape, "velocity0");
    const PerParticle<double> births(shape, "birthTime0"), lifespans(shape, "lifespanPP0");
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const double birth = births.at(i, std::min(start, now));
        if (birth <= now && now < birth + lifespans.at(i, kForever))
            visit(i, positions.at(i) + velocities.at(i) * std::max(now - std::max(birth, start), 0.0));
    }
}

/// The mapping is a list of pairs, such as "scale" and "scalePP". Answers the attribute with the initial state.
std::string mappedTo(const Value& mapping, const std::string& option)
{
    const auto* pairs = mapping.content<std::vector<std::string>>();
    for (std::size_t i = 0; pairs && i + 1 < pairs->size(); i += 2)
        if ((*pairs)[i] == option)
            return (*pairs)[i + 1] + "0";
    return {};
}

InstancePoints instancePoints(Node& shape, const Value& mapping)
{
    const PerParticle<MVector> rotations(shape, mappedTo(mapping, "rotation"));
    const PerParticle<MVector> scales(shape, mappedTo(mapping, "scale"));
    const PerParticle<double> objects(shape, mappedTo(mapping, "objectIndex"));
    InstancePoints points;
    forEachParticle(shape, [&](std::size_t i, const MVector& position) {
        points.push_back({position, rotations.at(i), scales.at(i, {1, 1, 1}), Value(objects.at(i)).toInt()});
    });
    return points;
}

/// A cube around each particle.
Mesh surfaceAround(Node& shape)
{
    const double side = 2 * shape.plug("radius").read().toDouble();
    const Mesh cube = makeCube({side, side, side}, 1, 1, 1);
    Mesh mesh;
    forEachParticle(shape, [&](std::size_t, const MVector& position) {
        for (const int vertex : cube.cornerVertices)
            mesh.cornerVertices.push_back(static_cast<int>(mesh.points.size()) + vertex);
        for (const MFloatVector& point : cube.points)
            mesh.points.push_back(point + MFloatVector(position));
        mesh.faceSizes.insert(mesh.faceSizes.end(), cube.faceSizes.begin(), cube.faceSizes.end());
    });
    mesh.uvSets = {{"map1"}};
    mesh.buildEdges(false);
    return mesh;
}

bool computeParticles(const Plug& plug, const Block& block)
{
    if (plug.attribute->name == "instancePointData") {
        const Value mapping = plug.parent().child("instanceAttributeMapping").read();
        block.set(plug, makeData(MFn::kDynArrayAttrsData, instancePoints(block.node, mapping)));
    } else if (plug.attribute->name == "outMesh") {
        block.set(plug, meshValue(surfaceAround(block.node)));
    } else {
        return false;
    }
    return true;
}

std::vector<Plug> outputsOf(const Node& shape)
{
    std::vector<Plug> outputs;
    const Plug instancers = shape.plug("instanceData");
    for (const int index : instancers.elements())
        outputs.push_back(instancers.element(index).child("instancePointData"));
    if (const Plug mesh = shape.findPlug("outMesh"))
        outputs.push_back(mesh);
    return outputs;
}

/// Users add per-particle attributes of their own, so the inputs can't be declared. Initial states end in "0".
void addDependents(const Plug& plug, std::vector<Plug>& dependents)
{
    const std::string& name = plug.attribute->name;
    if (name == "currentTime")
        plug.node->attachments.get<Detour>() = {};
    if (name.ends_with('0') || name == "currentTime" || name == "startFrame" || name == "instanceAttributeMapping")
        std::ranges::copy(outputsOf(*plug.node), std::back_inserter(dependents));
}

} // namespace

void registerParticleTypes(NodeTypes& types)
{
    NodeType& particle = types.add("particle", "geometryShape", MFn::kParticle);
    particle.defaultName = "particleShape#";
    particle.defaultParentName = "particle#";
    addAll(particle,
           {attr::time("currentTime", "cti"), real("startFrame", "stf", 1),
            typed("position0", "pos0", MFnData::kVectorArray), typed("velocity0", "vel0", MFnData::kVectorArray),
            typed("particleId0", "id0", MFnData::kDoubleArray), typed("birthTime0", "bt0", MFnData::kDoubleArray),
            compound("instanceData", "idt",
                     {typed("instanceAttributeMapping", "iam", MFnData::kStringArray),
                      typed("instancePointData", "ipd", MFnData::kDynArrayAttrs).output()})
                .array()});
    particle.affects({}, {"instancePointData"});
    particle.dependents = addDependents;
    particle.compute = computeParticles;

    NodeType& nParticle = types.add("nParticle", "particle", MFn::kNParticle);
    nParticle.defaultName = "nParticleShape#";
    nParticle.defaultParentName = "nParticle#";
    addAll(nParticle, {single("radius", "rd", 0.2).min(0), typed("outMesh", "o", MFnData::kMesh).output()});
    dependOnAll(nParticle, {"outMesh"});
}

} // namespace host

using namespace host;

void MFnParticleSystem::evaluateDynamics(const MTime& time, bool)
{
    if (Node* shape = hostNode()) {
        shape->attachments.get<Detour>().time = time;
        std::ranges::for_each(outputsOf(*shape), &Plug::dirty);
    }
}

void MFnParticleSystem::particleIds(MIntArray& ids) const
{
    ids.clear();
    Node* shape = hostNode();
    if (!shape || injectedFailure("MFnParticleSystem::particleIds"))
        return;
    const PerParticle<double> given(*shape, "particleId0");
    forEachParticle(*shape, [&](std::size_t i, const MVector&) { ids.append(Value(given.at(i, double(i))).toInt()); });
}
