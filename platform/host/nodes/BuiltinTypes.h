#pragma once

// The node types that the host brings along, and the nodes that every scene starts with.

#include "graph/Node.h"

namespace host {

void registerBuiltinTypes(NodeTypes& types);
void createDefaultScene();

void addAll(NodeType& type, const std::vector<AttributePtr>& attributes);
/// Makes the outputs depend on every writable attribute that the type itself has declared so far.
void dependOnAll(NodeType& type, const std::vector<std::string>& outputs);

// The families that registerBuiltinTypes is made of.
void registerDagTypes(NodeTypes& types);
void registerCameraType(NodeTypes& types);
void registerImagePlaneType(NodeTypes& types);
void registerLightTypes(NodeTypes& types);
void registerMeshTypes(NodeTypes& types);
void registerMeshHistoryTypes(NodeTypes& types);
void registerSubdivTypes(NodeTypes& types);
void registerParticleTypes(NodeTypes& types);
void registerInstancerType(NodeTypes& types);
void registerPaintEffectsTypes(NodeTypes& types);
void registerFluidType(NodeTypes& types);
void registerChoiceType(NodeTypes& types);
void registerSetTypes(NodeTypes& types);
void registerShaderTypes(NodeTypes& types);
void registerTextureTypes(NodeTypes& types);
void registerRenderTypes(NodeTypes& types);
void registerTimeTypes(NodeTypes& types);
void registerAnimCurveTypes(NodeTypes& types);
void registerExpressionType(NodeTypes& types);

} // namespace host
