// Evaluates a shading network at given UV coordinates, as a renderer does.
#include "graph/Api.h"
#include "graph/Evaluation.h"
#include "graph/Graph.h"
#include "graph/Host.h"

#include <maya/MAnimControl.h>
#include <maya/MFloatArray.h>
#include <maya/MFloatVectorArray.h>
#include <maya/MRenderUtil.h>

using namespace host;

namespace {

/// The "uvCoord" inputs through which a sample enters the network, which are those that nothing feeds.
void findUvInputs(Node& node, std::vector<Node*>& visited, std::vector<Plug>& inputs)
{
    if (std::ranges::find(visited, &node) != visited.end())
        return;
    visited.push_back(&node);
    if (node.findAttribute("uvCoord") && !node.plug("uvCoord").driver())
        inputs.push_back(node.plug("uvCoord"));
    for (const Connection& connection : node.incoming())
        findUvInputs(*connection.source.node, visited, inputs);
}

/// A single number is grey.
MFloatVector colorOf(const Plug& plug, const Context& context)
{
    if (!plug)
        return {};
    const MVector color = plug.child(2) ? plug.readVector(context) : MVector::one * plug.read(context).toDouble();
    return {static_cast<float>(color.x), static_cast<float>(color.y), static_cast<float>(color.z)};
}

} // namespace

MStatus MRenderUtil::sampleShadingNetwork(const MString& shadingNodeName, int numSamples, bool, bool,
                                          const MFloatMatrix&, MFloatPointArray*, MFloatArray* uCoords,
                                          MFloatArray* vCoords, MFloatVectorArray*, MFloatPointArray*,
                                          MFloatVectorArray*, MFloatVectorArray*, MFloatArray*,
                                          MFloatVectorArray& resultColors, MFloatVectorArray& resultTransparencies)
{
    const auto count = static_cast<unsigned>(numSamples);
    const Plug color = graph().findPlug(shadingNodeName.asChar());
    if (!color || !uCoords || !vCoords || uCoords->length() < count || vCoords->length() < count)
        return MS::kInvalidParameter;
    if (injectedFailure("MRenderUtil::sampleShadingNetwork", shadingNodeName.asChar()))
        return MS::kFailure;

    Node& node = *color.node;
    const Plug transparency = node.findAttribute("outTransparency") ? node.plug("outTransparency") : Plug();
    std::vector<Node*> visited;
    std::vector<Plug> uvInputs;
    findUvInputs(node, visited, uvInputs);

    resultColors.setLength(count);
    resultTransparencies.setLength(count);
    const MTime now = MAnimControl::currentTime();
    for (unsigned i = 0; i < count; ++i) {
        // A context of its own keeps the sample's values out of the scene.
        const Context sample(now);
        for (const Plug& uv : uvInputs) {
            poke(uv.child(0), sample, double{(*uCoords)[i]});
            poke(uv.child(1), sample, double{(*vCoords)[i]});
        }
        resultColors[i] = colorOf(color, sample);
        resultTransparencies[i] = colorOf(transparency, sample);
    }
    // A sampler can also report success and answer for too few points.
    if (injectedFailure("MRenderUtil sampleCount", shadingNodeName.asChar()))
        resultColors.setLength(count / 2);
    return MS::kSuccess;
}
