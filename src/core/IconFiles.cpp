/*
 * Copies embedded pictures into the folder that MEL reports for the user's bitmaps. Three tables
 * drive it: one maps a picture to the node types that share it, one lists icons that keep their
 * name, and one pairs a resource with a different file name. storeResourcesToFiles walks them in
 * that order, fetches the bytes of each resource by name and passes them to storeResourceToFile,
 * which writes one file.
 */
#include "core/IconFiles.h"

#include "core/Resources.h"

#include <maya/MGlobal.h>
#include <maya/MString.h>

#include <cstdio>
#include <initializer_list>

namespace {

// Each picture is embedded in three sizes. scripts/draw-icons draws them.
struct NodePicture {
    // The name without size and extension: "Kernel" stands for Kernel16.png, Kernel32.png and
    // Kernel64.png.
    const char* picture;
    // An initializer_list only refers to its elements. Their array lives as long as the static
    // table that is initialised with it, so a NodePicture should not be copied to outlive the
    // table.
    std::initializer_list<const char*> nodeTypes;
};

// Each node type gets its own copies of the shared picture, so the row MixMat with its two types
// leads to six files. A type should stand in one row only, since a later row would overwrite the
// files of an earlier one.
const NodePicture nodePictures[] = {
    {"VantorSun", {"vantorSunSky"}},
    {"DiffuseMat", {"vantorDiffuseMaterial", "vantorShadowCatcherMaterial", "vantorHairMaterial"}},
    {"GlossyMat", {"vantorGlossyMaterial"}},
    {"SpecularMat", {"vantorSpecularMaterial"}},
    {"MixMat", {"vantorMixMaterial", "vantorCompositeMaterial"}},
    {"PortalMat", {"vantorPortalMaterial"}},
    {"VpakMat", {"vantorVpakMaterial"}},
    {"MetallicMat", {"vantorMetallicMaterial", "vantorUniversalMaterial", "vantorLayeredMaterial"}},
    {"ToonMat", {"vantorToonMaterial"}},
    {"Scene", {"vantorVpakProxy", "vantorOslGeometry"}},
    {"Kernel", {"vantorKernel"}},
    {"Passes", {"vantorPasses"}},
    {"Imager", {"vantorImager"}},
    {"PostProcessing", {"vantorPostProcessor"}},
    {"Lut", {"vantorLut"}},
    {"Layer",
     {"vantorRenderLayer", "vantorMaterialLayerDiffuse", "vantorMaterialLayerMetallic", "vantorMaterialLayerSpecular",
      "vantorMaterialLayerSheen", "vantorMaterialLayerGroup"}},
    {"TexProcedural",
     {"vantorChecksTexture", "vantorClampTexture", "vantorCosineMixTexture", "vantorInvertTexture",
      "vantorMultiplyTexture", "vantorSawWaveTexture", "vantorSineWaveTexture", "vantorTriangleWaveTexture",
      "vantorAddTexture", "vantorSubtractTexture", "vantorCompareTexture"}},
    {"TexSpectrumBW", {"vantorFloatTexture", "vantorFloatVertexAttrTexture"}},
    {"TexSpectrum",
     {"vantorGaussSpectrumTexture", "vantorRGBSpectrumTexture", "vantorColorVertexAttrTexture",
      "vantorRandomColorTexture", "vantorInstanceColorTexture"}},
    {"TexBitmap", {"vantorImageTexture", "vantorImageTilesTexture", "vantorBakingTexture"}},
    {"TexBitmapBW", {"vantorFloatImageTexture", "vantorInstanceRangeTexture"}},
    {"TexAlpha", {"vantorAlphaImageTexture"}},
    {"TexProceduralBW",
     {"vantorMarbleTexture", "vantorPolygonSideTexture", "vantorNoiseTexture", "vantorWTexture",
      "vantorRidgedFractalTexture", "vantorTurbulenceTexture", "vantorFalloffTexture", "vantorColorCorrectTexture",
      "vantorDirtTexture"}},
    {"TexMix", {"vantorMixTexture"}},
    {"TexGradient", {"vantorGradientTexture", "vantorToonRampTexture", "vantorVolumeGradient"}},
    {"TexTriplanar", {"vantorTriplanarTexture"}},
    {"Transform",
     {"vantorUvwTransformTexture", "vantorFullTransform", "vantorTransform3D", "vantorTransform2D",
      "vantorRotationTransform", "vantorScaleTransform"}},
    {"TexOsl", {"vantorOslTexture", "vantorOslProjection"}},
    {"Displacement",
     {"vantorDisplacementNode", "vantorVertexDisplacementNode", "vantorDisplacementMixerNode", "vantorRoundEdgesNode"}},
    {"EmitterBBody", {"vantorBlackBodyEmission"}},
    {"EmitterTex", {"vantorTextureEmission"}},
    {"Light", {"vantorLight"}},
    {"LightToonPoint", {"vantorToonPointLight"}},
    {"LightToonDirectional", {"vantorToonDirectionalLight"}},
    {"Projection",
     {"vantorBoxProjection", "vantorPerspProjection", "vantorCylindricalProjection", "vantorSphericalProjection",
      "vantorLinearProjection", "vantorUVProjection", "vantorTriplanarProjection", "vantorOslUvProjection"}},
    {"Medium", {"vantorAbsorptionMedium", "vantorScatteringMedium", "vantorVolumeMedium", "vantorRandomWalkMedium"}},
    {"Volume", {"vantorVolume"}},
};

// Written under the name they are embedded with.
constexpr const char* plainIcons[] = {
    "WorldLatLong.png",
    "Camera32.png",
    "Camera16.png",
    "CameraPin16.png",
    "Reload.png",
    "Pause.png",
    "Stop.png",
    "PinIcon16.png",
    "PinIcon12.png",
    "ValBool16.png",
    "ValInt16.png",
    "ValFloat16.png",
    "ValFile16.png",
    "Imager16.png",
    "VantorMtlConv.png",
    "VantorSelMtlConv.png",
    "VantorUnNamesConv.png",
    "RenderStart.png",
    "Help.png",
    "EmptyValue.png",
};

// For icons whose file name does not follow from the resource name: Logo.png is written as
// vntLogo12.png.
constexpr struct {
    const char* image;
    const char* fileName;
} renamedIcons[] = {
    {"Logo.png", "vntLogo12.png"},
    {"LogoMini.png", "vntLogoMini12.png"},
    {"LightIES64.png", "vantorLightIES.png"},
};

} // namespace

