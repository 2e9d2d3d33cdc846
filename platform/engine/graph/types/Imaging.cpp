// What happens to the rendered image: the imager, its look-up table and the post-processor.
#include "Rows.h"

namespace engine::types {

namespace {

EnumItems responseCurves()
{
    EnumItems curves = counted(400, {"Linear", "sRGB", "Gamma 1.8", "Gamma 2.2"});
    for (const auto& [first, last] : {std::pair{99, 119}, {201, 222}, {301, 311}}) {
        for (int stock = first; stock <= last; ++stock)
            curves.push_back({stock, "Film stock " + std::to_string(stock)});
    }
    return curves;
}

Pins tonemapPins()
{
    const EnumItems orders = counted(0, {"Response, gamma, LUT", "Gamma, response, LUT", "LUT, response, gamma",
                                         "LUT, gamma, response", "Response, LUT, gamma", "Gamma, LUT, response"});
    return {
        floatPin(Pin::Exposure, "exposure", 1),
        floatPin(Pin::Gamma, "gamma", 1),
        enumPin(Pin::Response, "response", responseCurves(), 401),
        boolPin(Pin::NeutralResponse, "neutralResponse", false),
        linkPin(Pin::Lut, "lut", PinType::Lut),
        enumPin(Pin::GammaApplyOrder, "gammaApplyOrder", orders, 0),
        rgbTexturePin(Pin::WhiteBalance, "whiteBalance", white),
        floatPin(Pin::Vignetting, "vignetting", 0),
        floatPin(Pin::Saturation, "saturation", 1),
        floatPin(Pin::WhiteSaturation, "whiteSaturation", 0),
        floatPin(Pin::HighlightCompression, "highlightCompression", 0),
        floatPin(Pin::HotPixelRemoval, "hotPixelRemoval", 1),
        boolPin(Pin::PremultipliedAlpha, "premultipliedAlpha", false),
        boolPin(Pin::DisablePartialAlpha, "disablePartialAlpha", false),
        boolPin(Pin::Dithering, "dithering", false),
        intPin(Pin::MinDisplaySamples, "minDisplaySamples", 1),
        intPin(Pin::MaxTonemapInterval, "maxTonemapInterval", 20),
    };
}

Pins denoiserPins()
{
    return {
        boolPin(Pin::Denoise, "denoise", false),
        boolPin(Pin::DenoiseVolumes, "denoiseVolumes", false),
        boolPin(Pin::DenoiseOnCompletion, "denoiseOnCompletion", true),
        intPin(Pin::MinDenoiseSamples, "minDenoiseSamples", 10),
        intPin(Pin::MaxDenoiseInterval, "maxDenoiseInterval", 20),
        floatPin(Pin::DenoiserBlend, "denoiserBlend", 0),
    };
}

Pins upsamplerPins()
{
    return {
        enumPin(Pin::UpsamplingMode, "upsamplingMode", {{1, "None"}, {2, "2 x 2"}, {4, "4 x 4"}}, 1),
        boolPin(Pin::AiUpsampling, "aiUpsampling", true),
        boolPin(Pin::UpsampleOnCompletion, "upsampleOnCompletion", true),
        intPin(Pin::MinUpsamplingSamples, "minUpsamplingSamples", 10),
        intPin(Pin::MaxUpsamplingInterval, "maxUpsamplingInterval", 10),
    };
}

Pins postProcessorPins()
{
    return {
        boolPin(Pin::PostProcessingEnabled, "enabled", false),
        floatPin(Pin::Cutoff, "cutoff", 0),
        floatPin(Pin::BloomPower, "bloomPower", 1),
        floatPin(Pin::GlarePower, "glarePower", 0.1),
        intPin(Pin::GlareRayCount, "glareRayCount", 3),
        floatPin(Pin::GlareAngle, "glareAngle", 15),
        floatPin(Pin::GlareBlur, "glareBlur", 0),
        floatPin(Pin::SpectralIntensity, "spectralIntensity", 0),
        floatPin(Pin::SpectralShift, "spectralShift", 2),
    };
}

} // namespace

Nodes imagingNodes()
{
    return {
        {Type::Imager, "Imager", PinType::Imager, join({tonemapPins(), denoiserPins(), upsamplerPins()})},
        {Type::Lut, "Lut", PinType::Lut, {floatPin(Pin::Strength, "strength", 1)}, fileAttributes()},
        {Type::PostProcessor, "PostProcessor", PinType::PostProcessor, postProcessorPins()},
    };
}

} // namespace engine::types
