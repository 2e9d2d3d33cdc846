#pragma once

#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>

class MObjectArray;

/// Works on a render layer.
class MFnRenderLayer : public MFnDependencyNode {
public:
    MFnRenderLayer() = default;
    MFnRenderLayer(const MObject& object, MStatus* status = nullptr) { attach(object, status); }

    MFn::Type type() const override { return MFn::kRenderLayer; }

    static MObject findLayerByName(const MString& name, MStatus* status = nullptr);
    static MObject defaultRenderLayer(MStatus* status = nullptr);
    static MObject currentLayer(MStatus* status = nullptr);
    static MStatus listAllRenderLayers(MObjectArray& layers);

    /// Whether the node itself is a member of this layer; in a global layer, everything is.
    bool inLayer(const MObject& node, MStatus* status = nullptr) const;
    /// Whether the scene's current layer renders the path, be it through an ancestor or for a descendant.
    bool inCurrentRenderLayer(const MDagPath& path, MStatus* status = nullptr) const;
};
