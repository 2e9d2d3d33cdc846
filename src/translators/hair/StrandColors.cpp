/*
 * Averages the colours of a strand into one RGBA texel and answers the UV at which the strand
 * finds it again. Every time sample has an image of its own, and allocate must size it before
 * bake, which takes the row width from the stored size. The texture nodes are gathered apart from
 * the images, and compile writes the same sequence of images into each of them.
 */
#include "translators/hair/StrandColors.h"

#include "nodes/base/Plugs.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>
#include <vantor/ApiNode.h>

#include <cmath>

using namespace Vantor;

namespace {

constexpr std::size_t kChannels = 4;

/// Nearly square.
Vec2<int> imageSize(unsigned strands)
{
    // The root is rounded and the height is divided upwards, so the texels are never fewer than
    // the strands: 5 strands give a width of 2 and a height of 3. Zero strands would make the
    // divisor zero, hence the demand for at least one.
    const auto width = static_cast<unsigned>(std::floor(std::sqrt(static_cast<float>(strands)) + 0.5f));
    return {static_cast<int>(width), static_cast<int>((strands + width - 1) / width)};
}

std::uint8_t toByte(double channel)
{
    // The cast cuts off the fraction, so 0.5 becomes 127. Negative channels and NaN fail the
    // comparison and become 0.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0) * 255) : 0;
}

bool isImageTexture(const ApiNode& node)
{
    const NodeType type = node.type();
    return type == Type::ImageTexture || type == Type::AlphaImageTexture || type == Type::GreyscaleImageTexture;
}

} // namespace

void StrandColors::addTexturesOf(const MObject& transform)
{
    MPlugArray destinations;
    MFnDependencyNode(transform).findPlug("hairColorConnect").connectedTo(destinations, false, true);
    for (unsigned i = 0; i < destinations.length(); ++i) {
        ApiNode* texture = Plugs::engineNode(MFnDependencyNode(destinations[i].node()).findPlug("outTex"));
        // Several connections can lead to one texture, which is still listed once.
        if (texture && isImageTexture(*texture) && std::ranges::count(m_aTextures, texture) == 0)
            m_aTextures.push_back(texture);
    }
}

std::size_t StrandColors::byteCount(unsigned strands)
{
    const Vec2<int> size = imageSize(strands);
    return kChannels * size.x * size.y;
}

void StrandColors::allocate(std::size_t index, unsigned strands)
{
    m_aSizes[index] = imageSize(strands);
    m_aBytes[index].resize(byteCount(strands));
}

Vec2<float> StrandColors::bake(std::size_t index, unsigned strand, const MVectorArray& colors)
{
    MVector sum;
    for (unsigned i = 0; i < colors.length(); ++i)
        sum += colors[i];
    // A strand without colours is divided by 1 and turns out black.
    const MVector mean = sum / std::max(colors.length(), 1u);

    const auto [width, height] = m_aSizes[index];
    // With a width of 2, strand 3 falls in column 1 of row 1.
    const std::size_t column = strand % width, row = strand / width;
    // V counts rows from the bottom, and the engine's images begin with the top one.
    std::uint8_t* texel = &m_aBytes[index][((height - 1 - row) * width + column) * kChannels];
    texel[0] = toByte(mean.x);
    texel[1] = toByte(mean.y);
    texel[2] = toByte(mean.z);
    texel[3] = 255;

    // Half a cell is taken off the cell's far edge: column 1 of 2 gives 1 - 0.25 = 0.75.
    const auto centre = [](std::size_t cell, float cells) { return (cell + 1) / cells - 0.5f / cells; };
    return {centre(column, width), centre(row, height)};
}

bool StrandColors::compile(VantorLoader& loader, const ApiTimeSampling& sampling) const
{
    for (ApiNode* texture : m_aTextures) {
        texture->set(Attr::PixelFormat, int{PixelFormat::Rgba8}, false);
        VantorLoader::loadAnimatedValue(texture, Attr::Size, sampling, m_aSizes, m_aSizes.size(), {0, 0});
        // A failure leaves this texture unevaluated and those after it untouched.
        if (!loader.loadAnimatedArray(texture, Attr::Pixels, sampling, m_aBytes))
            return false;
        texture->evaluate();
    }
    return true;
}
