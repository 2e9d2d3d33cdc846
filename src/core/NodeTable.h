// The plug-in's node types (all but the settings node), with what Maya needs to register each.
#pragma once

#include <maya/MPxNode.h>

#include <vector>

/// The Viewport 2.0 overrides, by the draw classification that ties each to its nodes.
namespace DrawClassification {
constexpr const char* material = "drawdb/shader/surface/vantorShaderOverride";
constexpr const char* volume = "drawdb/geometry/vantorVolumeOverride";
constexpr const char* vpakProxy = "drawdb/geometry/vantorVpakProxyOverride";
constexpr const char* oslGeometry = "drawdb/geometry/vantorOslGeometryOverride";
constexpr const char* light = "drawdb/geometry/vantorLightOverride";
} // namespace DrawClassification

/// The table's sections in order. They are withdrawn last to first, each in its own order.
enum class NodeSection { Materials, Textures, Mappings, Emissions, Media, Scene };

/// What node types that appear under one heading of Maya's node lister have in common.
struct NodeGroup {
    NodeSection section;
    const char* classification; // whole in batch mode; otherwise the override and the swatch generator are appended
    MPxNode::Type kind = MPxNode::kDependNode;
    const char* drawClassification = nullptr;
};

struct NodeRow {
    const char* typeName;
    MTypeId id;
    void* (*creator)();
    MStatus (*initialize)();
    const NodeGroup* group;
    const char* words; // names the type in messages
};

/// In the order of registration.
std::vector<NodeRow> nodeTable();
