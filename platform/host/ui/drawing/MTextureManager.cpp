/*
 * Keeps textures in main memory and shares them by name through reference counts. acquireTexture
 * hands out an existing texture or makes one, findTexture adds a reference to one it finds, and
 * releaseTexture destroys a texture when its last reference goes. Whoever gets a texture from
 * either of the first two owes one release, and what remains at the end is reported by name.
 */
#include "graph/Host.h"

#include <control/Drawing.h>
#include <maya/MTextureManager.h>

#include <algorithm>

using namespace host;
using namespace MHWRender;

namespace {

struct Textures {
    ~Textures()
    {
        for (const auto& texture : all)
            violation(std::string("The texture '") + texture->name().asChar() + "' was never released.");
    }

    MRenderer renderer;
    MTextureManager manager;
    // Held by pointer, so a texture keeps its address when the vector grows.
    std::vector<std::unique_ptr<MTexture>> all;
};

// The 0 for other formats makes isConsistent refuse them: row and slice would have to be 0, but a
// slice must be larger.
unsigned bytesPerPixel(MRasterFormat format)
{
    return format == kR8G8B8A8_UNORM ? 4 : 0;
}

// Accepts a single tightly packed 2D image. At 2 by 3 pixels in RGBA, a row must have 8 bytes and
// the slice 24.
bool isConsistent(const MTextureDescription& texture)
{
    return texture.fBytesPerSlice > 0 && texture.fDepth == 1 && texture.fArraySlices == 1 &&
           texture.fBytesPerRow == texture.fWidth * bytesPerPixel(texture.fFormat) &&
           texture.fBytesPerSlice == texture.fBytesPerRow * texture.fHeight;
}

} // namespace

MRenderer* MRenderer::theRenderer(bool /*initializeRenderer*/)
{
    return instance().options().batch ? nullptr : &service<Textures>().renderer;
}

MTextureManager* MRenderer::getTextureManager() const
{
    return &service<Textures>().manager;
}

MStatus MTexture::update(const void* pixels, bool /*generateMipMaps*/, unsigned rowPitch)
{
    const std::size_t row = m_description.fBytesPerRow;
    // A pitch of 0 means rows without padding. With a width of 2 and a pitch of 12, the second row
    // is read from byte 12 but stored at byte 8.
    const std::size_t pitch = rowPitch ? rowPitch : row;
    if (!pixels || pitch < row)
        return MS::kInvalidParameter;
    for (std::size_t y = 0; y < m_description.fHeight; ++y)
        std::copy_n(static_cast<const unsigned char*>(pixels) + y * pitch, row, &m_pixels[y * row]);
    return MS::kSuccess;
}

void* MTexture::rawData(int& rowPitch, int& slicePitch)
{
    rowPitch = static_cast<int>(m_description.fBytesPerRow);
    slicePitch = static_cast<int>(m_description.fBytesPerSlice);
    // The caller gets a copy to give back through freeRawData; writing to it doesn't change the
    // texture.
    auto* copy = new unsigned char[m_pixels.size()];
    std::ranges::copy(m_pixels, copy);
    return copy;
}

void MTexture::freeRawData(void* data)
{
    // The cast is needed to match the new[] in rawData, as deleting through a void pointer is
    // undefined.
    delete[] static_cast<unsigned char*>(data);
}

MTexture* MTextureManager::acquireTexture(const MString& name, const MTextureDescription& description,
                                          const void* pixels, bool generateMipMaps)
{
    // A known name wins: the description and pixels passed here are ignored, and findTexture has
    // already counted the new reference.
    if (MTexture* existing = findTexture(name))
        return existing;
    // Tested before anything is stored, so a refused call leaves no texture behind.
    if (!isConsistent(description) || injectedFailure("MTextureManager::acquireTexture", name.asChar()))
        return nullptr;

    MTexture& texture = *service<Textures>().all.emplace_back(new MTexture);
    texture.m_name = name;
    texture.m_description = description;
    texture.m_references = 1;
    texture.m_pixels.resize(description.fBytesPerSlice);
    if (pixels)
        texture.update(pixels, generateMipMaps);
    return &texture;
}

MTexture* MTextureManager::findTexture(const MString& name)
{
    auto& all = service<Textures>().all;
    const auto found = std::ranges::find_if(all, [&](const auto& texture) { return texture->name() == name; });
    // An empty name never matches, so unnamed textures aren't shared.
    if (name.length() == 0 || found == all.end())
        return nullptr;
    ++(*found)->m_references;
    return found->get();
}

void MTextureManager::releaseTexture(MTexture* texture) const
{
    auto& all = service<Textures>().all;
    // Looks for the address before touching the count, since the pointer may no longer be held.
    const auto found = std::ranges::find_if(all, [&](const auto& live) { return live.get() == texture; });
    if (found == all.end())
        violation("A texture was released that is not held.");
    else if (--texture->m_references == 0)
        all.erase(found);
}

std::vector<std::string> control::liveTextures()
{
    std::vector<std::string> names;
    for (const auto& texture : service<Textures>().all)
        names.emplace_back(texture->name().asChar());
    return names;
}
