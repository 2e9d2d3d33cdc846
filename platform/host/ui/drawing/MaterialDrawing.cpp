// Viewport 2.0's side of drawing an object through the shader override of its material.
#include "commands/Lookup.h"
#include "graph/Api.h"
#include "ui/DrawRegistry.h"
#include "ui/drawing/DrawLog.h"
#include "ui/drawing/Shaders.h"

#include <maya/MPxShaderOverride.h>

#include <utility>

using namespace host;
using namespace MHWRender;

namespace {

/// Attached to the material.
struct ShaderOverrideState {
    std::unique_ptr<MPxShaderOverride> override;
    // Returned by initialize and passed back to the override in activateKey and terminateKey.
    MString key;
    // Starts out true so that the first draw runs the update.
    bool isOutdated = true;
};

void create(Node& node, ShaderOverrideState& state)
{
    const auto& overrides = service<DrawRegistry>().shaderOverrides;
    // A classification may list several entries separated by colons. When more than one has a
    // registered override, the last replaces the earlier ones.
    for (const std::string& classification : split(node.type().classification, ':')) {
        if (const auto found = overrides.find(classification); found != overrides.end())
            state.override.reset(found->second.creator(toMObject(node)));
    }
    // The supported APIs are a bit mask, which must include the API currently set.
    if (!state.override || !(state.override->supportedDrawAPIs() & MRenderer::theRenderer()->drawAPI()))
        throw Error("'" + node.name() + "' has no shader override.");

    state.key = state.override->initialize(toMObject(node));
    // Both handlers keep a reference to the state, so it must stay at its address in the node's
    // attachments for as long as they are connected.
    node.signals().dirty.connect([&state] { state.isOutdated = true; });
    node.signals().attributeChanged.connect([&state](int, const Plug&, const Plug&) { state.isOutdated = true; });
}

// Creates the override on the first draw and afterwards repeats the update only when the material
// has changed, so that a plug-in's caching between draws shows.
ShaderOverrideState& upToDateOverride(Node& node)
{
    ShaderOverrideState& state = node.attachments.get<ShaderOverrideState>();
    if (!state.override)
        create(node, state);
    // The order is part of the override's contract: read the node first, then set up the device,
    // then finish. The flag is cleared last, so an update that throws is tried again at the next
    // draw.
    if (state.isOutdated) {
        state.override->updateDG(toMObject(node));
        state.override->updateDevice();
        state.override->endUpdate();
        state.isOutdated = false;
    }
    return state;
}

} // namespace

control::MaterialFrame control::drawMaterial(const std::string& material, const MaterialPass& pass)
{
    const ShaderOverrideState& state = upToDateOverride(requireNode(material));
    MPxShaderOverride& override = *state.override;
    MStringArray semantics;
    for (const std::string& semantic : pass.semantics)
        semantics.append(toMString(semantic));
    // Multi-draw needs both the pass to ask for it and the override to support it.
    MDrawContext context({semantics, pass.hasShaderOverride}, pass.multiDraw && override.supportsMultiDraw());

    bool monitorsNode = false, drawn = false;
    // The untextured shader is asked for whether or not the override handles this draw.
    MaterialFrame frame{.key = toStd(state.key),
                        .untextured = stateOf(override.nonTexturedShaderInstance(monitorsNode))};
    if (override.handlesDraw(context)) {
        override.activateKey(context, state.key);
        // activateKey is where the override binds its shader, so by now the bound one must be the
        // one it names.
        if (override.shaderInstance(context) != boundShader())
            violation("A shader override bound another shader than it names.");
        drawn = override.draw(context, {});
        // Captured before terminateKey, where the override may unbind the shader.
        if (drawn)
            frame.textured = stateOf(boundShader());
        override.terminateKey(context, state.key);
    }
    // An override that declines the draw leaves drawn false, and the log is still finished so that
    // its entries don't run into the next draw.
    frame.drawing = service<DrawLog>().finish(drawn);
    return frame;
}

const MString MPassContext::kColorPassSemantic = "colorPass";
const MString MPassContext::kDepthPassSemantic = "depthPass";
const MString MPassContext::kNormalDepthPassSemantic = "normalDepthPass";

MStatus MPxShaderOverride::addGeometryRequirement(const MVertexBufferDescriptor& descriptor)
{
    service<DrawLog>().record(__func__, descriptor.semantic(), descriptor.dimension());
    return MS::kSuccess;
}

MStatus MPxShaderOverride::addShaderSignature(const MShaderInstance&)
{
    service<DrawLog>().record(__func__);
    return MS::kSuccess;
}

void MPxShaderOverride::drawGeometry(MDrawContext&) const
{
    // A plug-in's draw gets here through drawMaterial, after activateKey had its chance to bind a
    // shader.
    if (!boundShader())
        violation("Geometry was drawn without a shader.");
    service<DrawLog>().record(__func__);
}
