/*
 * Fills the swatch that Maya shows for a node, choosing by the node's type id between an icon file
 * and a small engine render. A kind with neither keeps a plain new image, and the portal material
 * is left without one. Icons are looked up first, and only then is the node considered for
 * rendering. Both ways end in the same flip and resize, so each has to deliver its image in the
 * orientation that this last step expects.
 */
#include "render/SwatchGenerator.h"

#include "core/Mel.h"
#include "nodes/base/NodeVantor.h"
#include "nodes/lights/NodeLight.h"
#include "nodes/materials/MaterialPreview.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MFnDependencyNode.h>

#include <algorithm>

namespace {

constexpr unsigned kPortalMaterialId = 0x11A224, kLightId = 0x11A2CA;

struct Icon {
    unsigned typeId;
    const char* file; // in the user's bitmap folder
};

// Searched from front to back, so the order does not matter as long as each id occurs once.
constexpr Icon kIcons[] = {
    {0x11A230, "vantorScaleTransform.png"},
    {0x11A231, "vantorRotationTransform.png"},
    {0x11A232, "vantorFullTransform.png"},
    {0x11A233, "vantorTransform2D.png"},
    {0x11A234, "vantorTransform3D.png"},
    {0x11A26A, "vantorMaterialLayerDiffuse.png"},
    {0x11A26B, "vantorMaterialLayerMetallic.png"},
    {0x11A26C, "vantorMaterialLayerSpecular.png"},
    {0x11A26D, "vantorMaterialLayerSheen.png"},
    {0x11A26E, "vantorMaterialLayerGroup.png"},
    {0x11A2A1, "vantorBlackBodyEmission.png"},
    {0x11A2A2, "vantorTextureEmission.png"},
    {0x11A2A8, "vantorAbsorptionMedium.png"},
    {0x11A2A9, "vantorScatteringMedium.png"},
    {0x11A2AA, "vantorVolumeMedium.png"},
    {0x11A2AB, "vantorVolumeGradient.png"},
    {0x11A2AC, "vantorRandomWalkMedium.png"},
    {0x11A2B8, "vantorBoxProjection.png"},
    {0x11A2B9, "vantorCylindricalProjection.png"},
    {0x11A2BA, "vantorPerspProjection.png"},
    {0x11A2BB, "vantorSphericalProjection.png"},
    {0x11A2BC, "vantorLinearProjection.png"},
    {0x11A2BD, "vantorUVProjection.png"},
    {0x11A2BE, "vantorTriplanarProjection.png"},
    {0x11A2BF, "vantorOslUvProjection.png"},
    {0x11A2C0, "vantorOslProjection.png"},
    {0x11A2C8, "vantorSunSky.png"},
    {0x11A2CA, "vantorLight.png"},
    {0x11A2CB, "vantorVolume.png"},
    {0x11A2CC, "vantorKernel.png"},
    {0x11A2CD, "vantorPasses.png"},
    {0x11A2CE, "vantorImager.png"},
    {0x11A2CF, "vantorPostProcessor.png"},
    {0x11A2D0, "vantorVpakProxy.png"},
    {0x11A2D1, "vantorToonPointLight.png"},
    {0x11A2D2, "vantorToonDirectionalLight.png"},
    {0x11A2D3, "vantorLut.png"},
    {0x11A2D4, "vantorRenderLayer.png"},
    {0x11A2D5, "vantorOslGeometry.png"},
};

/// Textures, displacements and round edges.
bool isRendered(unsigned typeId)
{
    // The gap from 0x11A26A to 0x11A26E belongs to the material layers, which have icons.
    return (typeId >= 0x11A240 && typeId <= 0x11A269) || typeId == 0x11A26F;
}

bool hasIesProfile(const MFnDependencyNode& light)
{
    // A named copy, because toLowerCase changes the string in place and the view below needs it to
    // stay alive. Thus "Lamp.IES" matches as well.
    MString file = MPlug(light.object(), NodeLight::m_File).asString();
    return std::string_view(file.toLowerCase().asChar()).ends_with(".ies");
}

/// Null for a kind without one.
const char* iconOf(const MFnDependencyNode& node)
{
    const unsigned typeId = node.typeId().id();
    // Has to come before the table, which holds the general light icon under the same id.
    if (typeId == kLightId && hasIesProfile(node))
        return "vantorLightIES.png";
    const Icon* icon = std::ranges::find(kIcons, typeId, &Icon::typeId);
    return icon == std::end(kIcons) ? nullptr : icon->file;
}

} // namespace

bool SwatchGenerator::doIteration()
{
    const MFnDependencyNode shown(node());
    const unsigned typeId = shown.typeId().id();
    // Finished without an image, so Maya does not ask again.
    if (typeId == kPortalMaterialId)
        return true;
    MString iconFolder;
    if (!runMel("internalVar -userBitmapsDir", iconFolder))
        return false;

    if (const char* icon = iconOf(shown)) {
        // Folder and file name are joined without a separator, as the folder that internalVar
        // returns ends with a slash.
        image().readFromFile(iconFolder + icon, MImage::kByte);
    } else {
        // Four bytes per pixel at the swatch's size, which renderPreview then reads back from the
        // image.
        image().create(resolution(), resolution(), 4, MImage::kByte);
        if (isRendered(typeId) && !renderPreview(NodeVantorBase::of(node()), image()))
            return false;
    }
    // A rendered preview has been flipped once already in renderPreview, so this turns it back,
    // while an icon is flipped only here. Dropping either flip alone would turn some swatches
    // upside down.
    image().verticalFlip();
    image().resize(resolution(), resolution(), true);
    return true;
}

bool SwatchGenerator::renderPreview(const NodeVantorBase* node, MImage& image)
{
    unsigned width = 0, height = 0;
    if (!image.getSize(width, height))
        return false;
    // The bytes are in the order RGBA, and without this Maya could take red for blue.
    image.setRGBA(true);

    const SettingsValues& settings = NodeVantorSettings::m_Settings;
    PreviewPixels pixels;
    // Zero samples switch rendering off. The swatch then stays blank and counts as finished, so
    // Maya is not made to ask again and again.
    if (settings.swatchesSpp > 0) {
        const Vantor::ApiNode* engineNode = NodeVantorBase::getOutNode(node);
        if (!hasSomethingToShow(engineNode))
            return false;
        // The leading colons call the free function and not this method.
        pixels = ::renderPreview(engineNode,
                                 {width, height, static_cast<unsigned>(settings.swatchesSpp), settings.previewTexSize});
    }
    // Also makes sure that setPixels finds four bytes for each pixel: 16,384 for a swatch of 64 x
    // 64.
    pixels.resize(std::size_t{4} * width * height); // transparent black without a preview
    image.setPixels(pixels.data(), width, height);
    image.verticalFlip();
    return true;
}
