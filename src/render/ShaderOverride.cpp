// The shaders of a material, and drawing with them.
#include "render/ShaderOverride.h"

#include "nodes/materials/NodeMaterial.h"

using namespace MHWRender;

ShaderOverride::ShaderOverride(const MObject& shader)
    : MPxShaderOverride(shader), m_ShaderNode(shader), m_pStockShader(stockShader(MShaderManager::k3dBlinnShader))
{
    // Results come back under the client number and are looked up here, so no job needs a pointer
    // to an override that may be gone.
    m_aOverridesDb[m_Client] = this;
    if (!m_pStockShader)
        return;
    // Black until the first colour preview arrives.
    constexpr float black[4] = {};
    m_pStockShader->setParameter("diffuseColor", black);
    loadEffects();
    // Comes after loadEffects, so that the shininess reaches the effects too.
    ShaderOverride::updateDevice();
}

ShaderOverride::~ShaderOverride()
{
    // Once out of the map, the override can no longer be reached by results that are still under
    // way.
    m_aOverridesDb.erase(m_Client);
    m_Worker.dropJobs(m_Client);
}

void ShaderOverride::loadEffects()
{
    // Each drawing API needs its own effect format. Only the default branch loads a multi-draw
    // effect, so supportsMultiDraw can be true only there.
    switch (MRenderer::theRenderer(true)->drawAPI()) {
    case kOpenGL: m_pShaderInstance = effectShader("ViewportTextureCGFX.cgfx"); break;
    case kDirectX11: m_pShaderInstance = effectShader("ViewportTextureFx.fx"); break;
    default:
        m_pShaderInstance = effectShader("ViewportTextureOGSFX.ogsfx");
        m_pMultiDrawShaderInstance = effectShader("ViewportTextureMultiDrawOGSFX.ogsfx");
    }
}

NodeMaterial* ShaderOverride::material() const
{
    return m_ShaderNode.isValid() ? NodeVantorBase::of<NodeMaterial>(m_ShaderNode.object()) : nullptr;
}

std::vector<MShaderInstance*> ShaderOverride::shaders() const
{
    std::vector all{m_pStockShader.get(), m_pShaderInstance.get(), m_pMultiDrawShaderInstance.get()};
    std::erase(all, nullptr);
    return all;
}

MString ShaderOverride::initialize(MObject shader)
{
    using Geometry = MHWRender::MGeometry;
    // A null object leaves the node from the constructor in place.
    if (!shader.isNull())
        m_ShaderNode = shader;
    addGeometryRequirement({"", Geometry::kPosition, Geometry::kFloat, 3});
    addGeometryRequirement({"", Geometry::kNormal, Geometry::kFloat, 3});
    addGeometryRequirement({"", Geometry::kTexture, Geometry::kFloat, 2});
    for (const MShaderInstance* instance : shaders())
        addShaderSignature(*instance);

    const NodeMaterial* node = material();
    // The node's name is part of the key, so that differently named materials do not share one.
    return MString("vntShdrOvr") + (node ? node->name() : MString());
}

bool ShaderOverride::handlesDraw(MDrawContext& context)
{
    const MPassContext& pass = context.getPassContext();
    bool handles = false;
    // Kept for shaderInstance, which is asked later. It is set in a colour pass even where another
    // shader overrides that pass and handles stays false.
    m_bColorPass = false;
    for (const MString& semantic : pass.passSemantics()) {
        if (semantic == MPassContext::kColorPassSemantic) {
            m_bColorPass = true;
            handles = handles || !pass.hasShaderOverride();
        } else if (semantic == MPassContext::kDepthPassSemantic || semantic == MPassContext::kNormalDepthPassSemantic) {
            handles = false;
        }
    }
    return handles;
}

void ShaderOverride::activateKey(MDrawContext& context, const MString&)
{
    MShaderInstance* effect = shaderInstance(context);
    // Remembered only if binding worked. Otherwise draw finds no passes and returns false, and
    // terminateKey has nothing to unbind.
    m_pBoundShader = effect && effect->bind(context) ? effect : nullptr;
}

bool ShaderOverride::draw(MDrawContext& context, const MRenderItemList&) const
{
    bool drawn = false;
    const unsigned passes = m_pBoundShader ? m_pBoundShader->getPassCount(context) : 0;
    for (unsigned pass = 0; pass < passes; ++pass) {
        if (m_pBoundShader->activatePass(context, pass)) {
            drawGeometry(context);
            drawn = true;
        }
    }
    return drawn;
}

void ShaderOverride::terminateKey(MDrawContext& context, const MString&)
{
    // The pointer is cleared along with the unbinding, so a second call does nothing.
    if (MShaderInstance* effect = std::exchange(m_pBoundShader, nullptr))
        effect->unbind(context);
}

MShaderInstance* ShaderOverride::shaderInstance(MDrawContext& context) const
{
    // Outside a colour pass there is no effect, so activateKey binds nothing.
    if (!m_bColorPass)
        return nullptr;
    return (context.isMultiDraw() ? m_pMultiDrawShaderInstance : m_pShaderInstance).get();
}

MShaderInstance* ShaderOverride::nonTexturedShaderInstance(bool& monitor) const
{
    // Asks Maya to watch the instance, whose colour changes whenever a new preview arrives.
    monitor = true;
    return m_pStockShader.get();
}
