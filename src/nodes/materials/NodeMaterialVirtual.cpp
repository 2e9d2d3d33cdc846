// Virtual materials: of several materials chained through "virtualMaterial", each object gets one.
#include "nodes/materials/NodeMaterial.h"

#include "nodes/base/Plugs.h"

#include <maya/MPlugArray.h>

namespace {

NodeMaterial::VirtualType virtualTypeOf(const MObject& material)
{
    const short type = MPlug(material, NodeMaterial::m_VirtMatType).asShort();
    const bool isKnown = type == NodeMaterial::Random || type == NodeMaterial::RoundRobin;
    return isKnown ? static_cast<NodeMaterial::VirtualType>(type) : NodeMaterial::None;
}

unsigned weightOf(const MObject& material)
{
    return static_cast<unsigned>(std::max(1, MPlug(material, NodeMaterial::m_VirtMatWeight).asInt()));
}

/// A walk down the chain. A plug has at most one source, so the only cycle it can meet is one through its start.
struct Chain {
    MObject start;
    MObject asker; // left out too, with whatever lies beyond it

    /// Visits in depth-first order, and goes on from a material only if `visit` answers true.
    void walk(const MObject& material, const auto& visit) const
    {
        if (!visit(material))
            return;
        MPlugArray destinations;
        MPlug(material, NodeMaterial::m_VirtMat).connectedTo(destinations, false, true);
        for (unsigned i = 0; i < destinations.length(); ++i) {
            if (const MObject next = destinations[i].node(); next != start && next != asker)
                walk(next, visit);
        }
    }
};

} // namespace

NodeMaterial::VirtualType NodeMaterial::getVirtualType() const
{
    return virtualTypeOf(thisMObject());
}

unsigned NodeMaterial::getVirtualMaterialsCount(const MObject& material) const
{
    unsigned count = 0;
    Chain{material, thisMObject()}.walk(material, [&](const MObject& visited) {
        ++count;
        return virtualTypeOf(visited) != None;
    });
    return count;
}

std::uint64_t NodeMaterial::getVirtualMaterials(const MObject& material, WeightedMaterials& list, bool once) const
{
    const std::uint64_t before = list.length();
    Chain{material, thisMObject()}.walk(material, [&](const MObject& visited) {
        list.append(visited, once && visited == material ? 1 : weightOf(visited));
        return true;
    });
    return list.length() - before;
}

// Multiply-with-carry. The constants decide which object gets which material in saved scenes, so they can't change.
void NodeMaterial::seedRandom(std::uint32_t seed)
{
    m_uiRandZ = seed < 65536 ? seed * 7919 : seed;
    m_uiRandW = m_uiRandZ & 0x813BCA23;
}

std::uint32_t NodeMaterial::nextRandom()
{
    m_uiRandZ = 36969 * (m_uiRandZ & 0xFFFF) + (m_uiRandZ >> 16);
    m_uiRandW = 18000 * (m_uiRandW & 0xFFFF) + (m_uiRandW >> 16);
    return (m_uiRandZ << 16) + m_uiRandW;
}

NodeMaterial::VirtualChoice NodeMaterial::virtualChoice() const
{
    const MObject self = thisMObject();
    VirtualChoice choice{getVirtualType(), !MPlug(self, m_VirtMatNonPermanent).asBool()};
    if (choice.type == None)
        choice.candidates.append(self, 1);
    else
        getVirtualMaterials(self, choice.candidates, false);
    return choice;
}

std::size_t NodeMaterial::pick(const VirtualChoice& choice, std::uint32_t seed)
{
    const WeightedMaterials& candidates = choice.candidates;
    if (seed == 0 || candidates.length() < 2)
        return 0;
    if (choice.type == Random) {
        if (choice.isPermanent)
            seedRandom(seed);
        return candidates.runAt(nextRandom() % candidates.length());
    }
    if (choice.isPermanent)
        return candidates.runAt(seed % candidates.length());
    if (m_ullRoundRobinIndex >= candidates.length())
        m_ullRoundRobinIndex = 0;
    return candidates.runAt(m_ullRoundRobinIndex++);
}

Vantor::ApiNode* NodeMaterial::getVantorMaterial(std::uint32_t seed)
{
    const VirtualChoice choice = virtualChoice();
    return Plugs::engineNode(MPlug(choice.candidates.materialOfRun(pick(choice, seed)), m_OutMat));
}
