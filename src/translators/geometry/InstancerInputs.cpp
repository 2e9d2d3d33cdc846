/*
 * Builds the engine nodes through which an instancer shows its input shapes, and keeps a record of
 * scatters for each DAG instance of a shape. A call of add walks one input hierarchy and sends
 * each shape down the branch for locators, meshes or meshes with virtual materials. These branches
 * end in createScatter, which uses m_uiInputCount to find the group's pin, so the count has to be
 * raised before a scatter is made. Once the inputs are registered, find and scatterFor lead from a
 * shape and an instance id to the data to fill, and VirtualPicks chooses where a shape has several
 * scatters.
 */
#include "translators/geometry/InstancerInputs.h"

#include "core/Report.h"
#include "nodes/base/Plugs.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MFnMesh.h>
#include <vantor/ApiNode.h>

using namespace Vantor;

namespace {

MString quotedPath(const MDagPath& path)
{
    return inQuotes(path.fullPathName());
}

ApiNode* ownEngineMaterial(NodeMaterial* material)
{
    return material ? material->getVantorMaterial(0) : nullptr;
}

/// Asking the registry for a mesh would replace the node of a shape that is translated as a plane.
ApiNode* wrapperOf(const MObject& mesh)
{
    ApiNode* wrapper = nullptr;
    if (!TranslatorBase::getVntNode(mesh, &wrapper) || !wrapper)
        TranslatorBase::requestVntNode(mesh, Type::Mesh, &wrapper);
    return wrapper;
}

} // namespace

std::size_t VirtualPicks::pick(unsigned id)
{
    constexpr int kNotPicked = -1;
    // Ids may come in any order and with gaps. If 5 is the first one asked for, six entries are
    // made, and 0 to 4 stay unpicked until their turn.
    if (id >= m_aPicks.size())
        m_aPicks.resize(std::size_t{id} + 1, kNotPicked);
    if (m_aPicks[id] == kNotPicked)
        m_aPicks[id] = static_cast<int>(m_Material.pick(m_Choice, id));
    return m_aPicks[id];
}

InstancerInputs::ScatterData* InstancerInputs::InputShapeData::scatterFor(unsigned id)
{
    if (m_aScatters.empty())
        return nullptr;
    // addVirtualMaterials stores one scatter for each run, in the order of the runs, so the picked
    // run is also the index here. Without picks there is a single scatter, at 0.
    ScatterData& data = m_aScatters[m_pPicks ? m_pPicks->pick(id) : 0];
    return data.m_pScatter ? &data : nullptr;
}

InstancerInputs::InstancerInputs(const MString& instancerName, const MString& instancerPath, ApiNodeGraph& graph,
                                 ApiNode& group, std::unordered_set<MObjectHandle, ObjectHash>& leftOut)
    : m_sForInstancer(" for instancer " + inQuotes(instancerName)), m_sName(instancerName), m_sPath(instancerPath),
      m_Graph(graph), m_Group(group), m_LeftOut(leftOut)
{
}

InstancerInputs::InputShapeData* InstancerInputs::find(const MDagPath& shape)
{
    const auto found = m_mInputShapes.find(shape.node());
    // The brackets add a blank record if this instance has none, as happens for a shape that
    // leaveOut entered with an empty map. Its scatterFor then gives null.
    return found == m_mInputShapes.end() ? nullptr : &found->second[shape.instanceNumber()];
}

std::vector<InstancerInputs::ScatterData*> InstancerInputs::scatters()
{
    std::vector<ScatterData*> result;
    for (auto& [shape, records] : m_mInputShapes) {
        for (auto& [instance, record] : records) {
            for (ScatterData& data : record.m_aScatters) {
                // The pointers lead into the records' own vectors, so they must not outlive this
                // object.
                if (data.m_pScatter)
                    result.push_back(&data);
            }
        }
    }
    return result;
}

bool InstancerInputs::add(const MObject& node)
{
    MStatus status;
    const MFnDagNode dagNode(node, &status);
    MDagPath path;
    // The assignment inside the condition keeps the status of whichever call failed, so that the
    // report gives the right cause.
    if (!status || !(status = dagNode.getPath(path))) {
        // Maya passes such an input over, and instances the others.
        reportError("Vantor: Error getting input geometry path of node " + inQuotes(dagNode.fullPathName()) +
                        m_sForInstancer + ": ",
                    status);
        return true;
    }
    return preSamplingShapeProcessingRecursive(path);
}

