/*
 * Carries preview images from the engine to Maya as plain byte buffers. One function has the
 * engine fill a buffer, another stores such a buffer in a named texture of Maya's texture manager,
 * and a third reads a texture back into a buffer. Failure travels as an empty buffer or a null
 * pointer, so a caller has to test each result before passing it on. Texture handles release
 * themselves through the texture manager.
 */
#include "nodes/materials/MaterialPreview.h"

#include "core/Scoped.h"
#include "nodes/materials/NodeMaterial.h"

#include <maya/MTextureManager.h>
#include <vantor/ApiNode.h>

using namespace MHWRender;

namespace {

constexpr unsigned kChannels = 4;

// The argument true lets Maya start its Viewport 2.0 renderer if it isn't running yet. Null when
// there is no renderer.
MTextureManager* textureManager()
{
    const MRenderer* renderer = MRenderer::theRenderer(true);
    return renderer ? renderer->getTextureManager() : nullptr;
}

} // namespace

bool hasSomethingToShow(const Vantor::ApiNode* node)
{
    return node && (!node->isOutputLinker() || node->inputNode(Vantor::Pin::Input, false));
}

PreviewPixels renderPreview(const Vantor::ApiNode* node, const PreviewSettings& settings)
{
    if (!hasSomethingToShow(node))
        return {};

    // Starting the product with a size_t keeps it out of 32-bit arithmetic. A preview of 512 by
    // 512 takes 4 * 512 * 512 = 1,048,576 bytes.
    PreviewPixels pixels(std::size_t{kChannels} * settings.width * settings.height);
    // Taken after the buffer is allocated, so other threads don't wait for that too.
    const ScopedLock lock(NodeMaterial::m_PreviewRenderingMutex);
    if (!Vantor::ApiRenderEngine::previewMaterial(node, {settings.width, settings.height}, {0, 0, 1, 1},
                                                  settings.samples, settings.objectSize, settings.type,
                                                  Vantor::Tonemap::Ldr, pixels.data()))
        pixels.clear();
    return pixels;
}

void ReleaseTexture::operator()(MTexture* texture) const
{
    if (const MTextureManager* manager = textureManager())
        manager->releaseTexture(texture);
}

bool hasTextureManager()
{
    return textureManager() != nullptr;
}

TexturePtr acquireTexture(const MString& name, unsigned width, unsigned height, const PreviewPixels& pixels,
                          bool mipmaps)
{
    MTextureManager* manager = textureManager();
    if (!manager)
        return nullptr;
    // An existing texture keeps its size: width and height are used only for a new one, so the
    // pixels must fit the texture found.
    if (TexturePtr existing{manager->findTexture(name)}) {
        existing->update(pixels.data(), mipmaps);
        return existing;
    }

    MTextureDescription description;
    description.fWidth = width;
    description.fHeight = height;
    description.fDepth = 1;
    // Rows follow each other without padding, so 512 pixels take 2048 bytes.
    description.fBytesPerRow = width * kChannels;
    description.fBytesPerSlice = description.fBytesPerRow * height;
    description.fMipmaps = 1;
    description.fArraySlices = 1;
    description.fFormat = kR8G8B8A8_UNORM;
    description.fTextureType = kImage2D;
    description.fEnvMapType = kEnvNone;
    return TexturePtr(manager->acquireTexture(name, description, pixels.data(), mipmaps));
}

PreviewPixels pixelsOf(MTexture& texture)
{
    int rowPitch = 0, size = 0;
    auto* raw = static_cast<unsigned char*>(texture.rawData(rowPitch, size));
    if (!raw)
        return {};
    // The copy comes first because the raw block belongs to Maya's allocator and has to go back
    // through freeRawData.
    PreviewPixels pixels(raw, raw + size);
    MTexture::freeRawData(raw);
    return pixels;
}
