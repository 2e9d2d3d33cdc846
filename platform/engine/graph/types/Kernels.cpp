// The four render kernels.
#include "Rows.h"

namespace engine::types {

namespace {

Pins commonPins()
{
    return {
        intPin(Pin::MaxSamples, "maxSamples", 5000),
        floatPin(Pin::FilterSize, "filterSize", 1.2),
        floatPin(Pin::RayEpsilon, "rayEpsilon", 0.0001),
        boolPin(Pin::AlphaChannel, "alphaChannel", false),
        intPin(Pin::MaxSubdivisionLevel, "maxSubdivisionLevel", 10),
    };
}

/// Of the kernels that trace light.
Pins lightingPins()
{
    return {
        boolPin(Pin::AlphaShadows, "alphaShadows", true),
        boolPin(Pin::IrradianceMode, "irradianceMode", false),
        boolPin(Pin::KeepEnvironment, "keepEnvironment", false),
        boolPin(Pin::OldVolumeBehavior, "oldVolumeBehavior", false),
        floatPin(Pin::PathTerminationPower, "pathTerminationPower", 0.3),
        colorPin(Pin::ToonShadowAmbient, "toonShadowAmbient", grey(0.5)),
        boolPin(Pin::AiLight, "aiLight", false),
        boolPin(Pin::AiLightUpdate, "aiLightUpdate", true),
        enumPin(Pin::LightIdsAction, "lightIdsAction", counted(0, {"Enable", "Disable"}), 1),
        bitMaskPin(Pin::LightIdsMask, "lightIdsMask", 0),
        bitMaskPin(Pin::LightIdsInvertMask, "lightIdsInvertMask", 0),
    };
}

Pins tilePins()
{
    return {
        intPin(Pin::ParallelSamples, "parallelSamples", 8),
        intPin(Pin::MaxTileSamples, "maxTileSamples", 16),
        boolPin(Pin::MinimizeNetTraffic, "minimizeNetTraffic", true),
    };
}

Pins samplingPins()
{
    return {
        boolPin(Pin::AdaptiveSampling, "adaptiveSampling", false),
        floatPin(Pin::NoiseThreshold, "noiseThreshold", 0.03),
        intPin(Pin::MinAdaptiveSamples, "minAdaptiveSamples", 256),
        enumPin(Pin::PixelGrouping, "pixelGrouping", {{1, "None"}, {2, "2 x 2"}, {4, "4 x 4"}}, 2),
        floatPin(Pin::ExpectedExposure, "expectedExposure", 0),
        floatPin(Pin::CoherentRatio, "coherentRatio", 0),
        boolPin(Pin::StaticNoise, "staticNoise", false),
        boolPin(Pin::DeepImage, "deepImage", false),
        intPin(Pin::MaxDepthSamples, "maxDepthSamples", 8),
        floatPin(Pin::DepthTolerance, "depthTolerance", 0.05),
    };
}

Pins directLightPins()
{
    return {
        enumPin(Pin::GiMode, "giMode", {{0, "None"}, {3, "Ambient occlusion"}, {4, "Diffuse"}}, 3),
        intPin(Pin::SpecularDepth, "specularDepth", 5),
        intPin(Pin::GlossyDepth, "glossyDepth", 2),
        intPin(Pin::DiffuseDepth, "diffuseDepth", 2),
        floatPin(Pin::AoDistance, "aoDistance", 3),
        texturePin(Pin::AoAmbientTexture, "aoAmbientTexture"),
    };
}

Pins pathPins()
{
    return {
        intPin(Pin::MaxDiffuseDepth, "maxDiffuseDepth", 16), intPin(Pin::MaxGlossyDepth, "maxGlossyDepth", 16),
        intPin(Pin::MaxScatterDepth, "maxScatterDepth", 8),  floatPin(Pin::CausticBlur, "causticBlur", 0.01),
        floatPin(Pin::GiClamp, "giClamp", 1000000),
    };
}

Pins pmcPins()
{
    return {
        floatPin(Pin::ExplorationStrength, "explorationStrength", 0.7),
        floatPin(Pin::DirectLightImportance, "directLightImportance", 0.1),
        intPin(Pin::MaxRejects, "maxRejects", 500),
        intPin(Pin::Parallelism, "parallelism", 4),
        intPin(Pin::WorkChunkSize, "workChunkSize", 8),
    };
}

Pins channelChoicePins()
{
    const EnumItems channels =
        counted(0, {"Geometric normal",  "Shading normal",     "Position",          "Z depth",
                    "Material ID",       "Texture coordinate", "Texture tangent",   "Wireframe",
                    "Smooth normal",     "Object layer ID",    "Ambient occlusion", "Motion vector",
                    "Render layer ID",   "Render layer mask",  "Light pass ID",     "Tangent normal",
                    "Opacity",           "Baking group ID",    "Roughness",         "Index of refraction",
                    "Diffuse filter",    "Reflection filter",  "Refraction filter", "Transmission filter",
                    "Object layer color"});
    return {
        enumPin(Pin::InfoChannel, "infoChannel", channels, 7),
        boolPin(Pin::HighlightBackfaces, "highlightBackfaces", false),
    };
}

NodeSpec kernel(NodeType type, const char* name, std::initializer_list<Pins> groups)
{
    return {type, name, PinType::Kernel, join({commonPins(), join(groups)})};
}

} // namespace

Nodes kernelNodes()
{
    return {
        kernel(Type::DirectLightKernel, "DirectLightKernel",
               {lightingPins(), directLightPins(), samplingPins(), tilePins()}),
        kernel(Type::PathTraceKernel, "PathTraceKernel", {lightingPins(), pathPins(), samplingPins(), tilePins()}),
        kernel(Type::PmcKernel, "PmcKernel", {lightingPins(), pathPins(), pmcPins()}),
        kernel(Type::InfoChannelKernel, "InfoChannelKernel", {channelChoicePins(), infoChannelPins(), tilePins()}),
    };
}

} // namespace engine::types
