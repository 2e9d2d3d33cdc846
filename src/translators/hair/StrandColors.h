// The colours of Paint Effects lines, baked into an image with one texel for each strand.
#pragma once

#include "translators/base/VantorLoader.h"

#include <maya/MObject.h>
#include <maya/MVectorArray.h>

class StrandColors {
public:
    /// The samples start without an image.
    explicit StrandColors(std::size_t sampleCount = 0) : m_aSizes(sampleCount), m_aBytes(sampleCount) {}

    /// Adds the image textures that the transform's "hairColorConnect" leads to.
    void addTexturesOf(const MObject& transform);

    static std::size_t byteCount(unsigned strands);
    /// Makes the sample's image, for at least one strand.
    void allocate(std::size_t index, unsigned strands);
    /// Gives the strand's texel the mean of its colours, and answers the UV of that texel's centre.
    Vantor::Vec2<float> bake(std::size_t index, unsigned strand, const MVectorArray& colors);

    bool compile(VantorLoader& loader, const Vantor::ApiTimeSampling& sampling) const;

private:
    std::vector<Vantor::ApiNode*> m_aTextures;
    std::vector<Vantor::Vec2<int>> m_aSizes;
    std::vector<std::vector<std::uint8_t>> m_aBytes;
};
