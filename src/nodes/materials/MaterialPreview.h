// Pictures that the engine renders of a material, and the Maya texture that holds one.
#pragma once

#include <vantor/ApiRenderEngine.h>

#include <memory>
#include <vector>

class MString;
namespace MHWRender {
class MTexture;
}

/// RGBA bytes, top row first.
using PreviewPixels = std::vector<unsigned char>;

struct PreviewSettings {
    unsigned width;
    unsigned height;
    unsigned samples;
    float objectSize; // metres
    Vantor::PreviewType type = Vantor::PreviewType::Flat;
};

/// False for null, and for the linker that a package material publishes even while it holds no material.
bool hasSomethingToShow(const Vantor::ApiNode* node);

/// Waits for the engine, and for any other thread's preview. Empty when it fails or there is nothing to show.
PreviewPixels renderPreview(const Vantor::ApiNode* node, const PreviewSettings& settings);

struct ReleaseTexture {
    void operator()(MHWRender::MTexture* texture) const;
};
/// A texture of Maya's texture manager.
using TexturePtr = std::unique_ptr<MHWRender::MTexture, ReleaseTexture>;

bool hasTextureManager();
/// The texture of that name, made if there is none, with these pixels. Null on failure.
TexturePtr acquireTexture(const MString& name, unsigned width, unsigned height, const PreviewPixels& pixels,
                          bool mipmaps = true);
/// Empty on failure.
PreviewPixels pixelsOf(MHWRender::MTexture& texture);
