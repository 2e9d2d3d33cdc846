// Orders a material's previews from the worker, and puts the results into its shaders.
#include "render/ShaderOverride.h"

#include "nodes/base/Plugs.h"
#include "nodes/materials/NodeMaterial.h"
#include "settings/NodeVantorSettings.h"

#include <maya/M3dView.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>
#include <maya/MTextureManager.h>

using namespace MHWRender;

namespace {

// A single pixel stands for the whole material. It colours the stock shader, and replaces the
// texture of camera-mapped materials.
constexpr PreviewSettings kOneColor{.width = 1, .height = 1, .samples = 8, .objectSize = 1};
// The search looks at the node itself and three levels of inputs. The limit also ends it where
// connections form a loop.
constexpr int kDeepestSearch = 3;

void refreshAllViews()
{
    for (unsigned index = 0; index < M3dView::numberOf3dViews(); ++index) {
        if (M3dView view; M3dView::get3dView(index, view))
            view.refresh(true, true, false);
    }
}

} // namespace

// The worker hands finished previews to applyResults.
PreviewWorker ShaderOverride::m_Worker(applyResults);

MStatus ShaderOverride::startPreviewTask()
{
    return m_Worker.start();
}

void ShaderOverride::stopPreviewTask()
{
    m_Worker.stop();
}

void ShaderOverride::updateAll()
{
    // The map is being walked, so updateDevice must not delete an override.
    for (const auto& [client, override] : m_aOverridesDb)
        override->updateDevice();
}

void ShaderOverride::updateDevice()
{
    NodeMaterial* node = material();
    if (!node)
        return;
    // Done before the checks below, so a new shininess shows even if there is nothing to render.
    updateShaderInstance(*node);
    const Vantor::ApiNode* engineMaterial = node->getVantorMaterial(0);
    if (!hasSomethingToShow(engineMaterial))
        return;
    NodeVantorSettings::createVantorSettings();
    const std::optional<PreviewSettings> settings = node->previewSettings();
    if (!settings)
        return;

    auto color = PreviewJob::of(engineMaterial, kOneColor);
    // A camera-mapped material gets a texture of one pixel, which covers the object in one flat
    // colour.
    auto texture = PreviewJob::of(engineMaterial, isCameraMapped(node->thisMObject()) ? kOneColor : *settings);
    // Both jobs or neither, so colour and texture are ordered from the same state of the material.
    if (color && texture)
        m_Worker.queue(m_Client, std::move(*color), std::move(*texture));
}

void ShaderOverride::updateShaderInstance(const NodeMaterial& material) const
{
    // The material's own value wins if it is above zero, then the global one, then 1: own 0 and
    // global 20 give 20, and 0 for both gives 1.
    const float own = MPlug(material.thisMObject(), NodeMaterial::m_PreviewTexShininess).asFloat();
    const float shininess = own > 0 ? own : NodeVantorSettings::m_Settings.previewTexShininess;
    for (MShaderInstance* shader : shaders())
        shader->setParameter("shininess", shininess > 0 ? shininess : 1.0f);
}

bool ShaderOverride::isCameraMapped(const MObject& object, int depth)
{
    if (depth > kDeepestSearch)
        return false;
    const MFnDependencyNode node(object);
    // An image texture settles the question for its branch, and its own inputs are not followed.
    if (NodeVantorBase::of(object) && node.hasAttribute("camMapped")) // one of the image textures
        return node.findPlug("camMapped").asShort() != 0;

    MPlugArray plugs;
    node.getConnections(plugs);
    for (unsigned i = 0; i < plugs.length(); ++i) {
        const MPlug source = Plugs::source(plugs[i]);
        // A source on the node itself is skipped, as it would only search the same node again. The
        // first mapped texture found ends the search.
        if (!source.isNull() && source.node() != object && isCameraMapped(source.node(), depth + 1))
            return true;
    }
    return false;
}

void ShaderOverride::applyResults(const PreviewWorker::Results& results)
{
    for (const auto& [key, result] : results) {
        const auto& [kind, client] = key;
        const auto live = m_aOverridesDb.find(client);
        // The override may have been deleted since its job was queued.
        if (live == m_aOverridesDb.end())
            continue;
        if (kind == PreviewWorker::Color)
            live->second->buildAndUpdateColorDataFromMaterialNode(result);
        else
            live->second->buildAndUpdateTextureDataFromMaterialNode(result);
    }
    // One redraw serves the whole batch of results.
    refreshAllViews();
}

void ShaderOverride::buildAndUpdateColorDataFromMaterialNode(const PreviewResult& result)
{
    // Only the first pixel counts, as the colour job renders just one. Bytes become shares of 1,
    // so 128 gives about 0.502, and the alpha is fixed at 1.
    const float color[] = {result.pixels[0] / 255.0f, result.pixels[1] / 255.0f, result.pixels[2] / 255.0f, 1};
    if (m_pStockShader)
        m_pStockShader->setParameter("diffuseColor", color);
}

void ShaderOverride::buildAndUpdateTextureDataFromMaterialNode(const PreviewResult& result)
{
    const NodeMaterial* node = material();
    if (!node)
        return;
    // While name and size stay the same, this finds the texture that is held and updates it in place.
    const MString name = MString("vntTex_") + node->name() + "_" + result.width + "x" + result.height;
    m_pTexture = acquireTexture(name, result.width, result.height, result.pixels);

    MTextureAssignment assignment{m_pTexture.get()};
    for (const ShaderPtr* effect : {&m_pShaderInstance, &m_pMultiDrawShaderInstance}) {
        if (*effect && m_pTexture)
            (*effect)->setParameter("map", assignment);
    }

    // A material that had this name before still holds the texture, which now shows the wrong one.
    for (const auto& [client, other] : m_aOverridesDb) {
        // Say "wood" was renamed to "oak" and a new "wood" made: both then hold the same texture.
        // The new preview of "oak" is stored under its present name, which parts them. Comparing
        // the nodes leaves out this override and any other of the same material.
        if (m_pTexture && other->m_pTexture == m_pTexture && other->material() != node)
            other->updateDevice();
    }
}
