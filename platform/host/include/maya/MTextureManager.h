// The viewport's textures. They keep their pixels, in one mip level.
#pragma once

#include <maya/MString.h>
#include <maya/MViewport2Renderer.h>

#include <vector>

namespace MHWRender {

enum MTextureType { kImage2D = 2 };
enum MEnvironmentMapType { kEnvNone = 0 };

struct MTextureDescription {
    unsigned fWidth = 0;
    unsigned fHeight = 0;
    unsigned fDepth = 0;
    unsigned fBytesPerRow = 0;
    unsigned fBytesPerSlice = 0;
    unsigned fMipmaps = 0;
    unsigned fArraySlices = 0;
    MRasterFormat fFormat = kR8G8B8A8_UNORM;
    MTextureType fTextureType = kImage2D;
    MEnvironmentMapType fEnvMapType = kEnvNone;
};

class MTexture {
public:
    const MString& name() const { return m_name; }
    void textureDescription(MTextureDescription& description) const { description = m_description; }

    /// A row pitch of 0 means rows without gaps.
    MStatus update(const void* pixels, bool generateMipMaps, unsigned rowPitch = 0);

    /// A copy of the pixels, which the caller gives back to freeRawData().
    void* rawData(int& rowPitch, int& slicePitch);
    static void freeRawData(void* data);

    // For the host.
    const std::vector<unsigned char>& hostPixels() const { return m_pixels; }
    void hostRetain() { ++m_references; }

private:
    friend class MTextureManager;
    MTexture() = default;

    MString m_name;
    MTextureDescription m_description;
    std::vector<unsigned char> m_pixels;
    int m_references = 0;
};

/// Each texture that is acquired or found must be released once. One that is left when the host stops is a fault.
class MTextureManager {
public:
    /// A name that is in use gives that texture as it is; an empty name always gives a new one. Null for a
    /// description that contradicts itself.
    MTexture* acquireTexture(const MString& name, const MTextureDescription& description, const void* pixels,
                             bool generateMipMaps = true);
    MTexture* findTexture(const MString& name);
    void releaseTexture(MTexture* texture) const;
};

} // namespace MHWRender
