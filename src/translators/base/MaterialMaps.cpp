// Binds the material slots of translated geometry to engine materials, with one material map for each Maya parent.
#include "core/Report.h"
#include "core/Utils.h"
#include "nodes/materials/NodeMaterial.h"
#include "settings/NodeVantorSettings.h"
#include "translators/base/NodePluginData.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MFnDagNode.h>
#include <maya/MPlugArray.h>
#include <vantor/ApiNode.h>
#include <vantor/ApiNodeGraph.h>
#include <vantor/ApiProjectManager.h>

#include <algorithm>
#include <utility>

using namespace Vantor;

namespace {

// Longer names make generateShaderMapNodes() give up with an error.
constexpr unsigned kLongestParentName = 500;

// Both ends belong to the range, so kMediumIds covers five ids.
struct TypeIdRange {
    unsigned first, last;
    bool contains(unsigned id) const { return first <= id && id <= last; }
};
constexpr TypeIdRange kMaterialIds{0x11A220, 0x11A22C};
constexpr TypeIdRange kMediumIds{0x11A2A8, 0x11A2AC};

struct SlotPin {
    std::string name;
    NodePinType type;
};

// Accepts null and returns null for a node without pins, so that calls can be nested.
const ApiNode* firstInput(const ApiNode* node)
{
    return node && node->pinCount() > 0 ? node->inputNodeIx(0) : nullptr;
}

/// A plane and a volume name their one slot themselves.
SlotPin slotPin(const ApiNode& translated, unsigned slot)
{
    // Finds the geometry behind the wrapper: two inputs down from a linker, one down from an
    // object layer map, or the node itself. If an input is missing, the type is None and the slot
    // gets its numbered name, such as "m2" for slot 2. A plane behind a linker is named that way
    // too.
    const bool isLinker = translated.type() == Type::GeometryOutputLinker;
    const ApiNode* geometry = &translated;
    if (isLinker)
        geometry = firstInput(firstInput(geometry));
    else if (translated.type() == Type::ObjectLayerMap)
        geometry = firstInput(geometry);

    const NodeType type = geometry ? geometry->type() : Type::None;
    if (type == Type::Plane && !isLinker)
        return {"Material", PinType::Material};
    if (type == Type::Volume)
        return {"Medium", PinType::Medium};
    return {ShadingData::materialName(slot), PinType::Material};
}

/// `shader` is a shading engine, or already the material.
MObject materialOf(const MObject& shader)
{
    // A node of one of these types is taken as the material itself. Anything else is treated as a
    // shading engine, whose surfaceShader connection leads to the material. The result is null if
    // nothing is connected.
    constexpr MFn::Type pluginTypes[] = {MFn::kPluginDependNode, MFn::kPluginHardwareShader, MFn::kPluginHwShaderNode,
                                         MFn::kPluginBlendShape};
    if (shader.isNull() || std::ranges::count(pluginTypes, shader.apiType()) > 0)
        return shader;
    const MPlug surface = MFnDependencyNode(shader).findPlug("surfaceShader");
    MPlugArray connected;
    return !surface.isNull() && surface.connectedTo(connected, true, true) ? connected[0].node() : MObject::kNullObj;
}

// Returns null for a null material without a word, and for a node of a foreign type with a warning
// in verbose mode. Callers have to cope with null.
ApiNode* engineMaterial(const MObject& material, std::uint32_t seed)
{
    if (material.isNull())
        return nullptr;
    const MFnDependencyNode node(material);
    const unsigned id = node.typeId().id();
    ApiNode* result = nullptr;
    // Both conditions have to hold: the node is a NodeMaterial and its type id lies in the range.
    // Only surface materials take the seed.
    if (NodeMaterial* surface = NodeVantorBase::of<NodeMaterial>(material); surface && kMaterialIds.contains(id))
        result = surface->getVantorMaterial(seed);
    else if (kMediumIds.contains(id))
        result = NodeVantorBase::getOutNode(NodeVantorBase::of(material));
    if (!result && NodeVantorSettings::m_Settings.verbose)
        reportWarning("Vantor: Material " + inQuotes(node.name()) + " is not Vantor material, skipping...");
    return result;
}

/// Lets a material vary from instance to instance, and stay the same when the scene is opened again.
std::uint32_t materialSeed(const MFnDependencyNode& node, const MString& uuid, unsigned instance)
{
    // All instances of this hair type share seed 0, so its materials do not vary between them.
    if (node.typeId().id() == kOrnatrixHairTypeId)
        return 0;
    // The text joins the UUID and the instance number, so instances 0 and 1 hash different texts.
    // Renaming the node does not change the seed, but another order of parents does.
    const MString text = uuid + "__" + static_cast<double>(instance);
    return Utils::CRC32(text.asChar(), text.length());
}

/// A map can't lose a pin, and the engine gives a plane the first bound one, so a map whose slots are named for other
/// geometry, as when a mesh becomes a plane or a plane a mesh again, has to be made anew.
bool namesOtherSlots(const ApiNode& map, const ApiNode& translated)
{
    // Pin 0 holds the geometry, so pin 1 is the first slot. A map made for a mesh has "m0" there,
    // while a plane wants "Material", so it has to go. A map with pin 0 alone fits any geometry.
    return map.pinCount() > 1 && map.pinNameIx(1) != slotPin(translated, 0).name;
}

/// An instance with fewer shaders than slots repeats its last one.
void bindSlots(ApiNode& map, const ApiNode& translated, unsigned slots, const MObjectArray& shaders, std::uint32_t seed)
{
    for (unsigned slot = 0; slot < slots; ++slot) {
        // With two shaders and four slots, the slots get shaders 0, 1, 1 and 1. Without shaders,
        // each slot gets a null object and ends up empty.
        const MObject shader = shaders.length() > 0 ? shaders[std::min(slot, shaders.length() - 1)] : MObject();
        ApiNode* material = engineMaterial(materialOf(shader), seed);
        const SlotPin pin = slotPin(translated, slot);
        // An existing pin is used again and a missing one is added; if that fails, the slot is
        // skipped. A material whose type does not match the pin, such as a medium on a surface
        // slot, is replaced by null, which also clears an earlier connection.
        if (map.hasPin(pin.name) || map.addDynamicPinForLoading(pin.type, pin.name.c_str()))
            map.connectTo(pin.name, material && material->outType() == pin.type ? material : nullptr, false);
    }
}

} // namespace