// Maya instances every shape of the hierarchy, also those below a transform that has a shape of its own: the
// transforms below such a one are walked too.
bool InstancerInputs::preSamplingShapeProcessingRecursive(const MDagPath& path)
{
    MDagPath shape = path;
    const bool hasShape = shape.extendToShape();
    if (hasShape && !addShape(shape))
        return false;
    for (unsigned i = 0; i < path.childCount(); ++i) {
        const MObject child = path.child(i);
        // If extendToShape found a shape, that shape is already added and only child transforms
        // are left to walk. It fails for a transform with several shapes, and then each child is
        // walked, so that every shape comes back here with a path of its own.
        if (MDagPath below = path; (!hasShape || child.hasFn(MFn::kTransform)) && below.push(child) &&
                                   !preSamplingShapeProcessingRecursive(below))
            return false;
    }
    return true;
}

bool InstancerInputs::addShape(const MDagPath& shape)
{
    const bool isLocator = shape.hasFn(MFn::kLocator);
    if (!isLocator && !shape.hasFn(MFn::kMesh)) {
        leaveOut(shape);
        return true;
    }
    MStatus status;
    const unsigned instance = shape.instanceNumber(&status);
    if (!status)
        return reportError("Vantor: Error getting instance of input geometry (" + quotedPath(shape) + ")" +
                               m_sForInstancer + ": ",
                           status);

    InputShapeData& record = m_mInputShapes[shape.node()][instance];
    // The same DAG instance can be reached twice, for instance if a transform and its parent are
    // both inputs. The second visit ends here, so the shape is not shown twice.
    if (std::exchange(record.m_bRegistered, true))
        return true;
    // Raised before the scatter is made, because createScatter connects to pin m_uiInputCount - 1:
    // the first input goes to pin 0. An input that ends up without a scatter still keeps its
    // number.
    ++m_uiInputCount;
    return isLocator ? addLocator(shape, record) : addMesh(shape, record);
}

/// Strokes, fluids, cameras and the like: Maya instances them, but there is nothing here to show them with.
void InstancerInputs::leaveOut(const MDagPath& shape)
{
    // A record without scatters: sampling passes its instances over.
    m_mInputShapes.try_emplace(shape.node());
    if (m_LeftOut.insert(shape.node()).second)
        reportWarning("Vantor: Instancer " + inQuotes(m_sPath) + " leaves out " + quotedPath(shape) +
                      ": a shape of this kind is not instanced");
}

bool InstancerInputs::addLocator(const MDagPath& shape, InputShapeData& record)
{
    ApiNode* geometry = NodeVantorBase::getOutNode(NodeVantorBase::of(shape.node()));
    // The environment is a locator too.
    if (!geometry || geometry->outType() != PinType::Geometry)
        return true;
    // If the linker can't be made, createScatter gets null and gives null in turn, so the one test
    // at the end covers both.
    ApiNode* scatter = createScatter(createLinker(Type::GeometryInputLinker, geometry, shape), shape);
    record.m_aScatters.push_back({scatter});
    return scatter != nullptr;
}

bool InstancerInputs::addMesh(const MDagPath& shape, InputShapeData& record)
{
    MObjectArray groups;
    MIntArray faceIndices;
    // If the shaders can't be read, the record stays without scatters and the walk goes on with
    // the other shapes.
    if (const MStatus status = MFnMesh(shape).getConnectedShaders(shape.instanceNumber(), groups, faceIndices);
        !status) {
        reportWarning("Vantor: Error getting shaders of geometry " + quotedPath(shape) + m_sForInstancer + ": ",
                      status);
        return true;
    }
    // A mesh in no shading group has one slot, which its own map leaves empty too.
    std::vector<ApiNode*> materials(groups.length() == 0 ? 1 : 0);
    // Each group adds one entry, null if it has no engine material, because the position is the
    // material slot. With a Maya shader in the second of three groups the pins are first, empty,
    // third; leaving the null out would move the third material into the second slot.
    for (const MObject& group : groups) {
        const MPlug source = Plugs::source(MFnDependencyNode(group).findPlug("surfaceShader"));
        NodeMaterial* material = source.isNull() ? nullptr : NodeVantorBase::of<NodeMaterial>(source.node());
        if (material && material->getVirtualMaterialsCount(source.node()) > 1) {
            if (groups.length() == 1)
                return addVirtualMaterials(shape, *material, record);
            // Its instances are left out, and the rest of the input is instanced all the same.
            reportError("Vantor: Can't use virtual materials for instancers' geo (" + quotedPath(shape) +
                        ") that has more than one shader assigned (instancer " + inQuotes(m_sName) + ")");
            return true;
        }
        // Maya's own shaders leave their pins empty, as they do in the mesh's own map.
        materials.push_back(ownEngineMaterial(material));
    }

    ApiNode* map = createMap(shape);
    ApiNode* scatter = createScatter(map, shape);
    record.m_aScatters.push_back({scatter});
    // A scatter exists only if the map does, so testing it first also protects the dereference of
    // the map.
    return scatter && std::ranges::all_of(materials, [&](ApiNode* one) { return addMaterialPin(*map, one, shape); });
}

