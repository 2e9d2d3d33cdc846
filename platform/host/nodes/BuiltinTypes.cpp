/*
 * Fills a registry of node types by running one registration function per family, then starts the
 * tracking of instances, world matrices and the selection. The two helpers work on a single type:
 * one adds attributes in bulk, the other makes outputs depend on the attributes added before it is
 * called.
 */
#include "nodes/BuiltinTypes.h"

#include "nodes/Selection.h"
#include "nodes/dag/Instances.h"
#include "nodes/dag/WorldMatrix.h"

namespace host {

void addAll(NodeType& type, const std::vector<AttributePtr>& attributes)
{
    for (const AttributePtr& attribute : attributes)
        type.add(attribute);
}

void dependOnAll(NodeType& type, const std::vector<std::string>& outputs)
{
    std::vector<std::string> inputs;
    // Children of compound attributes are left out, so a compound counts once, through its topmost
    // attribute.
    for (const AttributePtr& attribute : type.attributes.all())
        if (attribute->writable && !attribute->parent)
            inputs.push_back(attribute->name);
    type.affects(inputs, outputs);
}

void registerBuiltinTypes(NodeTypes& types)
{
    for (const auto registerFamily :
         {registerDagTypes, registerCameraType, registerImagePlaneType, registerLightTypes, registerMeshTypes,
          registerMeshHistoryTypes, registerSubdivTypes, registerParticleTypes, registerInstancerType, registerSetTypes,
          registerShaderTypes, registerTextureTypes, registerRenderTypes, registerTimeTypes, registerAnimCurveTypes,
          registerExpressionType, registerChoiceType, registerPaintEffectsTypes, registerFluidType})
        registerFamily(types);
    trackInstances();
    trackWorldMatrices();
    trackSelection();
}

} // namespace host
