/*
 * Connects the classifications of the plug-in's nodes with the classes that draw them, and
 * registers the swatch generators. A single table drives both registerOverrides() and
 * unregisterOverrides(), so a new row reaches both, and the ids given at withdrawal match those
 * used at registration. Which creator a row holds decides between the draw and the shader calls of
 * MDrawRegistry. The swatch names go back to the caller.
 */
#include "core/ViewportRegistration.h"

#include "core/NodeTable.h"
#include "core/Report.h"
#include "nodes/lights/GeometryLocators.h"
#include "nodes/lights/LightOverride.h"
#include "nodes/lights/NodeVolume.h"
#include "render/ShaderOverride.h"
#include "render/SwatchGenerator.h"

#include <maya/MDrawRegistry.h>
#include <maya/MHWShaderSwatchGenerator.h>
#include <maya/MSwatchRenderRegister.h>

using MHWRender::MDrawRegistry;

namespace {

// Has one of the two creators.
struct Override {
    const char* drawClassification;
    const char* registrantId;
    const char* words; // names it in messages
    MDrawRegistry::DrawOverrideCreator drawCreator = nullptr;
    MDrawRegistry::ShaderOverrideCreator shaderCreator = nullptr;
};

std::vector<Override> overrideTable()
{
    // The material row needs an explicit nullptr to get past drawCreator; the other rows leave
    // shaderCreator at its null default.
    return {
        {DrawClassification::material, "vantorShaderRegistrantId", "shader", nullptr, ShaderOverride::creator},

        {DrawClassification::volume, "vantorVolumeRegistrantId", "volume", BoxOverride::creator<NodeVolume>},
        {DrawClassification::vpakProxy, "vantorVpakProxyRegistrantId", "VPAK proxy",
         BoxOverride::creator<NodeVpakProxy>},
        {DrawClassification::oslGeometry, "vantorOslGeometryRegistrantId", "OSL geometry",
         BoxOverride::creator<NodeOslGeometry>},

        {DrawClassification::light, "vantorLightRegistrantId", "light", LightOverride::creator},
    };
}

// Has the signature that registerSwatchRender() asks for; the new object is handed over to Maya.
MSwatchRenderBase* createMaterialSwatchGenerator(MObject dependNode, MObject renderNode, int imageResolution)
{
    return new SwatchGenerator(dependNode, renderNode, imageResolution);
}

} // namespace

MStatus registerOverrides()
{
    for (const Override& row : overrideTable()) {
        const MStatus status =
            row.drawCreator
                ? MDrawRegistry::registerDrawOverrideCreator(row.drawClassification, row.registrantId, row.drawCreator)
                : MDrawRegistry::registerShaderOverrideCreator(row.drawClassification, row.registrantId,
                                                               row.shaderCreator);
        // Rows before the failing one stay registered, and later ones are not tried.
        if (!status)
            return reportError(MString("Error register Vantor ") + row.words + " override: ", status);
    }
    return MS::kSuccess;
}

void unregisterOverrides()
{
    // Goes through the whole table and ignores each result, so one row that cannot be withdrawn
    // does not hold up the rest.
    for (const Override& row : overrideTable()) {
        if (row.drawCreator)
            MDrawRegistry::deregisterDrawOverrideCreator(row.drawClassification, row.registrantId);
        else
            MDrawRegistry::deregisterShaderOverrideCreator(row.drawClassification, row.registrantId);
    }
}

SwatchGenerators registerSwatchGenerators()
{
    const MString name = "vantorRenderCustomSwatchGen";
    // Registered under the same name that is returned as others, so a classification built from it
    // finds this creator.
    MSwatchRenderRegister::registerSwatchRender(name, createMaterialSwatchGenerator);
    return {.materials = MHWShaderSwatchGenerator::initialize(), .others = name};
}