MStatus storeResourcesToFiles()
{
    MString directory;
    // An empty answer is treated like a failed command, because the file names alone would be
    // paths relative to the working directory.
    if (!MGlobal::executeCommand("internalVar -userBitmapsDir", directory) || directory.length() == 0)
        return MS::kSuccess;

    // Drops the status of the write, so that one icon that fails does not keep the rest from being
    // written.
    const auto store = [&](const MString& image, const MString& fileName) {
        // The view carries the length along with the pointer; picture data may contain zero bytes,
        // so it cannot be measured as a C string.
        const std::string_view bytes = resourceText(image.asChar());
        storeResourceToFile(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                            directory, fileName);
    };
    for (const auto& [picture, nodeTypes] : nodePictures) {
        // The conversion to MString is what lets + join the names below, as two plain char
        // pointers cannot be added. For vantorKernel the three files are vantorKernel16.png,
        // render_vantorKernel.png and, from the 64 size, vantorKernel.png.
        for (const MString type : nodeTypes) {
            store(MString(picture) + "16.png", type + "16.png");
            store(MString(picture) + "32.png", "render_" + type + ".png");
            store(MString(picture) + "64.png", type + ".png");
        }
    }
    for (const char* image : plainIcons)
        store(image, image);
    for (const auto& [image, fileName] : renamedIcons)
        store(image, fileName);
    return MS::kSuccess;
}

MStatus storeResourceToFile(const unsigned char* data, int length, const MString& directory, const MString& fileName)
{
    // The two parts are joined as they are, with no separator added. Binary mode keeps Windows
    // from altering bytes that look like line ends, and an existing file is replaced.
    std::FILE* file = std::fopen((directory + fileName).asChar(), "wb");
    if (!file)
        return MS::kFailure;
    const auto size = static_cast<std::size_t>(length);
    // The result is kept instead of returned at once, because the file has to be closed after a
    // short write too. A length of 0 leaves an empty file and counts as success.
    const bool written = std::fwrite(data, 1, size, file) == size;
    // fclose stands first so that it runs whatever `written` says. It also flushes the buffer, so
    // a full disk may show only here.
    return std::fclose(file) == 0 && written ? MS::kSuccess : MS::kFailure;
}
