// A material's preview texture, the colour that Maya reads from it, and its swatch.
#include "nodes/materials/NodeMaterial.h"

#include "core/Plugin.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MDataHandle.h>
#include <maya/MImage.h>
#include <maya/MTextureManager.h>

namespace {

// Upper limit for one preview. previewSettings applies it to the node's own sample count and to
// the plug-in's setting alike.
constexpr int kMaxPreviewSamples = 1024;
// Sample count of the one-pixel render that computeOutColor takes its colour from.
constexpr unsigned kColorSamples = 8;
// A node's own size at or below this counts as not set.
constexpr float kLeastPreviewSize = 0.001f;

} // namespace

// Empty in batch mode, or if the plug-in's sample count is zero or less. That setting therefore
// switches previews off even for a node that has a positive count of its own.
std::optional<PreviewSettings> NodeMaterial::previewSettings() const
{
    const auto& defaults = NodeVantorSettings::m_Settings;
    if (isBatchMode() || defaults.previewTexSpp <= 0)
        return std::nullopt;

    // A positive value on the node wins, and zero or less means "use the plug-in's setting": 0 on
    // the node and 256 in the settings give 256.
    const auto ownOr = [&](const MObject& attribute, int fallback) {
        const int own = MPlug(thisMObject(), attribute).asInt();
        return own > 0 ? own : fallback;
    };
    // The setting itself may be zero or negative. Without the lower bound, -1 would turn into a
    // huge unsigned size.
    const unsigned resolution = std::max(1, ownOr(m_PreviewTexResolution, defaults.previewTexResolution));
    // A request for 4000 samples becomes 1024. No lower bound is needed, because the early return
    // has ruled out a fallback below 1.
    const unsigned samples = std::min(kMaxPreviewSamples, ownOr(m_PreviewTexSpp, defaults.previewTexSpp));
    const float ownSize = MPlug(thisMObject(), m_PreviewTexSize).asFloat();
    const float size = ownSize > kLeastPreviewSize ? ownSize : defaults.previewTexSize;
    return PreviewSettings{resolution, resolution, samples, size > 0 ? size : 1};
}

MString NodeMaterial::previewImageName() const
{
    return MString("vntTex_") + name();
}

MHWRender::MTexture* NodeMaterial::getUVTexture(const MString& imageName, const PreviewSettings& settings)
{
    if (!hasTextureManager())
        return nullptr;

    // The name holds the size. And a renamed material lets go of its texture, which its old name's next bearer finds.
    const MString textureName = imageName + "UV_" + settings.width + "x" + settings.height;
    if (m_pPreviewTexture && m_pPreviewTexture->name() != textureName)
        releaseUVTexture();

    const Vantor::ApiNode* material = getVantorMaterial(0); // a compute outdates the preview
    if (m_pPreviewTexture && !m_bPreviewOutdated)
        return m_pPreviewTexture.get();
    m_bPreviewOutdated = false;

    const PreviewPixels pixels = renderPreview(material, settings);
    if (pixels.empty()) {
        releaseUVTexture(); // or the next request would get the picture from before the edit
        return nullptr;
    }
    m_bGlTextureOutdated = true;
    m_pPreviewTexture = acquireTexture(textureName, settings.width, settings.height, pixels);
    return m_pPreviewTexture.get();
}

MColor NodeMaterial::colorOf(MHWRender::MTexture* texture, const MColor& fallback)
{
    const PreviewPixels pixels = texture ? pixelsOf(*texture) : PreviewPixels();
    // Reads the first pixel and leaves its alpha out. Bytes from 0 to 255 become 0 to 1, so 51
    // gives 0.2.
    return pixels.empty() ? fallback : MColor(pixels[0] / 255.0f, pixels[1] / 255.0f, pixels[2] / 255.0f);
}

MStatus NodeMaterial::computeOutColor(MDataBlock& data)
{
    if (!isNormalContext(data))
        return MS::kFailure;

    MHWRender::MTexture* texture = nullptr;
    // Of the settings, just the object size is used here. The 1x1 size becomes part of the
    // texture's name, so getUVTexture lets go of a held preview of another size.
    if (const auto settings = previewSettings())
        texture = getUVTexture(previewImageName(), {1, 1, kColorSamples, settings->objectSize});
    const MColor color = colorOf(texture, MColor(1, 1, 1));

    MDataHandle handle = data.outputValue(outColor);
    handle.set(color.r, color.g, color.b);
    handle.setClean();
    return MS::kSuccess;
}

// Works from the plug-in's settings alone, without the node's own preview attributes or the held
// texture, and has no batch mode check.
MStatus NodeMaterial::renderSwatchImage(MImage& image)
{
    unsigned width = 0, height = 0;
    if (!image.getSize(width, height) || width == 0 || height == 0)
        return MS::kFailure;

    const auto& settings = NodeVantorSettings::m_Settings;
    PreviewPixels pixels;
    if (settings.swatchesSpp > 0)
        pixels = renderPreview(getVantorMaterial(0), {width, height, static_cast<unsigned>(settings.swatchesSpp),
                                                      settings.previewTexSize, Vantor::PreviewType::Ball});
    // The resize also guarantees the four bytes per pixel that setPixels reads: 64 x 64 needs
    // 16384. Starting from size_t keeps the product from wrapping in 32 bits.
    pixels.resize(std::size_t{4} * width * height); // black without a preview

    image.setRGBA(true);
    image.setPixels(pixels.data(), width, height);
    image.verticalFlip();
    return MS::kSuccess;
}
