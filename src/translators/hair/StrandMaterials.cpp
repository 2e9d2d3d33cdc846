/*
 * Finds out which materials the instances of a hair shape offer, and picks one of the resulting
 * slots for a strand. The type and the slot count that collect leaves in the members are what
 * slotOf works with, so collect has to run first. Its candidate lists go to the caller in the
 * ShadingData.
 */
#include "translators/hair/StrandMaterials.h"

#include "core/Report.h"
#include "nodes/base/Plugs.h"

#include <maya/MFnDagNode.h>

namespace {

/// Each unit of weight becomes a pin of a material map, and a weight can be two thousand million.
constexpr unsigned kMostSlots = 10000;

/// Null unless it is one of the plug-in's materials.
NodeMaterial* surfaceShaderOf(const MFnDagNode& shape, unsigned instance)
{
    // The last argument limits the answer to renderable sets. Of these, the first one decides the
    // material.
    MObjectArray sets, components;
    if (!shape.getConnectedSetsAndMembers(instance, sets, components, true) || sets.length() == 0)
        return nullptr;
    const MPlug source = Plugs::source(MFnDependencyNode(sets[0]).findPlug("surfaceShader"));
    return source.isNull() ? nullptr : NodeVantorBase::of<NodeMaterial>(source.node());
}

MObjectArray candidatesOf(const NodeMaterial& material, const MString& subject)
{
    WeightedMaterials weighted;
    std::uint64_t count = material.getVirtualMaterials(material.thisMObject(), weighted, true);
    // The sum is held in 64 bits and checked before the loop, which would otherwise append one
    // object for each unit of weight.
    if (count > kMostSlots) {
        reportWarning("Vantor: The weights of the virtual-materials of " + subject + " add up to more than " +
                      kMostSlots + ", only " + inQuotes(material.name()) + " is going to be used.");
        count = 1;
    }
    MObjectArray candidates;
    for (std::uint64_t i = 0; i < count; ++i)
        candidates.append(weighted[i]);
    return candidates;
}

} // namespace

ShadingData StrandMaterials::collect(const MObject& shape, const MString& subject)
{
    *this = {};
    const MFnDagNode node(shape);
    // There is one list for each parent of the shape. An instance without a plug-in material keeps
    // an empty list and has no say in the type or the slot count.
    ShadingData shading{std::vector<MObjectArray>(node.parentCount())};
    for (unsigned instance = 0; instance < shading.instanceShaders.size(); ++instance) {
        const NodeMaterial* material = surfaceShaderOf(node, instance);
        if (!material)
            continue;
        adoptType(material->getVirtualType(), subject);
        shading.instanceShaders[instance] = candidatesOf(*material, subject);

        const unsigned count = shading.instanceShaders[instance].length();
        if (instance > 0 && count > m_uiSlotCount) {
            reportWarning("Vantor: Virtual-materials having different amount of sub-materials are assigned for "
                          "different instances of " +
                          subject +
                          ", this will lead to uneven materials distribution in instances with least sub-materials "
                          "amount.");
        }
        // The largest list sets the number of slots. With lists of 2 and 3 candidates the strands
        // are spread over slots 0 to 2, though the first instance has candidates for just two of
        // them.
        m_uiSlotCount = std::max(m_uiSlotCount, count);
    }
    shading.setMaterialCount(m_uiSlotCount);
    return shading;
}

void StrandMaterials::adoptType(NodeMaterial::VirtualType type, const MString& subject)
{
    // The first type other than None stays. A later None is passed over silently, and a later
    // different type brings a warning but changes nothing.
    if (m_iVirtualMaterialType == NodeMaterial::None) {
        m_iVirtualMaterialType = type;
    } else if (type != NodeMaterial::None && type != m_iVirtualMaterialType) {
        reportWarning("Vantor: Different virtual-material types are assigned for different instances of " + subject +
                      ", " + inQuotes(m_iVirtualMaterialType == NodeMaterial::Random ? "Random" : "Round-robin") +
                      " is going to be used.");
    }
}

int StrandMaterials::slotOf(std::uint32_t strandId) const
{
    // This also covers an object for which no material was found: its slot count is zero, and the
    // modulo below would divide by it.
    if (m_iVirtualMaterialType == NodeMaterial::None)
        return 0;
    // With 3 slots, strand 7 gets slot 1.
    if (m_iVirtualMaterialType == NodeMaterial::RoundRobin)
        return static_cast<int>(strandId % m_uiSlotCount);
    // Seeding anew for each strand makes its draw independent of the order in which strands are
    // asked for, so it keeps its slot from one time sample to the next.
    NodeMaterial::seedRandom(strandId);
    return static_cast<int>(NodeMaterial::nextRandom() % m_uiSlotCount);
}
