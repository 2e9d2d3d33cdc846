// The conversion of older scenes' textures, materials, geometry and lights.
#include "translators/versions/ConversionSteps.h"

#include "core/SceneNodes.h"
#include "nodes/base/Plugs.h"
#include "nodes/lights/NodeLight.h"
#include "nodes/materials/NodeUniversalMaterial.h"
#include "nodes/materials/SpecialMaterials.h"
#include "nodes/materials/SurfaceMaterials.h"
#include "nodes/textures/Displacements.h"
#include "nodes/textures/Ramps.h"
#include "nodes/textures/RoundEdges.h"
#include "nodes/textures/ValueTextures.h"
#include "translators/base/TranslatorData.h"

#include <maya/MDGModifier.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>

#include <algorithm>

namespace {

using SceneNodes::plug;
using Mixer = NodeDisplacementMixer;

// Type 1 turns loading off and type 3 forces it. Another type leaves the animation mode alone, and
// so does a shape without the type attribute, since it counts as type 0.
void deriveAnimationMode(const MObject& shape)
{
    constexpr int scatter = 1, reshapableProxy = 3;
    const int type = Plugs::valueOr(plug(shape, "vntGeomType"), 0);
    if (type == scatter || type == reshapableProxy)
        plug(shape, "vntAnimData").setInt(type == scatter ? AnimatorDataMode::DontLoad : AnimatorDataMode::ForceLoad);
}

/// The list's weights are textures, so the old number gets a node.
bool moveSlot(const MPlug& source, const MPlug& oldInput, float weight, const MPlug& element)
{
    MDGModifier modifier;
    MStatus status;
    const MObject texture = modifier.createNode(NodeFloatTexture::id, &status);
    // The weight is written to the new node directly, while the connections are only queued until
    // doIt. The chain stops at the first failure, and then doIt is not reached, so the old input
    // keeps its source.
    return status && MPlug(texture, NodeFloatTexture::m_Value).setFloat(weight) &&
           modifier.connect(source, element.child(Mixer::m_Displacement)) && modifier.disconnect(source, oldInput) &&
           modifier.connect(plug(texture, "outTex"), element.child(Mixer::m_BlendWeight)) && modifier.doIt();
}

// Returns false only when the connections of a slot can't be queried. A slot without a source is
// skipped together with its weight, and a slot that fails to move does not stop the others.
bool moveSlots(const MObject& mixer)
{
    const std::pair<MObject, MObject> slots[] = {{Mixer::m_Displacement1, Mixer::m_BlendWeight1},
                                                 {Mixer::m_Displacement2, Mixer::m_BlendWeight2},
                                                 {Mixer::m_Displacement3, Mixer::m_BlendWeight3},
                                                 {Mixer::m_Displacement4, Mixer::m_BlendWeight4}};
    const MPlug list(mixer, Mixer::m_DisplacementsList);
    // The next free list index, which advances only after a successful move, so the list has no
    // gaps: if just slots 1 and 3 are connected, they become elements 0 and 1.
    unsigned next = 0;
    for (const auto& [displacement, weight] : slots) {
        const MPlug input(mixer, displacement);
        MPlugArray sources;
        MStatus status;
        // Asks for incoming connections only. The status has to be checked, because an empty array
        // alone would look the same as a slot with nothing connected.
        input.connectedTo(sources, true, false, &status);
        if (!status)
            return false;
        if (sources.length() > 0 &&
            moveSlot(sources[0], input, MPlug(mixer, weight).asFloat(), list.elementByLogicalIndex(next)))
            ++next;
    }
    return true;
}

} // namespace

void Conversion::turnSmoothSwitchIntoInterpolation()
{
    for (const MObject& gradient : SceneNodes::ofTypes({NodeGradientTexture::id})) {
        // The old switch is found by name. If it can't be read, the gradient keeps the
        // interpolation it has.
        if (bool smooth = false; plug(gradient, "Smooth").getValue(smooth))
            MPlug(gradient, NodeGradientTexture::m_GradInterp)
                .setInt(smooth ? Vantor::Interpolation::Cubic : Vantor::Interpolation::Linear);
    }
}

// A first stop that had all its defaults was not saved.
void Conversion::addFirstRampStop()
{
    for (const MObject& ramp : SceneNodes::ofTypes({NodeGradientTexture::id, NodeVolumeGradient::id})) {
        const MPlug stops = plug(ramp, "colorEntryList");
        // Physical index 0 is the first element that exists, and its logical index tells whether
        // the stop at 0 is missing. With stops saved at 1 and 2, the test sees 1, and asking for
        // logical element 0 brings that stop into being. A list without elements is left empty.
        if (stops.numElements() > 0 && stops.elementByPhysicalIndex(0).logicalIndex() != 0)
            stops.elementByLogicalIndex(0).child(MFnDependencyNode(ramp).attribute("position")).setFloat(0);
    }
}

void Conversion::deriveAnimationModeFromGeometryType()
{
    for (const MFn::Type type : {MFn::kMesh, MFn::kSubdiv, MFn::kPfxGeometry})
        std::ranges::for_each(SceneNodes::inHierarchy(type), deriveAnimationMode);
    // Lights carry the same two attributes as geometry, and so go through the same function.
    std::ranges::for_each(SceneNodes::locators(NodeLight::id), deriveAnimationMode);
}

void Conversion::moveEdgeRoundingIntoNodes()
{
    for (const MObject& material :
         SceneNodes::ofTypes({NodeDiffuseMaterial::id, NodeGlossyMaterial::id, NodeSpecularMaterial::id,
                              NodeMetallicMaterial::id, NodeToonMaterial::id, NodeUniversalMaterial::id})) {
        const MPlug radius = plug(material, "EdgesRound");
        // A radius of zero rounds nothing, so such a material gets no node. Each of the others
        // gets a node of its own, even where two radii are equal.
        if (radius.asFloat() > 0) {
            const MObject edges = createNode(NodeRoundEdges::m_szTypeName);
            copyValue(radius, {edges, NodeRoundEdges::m_RadiusAttr});
            connect({edges, NodeRoundEdges::m_OutRoundEdges}, plug(material, "RoundEdges"));
        }
    }
}

bool Conversion::moveDisplacementSlotsIntoList()
{
    // Stops at the first mixer that returns false. The result goes back to the conversion loop,
    // which then ends without writing the version stamps. Mixers handled before that one keep
    // their changes.
    return std::ranges::all_of(SceneNodes::ofTypes({Mixer::id}), moveSlots);
}

void Conversion::turnLightOpacityIntoTexture()
{
    for (const MObject& light : SceneNodes::locators(NodeLight::id)) {
        MPlug texture(light, NodeLight::m_OpacityTexture);
        // The 1 is only a starting value: if the old opacity can't be read, the texture input is
        // not written.
        if (float opacity = 1; MPlug(light, NodeLight::m_Opacity).getValue(opacity))
            DataTexture::kind.setPlugValue(texture, VantorValue::floatTexture(opacity));
    }
}
