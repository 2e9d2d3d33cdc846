/*
 * Describes the fluid's extra attributes, prepares a translation and writes the collected samples
 * into a volume node. The data passes through m_Samples: preSamplingProcessing empties it,
 * processOneSample appends one element to its lists for each time sample, and compile loads the
 * lists as animated values. What holds for the whole translation, such as the medium and the
 * dropoff shape, is read once before the sampling.
 */
#include "translators/hair/TranslatorFluid.h"

#include "core/PinData.h"
#include "nodes/base/Plugs.h"

#include <maya/MFnDagNode.h>
#include <vantor/ApiNode.h>

using namespace Vantor;

// The attribute objects in this table are those through which the medium, the scales and the
// density settings are read later. The stored names differ from the labels in places: "Voxel
// multiplier" is vntTranslationMult, and "Voxel range" is vntTranslationRange. Scenes refer to the
// stored names, so a label can change freely but a name can't.
KindDescription TranslatorFluid::describe()
{
    using namespace CommonAttr;
    using namespace Ext;
    // clang-format off
    return {
        .nodeType = "fluidShape",
        .functionSet = MFn::kFluid,
        .common = {.objectLayer = true,
                   .otherNames = {{GenVisibility, "ognvs"}, {CamVisibility, "ocmvs"}, {ShadowVisibility, "oshvs"},
                                  {DirtVisibility, "odrtvs"}, {LayerId, "olrid"}}},
        .attributes = {
            typedAttr(m_MediumAttr, {"vntMedium", "omedm", "Medium"}, DataMedium::id),
            floatAttr(m_IsoAttr, {"vntISO", "oriso", "ISO"}, {.initial = kDefaultIso}, kKeyable),
            floatAttr(m_AbsScaleAttr, {"vntAbsScale", "oabss", "Absorption scale"}, {.initial = 1}, kKeyable),
            floatAttr(m_ScatterScaleAttr, {"vntScatterScale", "osscl", "Scatter scale"}, {.initial = 1}, kKeyable),
            floatAttr(m_EmissScaleAttr, {"vntEmissScale", "oemsc", "Emission scale"}, {.initial = 1}, kKeyable),
            floatAttr(m_VelocScaleAttr, {"vntVelocScale", "ovelsc", "Velocity scale"}, {.initial = 1}, kKeyable),
            floatAttr(m_DensityCoefAttr, {"vntTranslationMult", "ortrm", "Voxel multiplier"},
                      {.min = 0, .softMax = 1000, .initial = 4}, kKeyable),
            floatAttr(m_DensityGammaAttr, {"vntTranslationRange", "ortrr", "Voxel range"},
                      {.min = 1, .max = 30, .initial = 1}, kKeyable),
            boolAttr(m_DensityInvertAttr, {"vntTranslationInvert", "ortri", "Voxel invert"}, false, kKeyable),
        }};
    // clang-format on
}

void TranslatorFluid::uninitTranslator()
{
    TranslatorSpecificBase::uninitTranslator();
    // The cache of transparencies is static and outlives the single translators, so it has to be
    // emptied explicitly.
    clearCaches();
}

bool TranslatorFluid::setNode(const MObject& node)
{
    // These are the plugs that the code later looks up by name through plugNamed. One that is
    // newly read there belongs in this list too.
    return setNodeOfKind(
        node, "Vantor: Error accessing volume-specific plugs of node ",
        {"outGrid", "dropoffShape", "edgeDropoff", "autoResize", "dynamicOffsetX", "dynamicOffsetY", "dynamicOffsetZ"});
}

bool TranslatorFluid::createVantorNode(bool& needsData)
{
    // Data is asked for on every call, whether or not the request for the node succeeds.
    needsData = true;
    return requestWrappedNode(Type::Volume);
}

bool TranslatorFluid::preSamplingProcessing()
{
    if (m_uiSamplesCnt == 0)
        return false;
    // The sampling appends to these lists, so leftovers would shift the new samples away from
    // their indices.
    m_Samples = {};

    const MPlug medium = Plugs::source(MPlug(m_Node, m_MediumAttr));
    // Each parent of the shape gets a list of exactly one object, which is null when no medium is
    // connected. That agrees with the material count of 1 below.
    m_ShadingData.instanceShaders.assign(MFnDagNode(m_Node).parentCount(),
                                         MObjectArray(1, medium.isNull() ? MObject::kNullObj : medium.node()));
    m_ShadingData.setMaterialCount(1);
    // Read without a time context, so one shape holds for all samples, whereas the width of the
    // dropoff is read for each.
    m_iDropoffShape = Plugs::valueOr<short>(plugNamed("dropoffShape"), DropoffShape::Off);
    return true;
}

bool TranslatorFluid::compile()
{
    // type_identity_t keeps the last argument out of the deduction. T comes from the list alone,
    // so a plain 1 or {} converts to the element type.
    const auto load = [this]<class T>(AttributeId attribute, const std::vector<T>& values,
                                      const std::type_identity_t<T>& whenHidden) {
        loadAnimatedValue(m_pVntNode, attribute, m_TimeSampling, values, values.size(), whenHidden);
    };
    // The voxels come from the arrays below, so the node should name no file, neither as an
    // animated value nor as a constant one.
    m_pVntNode->clearAnim(Attr::FileName);
    m_pVntNode->set(Attr::FileName, "", false);
    load(Attr::Transform, m_Samples.m_aGridMatrix, {});
    load(Attr::IsoValue, m_Samples.m_aIso, kDefaultIso);
    load(Attr::AbsorptionScale, m_Samples.m_aAbsScale, 1);
    load(Attr::ScatterScale, m_Samples.m_aScatterScale, 1);
    load(Attr::EmissionScale, m_Samples.m_aEmissScale, 1);
    load(Attr::VelocityScale, m_Samples.m_aVelocScale, 1);
    // A sample whose grids lack a channel holds -1 as well, the same value that is given for a
    // hidden fluid.
    load(Attr::AbsorptionChannel, m_Samples.m_aDensityChannel, -1);
    load(Attr::ScatterChannel, m_Samples.m_aDensityChannel, -1);
    load(Attr::EmissionChannel, m_Samples.m_aEmissionChannel, -1);
    load(Attr::VelocityChannelX, m_Samples.m_aVelocityChannels[0], -1);
    load(Attr::VelocityChannelY, m_Samples.m_aVelocityChannels[1], -1);
    load(Attr::VelocityChannelZ, m_Samples.m_aVelocityChannels[2], -1);
    load(Attr::VoxelResolution, m_Samples.m_aResolution, {});
    // A failure here returns before the node is evaluated.
    if (!loadAnimatedArray(m_pVntNode, Attr::Voxels, m_TimeSampling, m_Samples.m_aVoxels))
        return false;
    m_pVntNode->evaluate();
    return true;
}
