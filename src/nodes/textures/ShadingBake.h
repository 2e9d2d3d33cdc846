// A network of Maya's own textures, sampled over the unit square of UV space into an image for the engine.
#pragma once

#include <cstdint>
#include <vector>

class MFloatVector;
class MPlug;
namespace Vantor {
class ApiNode;
}

class ShadingBake {
public:
    struct Options {
        int side = 0;
        bool isHdr = false;
        float filterSize = 0;
    };

    /// Leaves no image when the plug is not a 2D texture's, or Maya can't sample it. Blocks until it is done.
    void bake(const MPlug& source, const Options& options);
    void clear();
    bool exists() const { return !m_aPixels.empty(); }

    /// Without an image, this empties the engine node's.
    void send(Vantor::ApiNode& texture) const;

private:
    /// Points are numbered row by row, from the smallest u and v.
    bool sample(const MPlug& source, unsigned firstPoint, unsigned count);
    void store(unsigned point, const MFloatVector& color, const MFloatVector& transparency);
    std::size_t pixelBytes() const { return 4 * (m_Options.isHdr ? sizeof(float) : 1); }

    Options m_Options;
    std::vector<std::uint8_t> m_aPixels; // RGBA as bytes or floats, top row first
};
