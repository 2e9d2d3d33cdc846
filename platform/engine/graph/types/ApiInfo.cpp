/*
 * Describes the render passes of the API from one constant table, in which each row ties a pass id
 * to its name and, where there is one, to the pin that stands for the pass. Callers either walk
 * the whole table through a span or ask for the row of a single id, and both ways hand out views
 * of the same rows, not copies. The table is fixed at compile time and nothing here writes to it,
 * so there is no set-up call, no order of calls to keep and no locking for concurrent readers.
 */
#include <vantor/ApiInfo.h>

#include <algorithm>

namespace Vantor {

namespace {

// The second field repeats the enumerator's name as text, and nothing ties the two together, so a
// renamed pass needs both changed by hand. The pin is optional: Beauty and DenoiserOutput hold
// std::nullopt, and code that reads the pin must test for that first. The array takes its size
// from its rows, so a new pass needs one new row and no count. Keep each id in one row only,
// because the lookup by id stops at the first match and would never reach a second.
constexpr ApiRenderPassInfo passes[] = {
    {Pass::Beauty, "Beauty", std::nullopt},
    {Pass::Emitters, "Emitters", Pin::PassEmitters},
    {Pass::Environment, "Environment", Pin::PassEnvironment},
    {Pass::Diffuse, "Diffuse", Pin::PassDiffuse},
    {Pass::DiffuseDirect, "DiffuseDirect", Pin::PassDiffuseDirect},
    {Pass::DiffuseIndirect, "DiffuseIndirect", Pin::PassDiffuseIndirect},
    {Pass::DiffuseFilter, "DiffuseFilter", Pin::PassDiffuseFilter},
    {Pass::Reflection, "Reflection", Pin::PassReflection},
    {Pass::ReflectionDirect, "ReflectionDirect", Pin::PassReflectionDirect},
    {Pass::ReflectionIndirect, "ReflectionIndirect", Pin::PassReflectionIndirect},
    {Pass::ReflectionFilter, "ReflectionFilter", Pin::PassReflectionFilter},
    {Pass::Refraction, "Refraction", Pin::PassRefraction},
    {Pass::RefractionFilter, "RefractionFilter", Pin::PassRefractionFilter},
    {Pass::Transmission, "Transmission", Pin::PassTransmission},
    {Pass::TransmissionFilter, "TransmissionFilter", Pin::PassTransmissionFilter},
    {Pass::SubsurfaceScattering, "SubsurfaceScattering", Pin::PassSubsurfaceScattering},
    {Pass::PostProcessing, "PostProcessing", Pin::PassPostProcessing},
    {Pass::LayerShadows, "LayerShadows", Pin::PassLayerShadows},
    {Pass::LayerBlackShadows, "LayerBlackShadows", Pin::PassLayerBlackShadows},
    {Pass::LayerReflections, "LayerReflections", Pin::PassLayerReflections},
    {Pass::AmbientLight, "AmbientLight", Pin::PassAmbientLight},
    {Pass::Sunlight, "Sunlight", Pin::PassSunlight},
    {Pass::Light1, "Light1", Pin::PassLight1},
    {Pass::Light2, "Light2", Pin::PassLight2},
    {Pass::Light3, "Light3", Pin::PassLight3},
    {Pass::Light4, "Light4", Pin::PassLight4},
    {Pass::Light5, "Light5", Pin::PassLight5},
    {Pass::Light6, "Light6", Pin::PassLight6},
    {Pass::Light7, "Light7", Pin::PassLight7},
    {Pass::Light8, "Light8", Pin::PassLight8},
    {Pass::Noise, "Noise", Pin::PassNoise},
    {Pass::Shadow, "Shadow", Pin::PassShadow},
    {Pass::Irradiance, "Irradiance", Pin::PassIrradiance},
    {Pass::LightDirection, "LightDirection", Pin::PassLightDirection},
    {Pass::Volume, "Volume", Pin::PassVolume},
    {Pass::VolumeMask, "VolumeMask", Pin::PassVolumeMask},
    {Pass::VolumeEmission, "VolumeEmission", Pin::PassVolumeEmission},
    {Pass::VolumeZDepthFront, "VolumeZDepthFront", Pin::PassVolumeZDepthFront},
    {Pass::VolumeZDepthBack, "VolumeZDepthBack", Pin::PassVolumeZDepthBack},
    {Pass::DenoiserOutput, "DenoiserOutput", std::nullopt},
    {Pass::DenoisedDiffuseDirect, "DenoisedDiffuseDirect", Pin::PassDenoisedDiffuseDirect},
    {Pass::DenoisedDiffuseIndirect, "DenoisedDiffuseIndirect", Pin::PassDenoisedDiffuseIndirect},
    {Pass::DenoisedReflectionDirect, "DenoisedReflectionDirect", Pin::PassDenoisedReflectionDirect},
    {Pass::DenoisedReflectionIndirect, "DenoisedReflectionIndirect", Pin::PassDenoisedReflectionIndirect},
    {Pass::DenoisedRemainder, "DenoisedRemainder", Pin::PassDenoisedRemainder},
    {Pass::Light1Direct, "Light1Direct", Pin::PassLight1Direct},
    {Pass::Light2Direct, "Light2Direct", Pin::PassLight2Direct},
    {Pass::Light3Direct, "Light3Direct", Pin::PassLight3Direct},
    {Pass::Light4Direct, "Light4Direct", Pin::PassLight4Direct},
    {Pass::Light5Direct, "Light5Direct", Pin::PassLight5Direct},
    {Pass::Light6Direct, "Light6Direct", Pin::PassLight6Direct},
    {Pass::Light7Direct, "Light7Direct", Pin::PassLight7Direct},
    {Pass::Light8Direct, "Light8Direct", Pin::PassLight8Direct},
    {Pass::Light1Indirect, "Light1Indirect", Pin::PassLight1Indirect},
    {Pass::Light2Indirect, "Light2Indirect", Pin::PassLight2Indirect},
    {Pass::Light3Indirect, "Light3Indirect", Pin::PassLight3Indirect},
    {Pass::Light4Indirect, "Light4Indirect", Pin::PassLight4Indirect},
    {Pass::Light5Indirect, "Light5Indirect", Pin::PassLight5Indirect},
    {Pass::Light6Indirect, "Light6Indirect", Pin::PassLight6Indirect},
    {Pass::Light7Indirect, "Light7Indirect", Pin::PassLight7Indirect},
    {Pass::Light8Indirect, "Light8Indirect", Pin::PassLight8Indirect},
    {Pass::DenoisedVolume, "DenoisedVolume", Pin::PassDenoisedVolume},
    {Pass::DenoisedVolumeEmission, "DenoisedVolumeEmission", Pin::PassDenoisedVolumeEmission},
    {Pass::DenoisedEmission, "DenoisedEmission", Pin::PassDenoisedEmission},
    {Pass::GeometricNormals, "GeometricNormals", Pin::PassGeometricNormals},
    {Pass::ShadingNormals, "ShadingNormals", Pin::PassShadingNormals},
    {Pass::Position, "Position", Pin::PassPosition},
    {Pass::ZDepth, "ZDepth", Pin::PassZDepth},
    {Pass::MaterialId, "MaterialId", Pin::PassMaterialId},
    {Pass::UvCoordinates, "UvCoordinates", Pin::PassUvCoordinates},
    {Pass::TextureTangent, "TextureTangent", Pin::PassTextureTangent},
    {Pass::Wireframe, "Wireframe", Pin::PassWireframe},
    {Pass::VertexNormals, "VertexNormals", Pin::PassVertexNormals},
    {Pass::ObjectId, "ObjectId", Pin::PassObjectId},
    {Pass::AmbientOcclusion, "AmbientOcclusion", Pin::PassAmbientOcclusion},
    {Pass::MotionVector, "MotionVector", Pin::PassMotionVector},
    {Pass::RenderLayerId, "RenderLayerId", Pin::PassRenderLayerId},
    {Pass::RenderLayerMask, "RenderLayerMask", Pin::PassRenderLayerMask},
    {Pass::LightPassId, "LightPassId", Pin::PassLightPassId},
    {Pass::TangentNormals, "TangentNormals", Pin::PassTangentNormals},
    {Pass::Opacity, "Opacity", Pin::PassOpacity},
    {Pass::BakingGroupId, "BakingGroupId", Pin::PassBakingGroupId},
    {Pass::Roughness, "Roughness", Pin::PassRoughness},
    {Pass::Ior, "Ior", Pin::PassIor},
    {Pass::DiffuseFilterInfo, "DiffuseFilterInfo", Pin::PassDiffuseFilterInfo},
    {Pass::ReflectionFilterInfo, "ReflectionFilterInfo", Pin::PassReflectionFilterInfo},
    {Pass::RefractionFilterInfo, "RefractionFilterInfo", Pin::PassRefractionFilterInfo},
    {Pass::TransmissionFilterInfo, "TransmissionFilterInfo", Pin::PassTransmissionFilterInfo},
    {Pass::ObjectLayerColor, "ObjectLayerColor", Pin::PassObjectLayerColor},
    {Pass::CryptomatteMaterialNodeName, "CryptomatteMaterialNodeName", Pin::PassCryptomatteMaterialNodeName},
    {Pass::CryptomatteMaterialPinName, "CryptomatteMaterialPinName", Pin::PassCryptomatteMaterialPinName},
    {Pass::CryptomatteObjectNodeName, "CryptomatteObjectNodeName", Pin::PassCryptomatteObjectNodeName},
    {Pass::CryptomatteObjectNode, "CryptomatteObjectNode", Pin::PassCryptomatteObjectNode},
    {Pass::CryptomatteInstanceId, "CryptomatteInstanceId", Pin::PassCryptomatteInstanceId},
    {Pass::CryptomatteMaterialNode, "CryptomatteMaterialNode", Pin::PassCryptomatteMaterialNode},
    {Pass::CryptomatteObjectPinName, "CryptomatteObjectPinName", Pin::PassCryptomatteObjectPinName},
};

} // namespace

// Gives the rows in the order they are written in the table, so moving a row changes the order
// that callers see. A position in the span is not a pass id; read the id from the row itself.
std::span<const ApiRenderPassInfo> ApiInfo::renderPasses()
{
    // The array converts to a span that takes its length along. It has static storage duration, so
    // the span stays valid for the whole run of the program and callers need not copy the rows.
    return passes;
}

// Returns a pointer into the table, or null when no row has the id, so callers must test the
// result before they use it. An id can be a valid enumerator and still give null if its row was
// never added. The caller does not own the row and must not delete it; the pointer stays valid as
// long as the program runs.
const ApiRenderPassInfo* ApiInfo::renderPassInfo(RenderPassId id)
{
    // The projection compares only the id of each row, from the top down. Pass::Emitters is found
    // at the second row after two comparisons, while an id without a row costs a pass over the
    // entire table. The search does not rely on the rows being sorted, so they can be grouped
    // freely.
    const auto* found = std::ranges::find(passes, id, &ApiRenderPassInfo::id);
    // A failed search yields the position one past the last row, which must not be dereferenced,
    // so it is turned into null here.
    return found == std::end(passes) ? nullptr : found;
}

} // namespace Vantor
