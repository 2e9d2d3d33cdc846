/*
 * Creates, keeps and releases the shader instances that plug-ins use, and tracks which one is
 * bound. An instance is made from declarations, either built in or read from effect source, and
 * setParameter accepts only what those declare. Each instance holds a reference to its assigned
 * textures until they are replaced or the shader is released. A shader must be bound before its
 * passes can be counted or activated, and stateOf describes one for the control side.
 */
#include "foundation/Convert.h"
#include "graph/Error.h"
#include "graph/Host.h"
#include "ui/drawing/DrawLog.h"
#include "ui/drawing/Shaders.h"

#include <maya/MTextureManager.h>

#include <algorithm>
#include <list>
#include <utility>

using namespace host;
using namespace MHWRender;

namespace {

struct Shaders {
    ~Shaders()
    {
        // Reports once, however many shaders are left.
        if (!all.empty())
            violation("A shader was never released.");
    }

    MShaderManager manager;
    // A list, because plug-ins and the bound pointer hold addresses of its elements, which must
    // not move when others are added or erased.
    std::list<MShaderInstance> all;
    const MShaderInstance* bound = nullptr;
};

void letGo(MTexture* texture)
{
    if (texture)
        MRenderer::theRenderer()->getTextureManager()->releaseTexture(texture);
}

control::TextureState textureState(MTexture* texture)
{
    // A declared map without a texture keeps its entry in the shader's state, with an empty
    // description.
    if (!texture)
        return {};
    MTextureDescription description;
    texture->textureDescription(description);
    return {toStd(texture->name()), description.fWidth, description.fHeight, texture->hostPixels()};
}

} // namespace

// No shader gives an empty optional, so callers can pass boundShader() on without a test.
std::optional<control::ShaderState> host::stateOf(const MShaderInstance* shader)
{
    if (!shader)
        return {};
    control::ShaderState state{shader->declared().source, shader->declared().numbers, {}};
    for (const auto& [name, texture] : shader->declared().textures)
        state.textures[name] = textureState(texture);
    return state;
}

const MShaderInstance* host::boundShader()
{
    return service<Shaders>().bound;
}

const MShaderManager* MRenderer::getShaderManager() const
{
    return &service<Shaders>().manager;
}

MShaderInstance* MShaderManager::getStockShader(MStockShader shader) const
{
    MShaderInstance::Declarations declared;
    // The defaults also fix how many numbers a parameter has: setParameter copies four floats into
    // solidColor but three into diffuseColor. Each call makes a new instance, which the caller has
    // to release.
    switch (shader) {
    case k3dSolidShader: declared = {.source = "solid", .numbers = {{"solidColor", {1, 1, 1, 1}}}}; break;
    case k3dBlinnShader: declared = {.source = "blinn", .numbers = {{"diffuseColor", {0.5f, 0.5f, 0.5f}}}}; break;
    case k3dSolidTextureShader: declared = {.source = "solidTexture", .textures = {{"map", nullptr}}}; break;
    }
    return &service<Shaders>().all.emplace_back(std::move(declared));
}

MShaderInstance* MShaderManager::getEffectsBufferShader(const void* buffer, unsigned size, const MString& technique,
                                                        const MShaderCompileMacro*, unsigned, bool) const
{
    // The size is given explicitly, so the buffer needs no terminating zero.
    const std::string text(static_cast<const char*>(buffer), size);
    const auto declared = readEffect(text, toStd(technique), MRenderer::theRenderer()->drawAPI());
    // Source that yields no declarations for this technique and draw API gives null, and nothing
    // is stored.
    return declared ? &service<Shaders>().all.emplace_back(*declared) : nullptr;
}

void MShaderManager::releaseShader(MShaderInstance* shader) const
{
    auto& all = service<Shaders>().all;
    // Compares addresses without reading through the pointer, so one that is no longer held is
    // reported rather than followed.
    const auto found = std::ranges::find_if(all, [&](const MShaderInstance& live) { return &live == shader; });
    if (found == all.end())
        return violation("A shader was released that is not held.");
    // The shader's texture references have to go before the erase, which destroys the list of
    // them.
    for (const auto& [name, texture] : shader->declared().textures)
        letGo(texture);
    all.erase(found);
}

MStatus MShaderInstance::setParameter(const MString& name, float value)
{
    const auto found = m_declared.numbers.find(toStd(name));
    // Only single numbers can be set this way; a colour of three or four is refused whole instead
    // of being partly overwritten.
    if (found == m_declared.numbers.end() || found->second.size() != 1)
        return MS::kInvalidParameter;
    found->second = {value};
    return MS::kSuccess;
}

MStatus MShaderInstance::setParameter(const MString& name, const float* values)
{
    const auto found = m_declared.numbers.find(toStd(name));
    if (found == m_declared.numbers.end() || !values)
        return MS::kInvalidParameter;
    // The declared size decides how much is read, so the caller must supply at least that many
    // floats.
    std::copy_n(values, found->second.size(), found->second.begin());
    return MS::kSuccess;
}

MStatus MShaderInstance::setParameter(const MString& name, MTextureAssignment& assignment)
{
    const auto found = m_declared.textures.find(toStd(name));
    if (found == m_declared.textures.end() || injectedFailure("MShaderInstance::setParameter", toStd(name)))
        return MS::kInvalidParameter;
    // The new texture is retained before the old one is released. Assigning the same texture again
    // could otherwise drop its last reference and destroy it in between. A null texture just
    // clears the map.
    if (assignment.texture)
        assignment.texture->hostRetain();
    letGo(std::exchange(found->second, assignment.texture));
    return MS::kSuccess;
}

MStatus MShaderInstance::bind(const MDrawContext&)
{
    service<DrawLog>().record(__func__);
    service<DrawLog>().push("bound shaders");
    service<Shaders>().bound = this;
    return MS::kSuccess;
}

unsigned MShaderInstance::getPassCount(const MDrawContext&, MStatus* status)
{
    // An unbound shader reports no passes, so activatePass, which compares against this count,
    // refuses even pass 0 before bind.
    return succeedIf(boundShader() == this, status) ? m_declared.passes : 0;
}

MStatus MShaderInstance::activatePass(const MDrawContext& context, unsigned pass)
{
    if (pass >= getPassCount(context))
        return MS::kFailure;
    service<DrawLog>().record(__func__, pass);
    return MS::kSuccess;
}

MStatus MShaderInstance::unbind(const MDrawContext&)
{
    // Checked before logging, so a stray unbind leaves the log's stack and the bound shader alone.
    if (boundShader() != this)
        return MS::kFailure;
    service<DrawLog>().record(__func__);
    service<DrawLog>().pop("bound shaders");
    service<Shaders>().bound = nullptr;
    return MS::kSuccess;
}
