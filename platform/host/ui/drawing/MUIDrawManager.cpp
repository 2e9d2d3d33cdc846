#include "graph/Host.h"
#include "ui/drawing/DrawLog.h"

#include <maya/MTextureManager.h>
#include <maya/MUIDrawManager.h>

using namespace host;
using namespace MHWRender;

void MUIDrawManager::setColor(const MColor& color)
{
    service<DrawLog>().record(__func__, color.r, color.g, color.b, color.a);
}

void MUIDrawManager::setTexture(MTexture* texture)
{
    control::DrawCall& call = service<DrawLog>().record(__func__);
    if (!texture)
        return;
    int rowPitch = 0, size = 0;
    auto* pixels = static_cast<unsigned char*>(texture->rawData(rowPitch, size));
    call.pixels.assign(pixels, pixels + size);
    MTexture::freeRawData(pixels);
}

MStatus MUIDrawManager::setTextureSampler(MSamplerState::TextureFilter filter, MSamplerState::TextureAddress address)
{
    service<DrawLog>().record(__func__, filter, address);
    return MS::kSuccess;
}

MStatus MUIDrawManager::setTextureMask(MBlendState::ChannelMask mask)
{
    service<DrawLog>().record(__func__, mask);
    return MS::kSuccess;
}

// Recorded as the mode and then x, y and z of each vertex in drawing order.
void MUIDrawManager::mesh(Primitive mode, const MPointArray& positions, const MVectorArray* normals,
                          const MColorArray* colors, const MUintArray* indices, const MPointArray* textureCoordinates)
{
    const auto fits = [&](const auto* array) { return !array || array->length() == positions.length(); };
    if (!fits(normals) || !fits(colors) || !fits(textureCoordinates))
        return violation("MUIDrawManager::mesh was given arrays of different lengths.");

    std::vector<double>& numbers = service<DrawLog>().record(__func__, mode).numbers;
    for (unsigned i = 0; i < (indices ? indices->length() : positions.length()); ++i) {
        const unsigned index = indices ? (*indices)[i] : i;
        if (index >= positions.length())
            return violation("MUIDrawManager::mesh was given an index beyond its positions.");
        numbers.insert(numbers.end(), {positions[index].x, positions[index].y, positions[index].z});
    }
}