// The mesh's material names and the pins of the material map both come from here, which keeps them
// matching.
std::string ShadingData::materialName(std::size_t slot)
{
    return "m" + std::to_string(slot);
}

// Replaces the whole list: a count of 3 gives m0, m1 and m2, and 0 leaves it empty.
void ShadingData::setMaterialCount(std::size_t count)
{
    materialNames.clear();
    for (std::size_t slot = 0; slot < count; ++slot)
        materialNames.push_back(materialName(slot));
}

void ShadingData::sendMaterialNames(ApiNode* mesh) const
{
    // These pointers borrow from materialNames, which must not change before the call to set()
    // below is done.
    std::vector<const char*> names;
    for (const std::string& name : materialNames)
        names.push_back(name.c_str());
    mesh->clearAnim(Attr::MaterialNames);
    mesh->set(Attr::MaterialNames, names.data(), names.size(), false);
}

// Keeps one material map for each parent, with the same index as the parent and its entry in
// instanceShaders. Returns false without a geometry item, for an overlong parent name or when a
// map can't be created; maps handled before such a failure stay.
bool TranslatorBase::generateShaderMapNodes()
{
    ApiNode* item = geometryItem();
    if (!item)
        return false;
    const auto slots = static_cast<unsigned>(m_ShadingData.materialNames.size());
    // Geometry without slots needs no maps, so any earlier ones are dropped. That still counts as
    // success.
    if (slots == 0) {
        if (NodePluginData* data = NodePluginData::of(item))
            data->resizeNodes(0);
        return true;
    }

    const MFnDagNode node(m_Node);
    NodePluginData& data = NodePluginData::require(*item);
    data.resizeNodes(node.parentCount());
    for (unsigned i = 0; i < data.m_Nodes.size(); ++i) {
        const MObject parent = node.parent(i);
        // A parent that is no transform, such as the world, gets no map, but its index stays taken
        // so that the others keep theirs.
        if (!parent.hasFn(MFn::kTransform))
            continue;
        const MString name = MFnDependencyNode(parent).name();
        if (name.length() > kLongestParentName)
            return reportError("Vantor: node name is crazy long: " + inQuotes(name));

        ApiNode*& map = data.m_Nodes[i];
        // The stored pointer is cleared before the map is destroyed, so that the next step sees an
        // empty entry and creates a new map.
        if (map && namesOtherSlots(*map, *m_pVntNode))
            std::exchange(map, nullptr)->destroy();
        if (!map && !(map = ApiNode::create(Type::MaterialMap, ApiProjectManager::rootNodeGraph(), true)))
            return false;
        // Repeated on each call, because a map that is kept may still be connected to an earlier
        // geometry item.
        map->connectToIx(0, item, false);
        // The index keeps the names of maps apart: parent "pCube1" at index 0 gives "pCube1_m_0".
        map->setName((name.asChar() + ("_m_" + std::to_string(i))).c_str());
        // An instance without an entry in instanceShaders keeps the bindings that its map already
        // has.
        if (i < m_ShadingData.instanceShaders.size())
            bindSlots(*map, *m_pVntNode, slots, m_ShadingData.instanceShaders[i], materialSeed(node, m_NodeUuid, i));
    }
    return true;
}
