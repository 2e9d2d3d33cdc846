// A material whose whole engine graph comes from a package file.
#pragma once

#include "nodes/base/PackageNode.h"
#include "nodes/materials/NodeMaterial.h"

namespace Vantor {
class ApiItem;
}

class NodeVpakMaterial : public MaterialNode<NodeVpakMaterial, PackageNode<NodeMaterial, kMaterialPackage>> {
public:
    static constexpr const char* m_szTypeName = "vantorVpakMaterial";
    static inline const MTypeId id{0x11A225};
    static NodeDescription describe();

    /// Makes a package material of an engine node or graph, with a shading group that is assigned to the selection. An
    /// empty name leaves the choice to Maya. Reports a failure.
    static bool createNewWithItem(const Vantor::ApiItem* item, const MString& name);
};