bool InstancerInputs::addVirtualMaterials(const MDagPath& shape, NodeMaterial& material, InputShapeData& record)
{
    // Meshes with the same material share one VirtualPicks, so instance 7 gets the same candidate
    // on all of them. The pointer stays valid while more materials are added, since a std::map
    // does not move its entries.
    record.m_pPicks = &m_mPicks.try_emplace(&material, material).first->second;
    const WeightedMaterials& candidates = record.m_pPicks->candidates();
    for (std::size_t run = 0; run < candidates.runCount(); ++run) {
        // The first run uses the number that addShape has already taken, and later runs need pins
        // of their own. Three runs that start with the count at 3 go to pins 2, 3 and 4.
        if (run > 0)
            ++m_uiInputCount;
        ApiNode* engineMaterial = ownEngineMaterial(NodeVantorBase::of<NodeMaterial>(candidates.materialOfRun(run)));
        ApiNode* map = createMap(shape);
        ApiNode* scatter = createScatter(map, shape);
        if (!scatter || !addMaterialPin(*map, engineMaterial, shape))
            return false;
        record.m_aScatters.push_back({scatter});
    }
    return true;
}

ApiNode* InstancerInputs::create(NodeType type, const char* what, const MDagPath& shape)
{
    ApiNode* node = ApiNode::create(type, &m_Graph, true);
    if (!node)
        reportError(MString("Vantor: Error creating Vantor ") + what + " (" + quotedPath(shape) + ")" +
                    m_sForInstancer);
    return node;
}

ApiNode* InstancerInputs::createLinker(NodeType type, ApiNode* source, const MDagPath& shape)
{
    ApiNode* linker = create(type, "linker", shape);
    if (linker)
        linker->connectToIx(0, source, false);
    return linker;
}

ApiNode* InstancerInputs::createScatter(ApiNode* geometry, const MDagPath& shape)
{
    ApiNode* scatter = geometry ? create(Type::Scatter, "scatter", shape) : nullptr;
    if (scatter) {
        // The group must have the pin before something can be connected to it, so its pin count
        // grows first.
        m_Group.set(Attr::PinCount, static_cast<int>(m_uiInputCount), true);
        m_Group.connectToIx(m_uiInputCount - 1, scatter, false);
        scatter->connectTo(Pin::Geometry, geometry, false);
    }
    return scatter;
}

ApiNode* InstancerInputs::createMap(const MDagPath& mesh)
{
    ApiNode* wrapper = wrapperOf(mesh.node());
    if (!wrapper) {
        reportError("Vantor: Unexpected error during translation of " + quotedPath(mesh) + m_sForInstancer);
        return nullptr;
    }
    ApiNode* linker = createLinker(Type::GeometryInputLinker, wrapper, mesh);
    ApiNode* map = linker ? create(Type::MaterialMap, "map", mesh) : nullptr;
    if (map)
        map->connectToIx(0, linker, false);
    return map;
}

bool InstancerInputs::addMaterialPin(ApiNode& map, ApiNode* material, const MDagPath& mesh)
{
    // Read before the new pin is added, the number of dynamic pins is the index of the new slot.
    const unsigned slot = map.dynPinCount();
    map.addDynamicPinForLoading(PinType::Material, ShadingData::materialName(slot).c_str());
    // The pin is added even without a material, so that the slots after it keep their numbers. It
    // just stays empty, which is no failure.
    if (!material)
        return true;
    ApiNode* linker = createLinker(Type::MaterialInputLinker, material, mesh);
    // Pin 0 of the map holds the geometry from createMap, so slot 0 is pin 1 and slot 1 is pin 2.
    map.connectToIx(slot + 1, linker, false);
    return linker != nullptr;
}
