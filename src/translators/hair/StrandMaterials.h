// The materials of hair that is assigned to shading groups. With a virtual material each strand gets one of its own.
#pragma once

#include "nodes/materials/NodeMaterial.h"
#include "translators/base/TranslatorData.h"

class StrandMaterials {
public:
    /// Gives a slot for each candidate of the instances' surface shaders. `subject` names the shape in warnings.
    ShadingData collect(const MObject& shape, const MString& subject);

    /// The slot of a strand, which depends on nothing but its id.
    int slotOf(std::uint32_t strandId) const;

private:
    void adoptType(NodeMaterial::VirtualType type, const MString& subject);

    /// That of the first instance that has one.
    NodeMaterial::VirtualType m_iVirtualMaterialType = NodeMaterial::None;
    std::uint32_t m_uiSlotCount = 0;
};
