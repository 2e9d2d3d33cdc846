/*
 * Describes the imager node to Maya and to the render engine as one table, and forwards the node's
 * values to the engine. describe() ties each attribute handle to its names, its engine pin and its
 * limits, and takes the choices of the response menu from responseCurves() and the editor layout
 * from editorRows(). The static handles of the class are the shared state: the inputs and the
 * editor rows refer to the same ones, so an attribute added to one list usually needs a place in
 * the other. When values have to go out, sendInputs() first reads them from the data block and
 * sends them only if that reading succeeded.
 */
#include "settings/NodeImager.h"

#include "core/PinData.h"

using namespace Vantor;

namespace {

// Pairs each menu label with the number that stands for it. The numbers are explicit because they
// are neither consecutive nor in menu order: the film groups start at 99, 201 and 301, and the
// last group runs 402, 403, 401, 400. A position in the list therefore can't replace the number,
// and a new entry needs one that is still free. Maya saves an enum attribute as its number, so
// changing a number alters what existing scenes select, while reordering the entries does not.
// Keep 401 ("sRGB"), since describe() uses it as the initial value.
EnumFields responseCurves()
{
    // clang-format off
    return {
        {"Agfa - Agfacolor Futura 100CD", 99}, {"Agfa - Agfacolor Futura 200CD", 100},
        {"Agfa - Agfacolor Futura 400CD", 101}, {"Agfa - Agfacolor Futura II 100CD", 102},
        {"Agfa - Agfacolor Futura II 200CD", 103}, {"Agfa - Agfacolor Futura II 400CD", 104},
        {"Agfa - Agfacolor HDC 100 plusCD", 105}, {"Agfa - Agfacolor HDC 200 plusCD", 106},
        {"Agfa - Agfacolor HDC 400 plusCD", 107}, {"Agfa - Agfacolor Optima II 100CD", 108},
        {"Agfa - Agfacolor Optima II 200CD", 109}, {"Agfa - Agfacolor ultra 050 CD", 110},
        {"Agfa - Agfacolor Vista 100CD", 111}, {"Agfa - Agfacolor_Vista 200CD", 112},
        {"Agfa - Agfacolor Vista 400CD", 113}, {"Agfa - Agfacolor Vista 800CD", 114},
        {"Agfa - Agfachrome CT precisa 100CD", 115}, {"Agfa - Agfachrome CT precisa 200CD", 116},
        {"Agfa - Agfachrome RSX2 050CD", 117}, {"Agfa - Agfachrome RSX2 100CD", 118},
        {"Agfa - Agfachrome RSX2 200CD", 119},
        {"Kodak - Advantix 100CD", 201}, {"Kodak - Advantix 200CD", 202}, {"Kodak - Advantix 400CD", 203},
        {"Kodak - Gold 100CD", 204}, {"Kodak - Gold 200CD", 205}, {"Kodak - Max Zoom_800CD", 206},
        {"Kodak - Portra 100TCD", 207}, {"Kodak - Portra 160NCCD", 208}, {"Kodak - Portra 160VCCD", 209},
        {"Kodak - Portra 800CD", 210}, {"Kodak - Portra 400VCCD", 211}, {"Kodak - Portra 400NCCD", 212},
        {"Kodak - Ektachrome 100 plusCD", 213}, {"Kodak - Ektachrome 320TCD", 214}, {"Kodak - Ektachrome 400XCD", 215},
        {"Kodak - Ektachrome 64CD", 216}, {"Kodak - Ektachrome 64TCD", 217}, {"Kodak - Ektachrome E100SCD", 218},
        {"Kodak - Ektachrome 100CD", 219}, {"Kodak - Kodachrome 200CD", 220}, {"Kodak - Kodachrome 25", 221},
        {"Kodak - Kodachrome 64CD", 222},
        {"Misc. - F125CD", 301}, {"Misc. - F250CD", 302}, {"Misc. - F400CD", 303}, {"Misc. - FCICD", 304},
        {"Misc. - dscS315_1", 305}, {"Misc. - dscS315_2", 306}, {"Misc. - dscS315_3", 307}, {"Misc. - dscS315_4", 308},
        {"Misc. - dscS315_5", 309}, {"Misc. - dscS315_6", 310}, {"Misc. - FP2900Z", 311},
        {"Gamma 1.8", 402}, {"Gamma 2.2", 403}, {"sRGB", 401}, {"Linear/Off", 400},
    };
    // clang-format on
}

} // namespace

// Builds the whole description on each call and returns it by value. In each input, the handle
// comes first, then the long, short and display names, then the pin, then the limits or the
// initial value. Saved scenes and scripts find attributes by name, so renaming one cuts them off
// from it. Where a softMax is given, it lies below the hard limit: exposure accepts 0.001 to 4096,
// but its soft maximum is 10, which in Maya bounds the slider and not typed values. The strings
// "vntExposure" and "outImager" in the editor part repeat long names from above, and the compiler
// won't notice if they drift apart.
NodeDescription NodeImager::describe()
{
    // The six entries are all the possible orders of the three stages, so 0 to 5 covers every
    // case; 3, for instance, selects "LUT, Gamma, Response". The initial value 0 is the first
    // entry.
    const EnumFields gammaOrders = {{"Response, Gamma, LUT", 0}, {"Gamma, Response, LUT", 1},
                                    {"LUT, Response, Gamma", 2}, {"LUT, Gamma, Response", 3},
                                    {"Response, LUT, Gamma", 4}, {"Gamma, LUT, Response", 5}};
    // The values follow the factor in the label and not the position: "4x4 upsampling" is the
    // third entry but has the value 4, and there is no 0 or 3. The initial value must be one of
    // these three. It is 1, so a new node starts with "No upsampling" even though
    // m_UpsamplingEnabled starts as true.
    const EnumFields upsamplingModes = {{"No upsampling", 1}, {"2x2 upsampling", 2}, {"4x4 upsampling", 4}};
    return {
        .engineType = Vantor::Type::Imager,
        .output = output<DataImager>(m_OutImager, {"outImager", "imager", "Imager output"}),
        .inputs =
            {
                floatInput(m_ImagerExposureAttr, {"vntExposure", "oEx", "Exposure"}, Pin::Exposure,
                           {.min = 0.001, .max = 4096, .softMax = 10, .initial = 1}),
                floatInput(m_ImagerGammaAttr, {"vntGamma", "oGm", "Gamma"}, Pin::Gamma,
                           {.min = 0.1, .max = 32, .initial = 1}),
                enumInput(m_ImagerResponseAttr, {"vntResponse", "oRs", "Response"}, Pin::Response, responseCurves(),
                          401)
                    .icon("Imager"),
                floatInput(m_ImagerVignettingAttr, {"vntVignetting", "oVg", "Vignetting"}, Pin::Vignetting,
                           {.min = 0, .max = 1, .initial = 0}),
                floatInput(m_ImagerSaturationAttr, {"vntSaturation", "oStr", "Saturation"}, Pin::Saturation,
                           {.min = 0, .max = 4, .initial = 1}),
                floatInput(m_ImagerHotPixelRemovalAttr, {"vntHotPixelRemoval", "oHp", "Hot pixel removal"},
                           Pin::HotPixelRemoval, {.min = 0, .max = 1, .initial = 1}),
                boolInput(m_ImagerPremultAlphaAttr, {"vntPremultipliedAlpha", "oPmA", "Premultiplied alpha"},
                          Pin::PremultipliedAlpha, false),
                intInput(m_ImagerMinDisplaySamplesAttr, {"vntMinDisplaySamples", "oMDS", "Min. display samples"},
                         Pin::MinDisplaySamples, {.min = 1, .max = 32, .initial = 1}),
                boolInput(m_ImagerDitheringAttr, {"vntDithering", "oDth", "Dithering"}, Pin::Dithering, false),
                floatInput(m_ImagerWhiteSaturationAttr, {"vntWhiteSaturation", "oWs", "White saturation"},
                           Pin::WhiteSaturation, {.min = 0, .max = 1, .initial = 0}),
                rgbTextureInput(m_ImagerWhiteBalanceAttr, {"vntWhiteBalance", "oWB", "White point"}, Pin::WhiteBalance,
                                {1, 1, 1}),
                floatInput(m_ImagerHighlightCompressionAttr, {"vntHLcomp", "ohlc", "Highlight compression"},
                           Pin::HighlightCompression, {.min = 0, .max = 1, .initial = 0}),
                boolInput(m_ImagerNeutralResponseAttr, {"vntNeutralResp", "oNrsp", "Neutral response"},
                          Pin::NeutralResponse, false),
                intInput(m_ImagerMaxTonemapIntervalAttr, {"vntMaxTonemapInt", "oMtmi", "Max. tonemap interval"},
                         Pin::MaxTonemapInterval, {.min = 1, .max = 120, .initial = 20}),
                boolInput(m_ImagerDisablePartialAlphaAttr, {"vntDisPartAlpha", "oDpal", "Disable partial alpha"},
                          Pin::DisablePartialAlpha, false),
                enumInput(m_ImagerGammaOrderAttr, {"GammaApplyOrder", "gao", "Gamma apply order"}, Pin::GammaApplyOrder,
                          gammaOrders, 0)
                    .icon("Imager"),
                linkInput<DataLut>(m_ImagerCustomLutAttr, {"customLut", "lut", "Custom LUT"}, Pin::Lut).storable(),
                boolInput(m_DenoiserEnableAttr, {"enableDenoising", "dnen", "Enable denoising"}, Pin::Denoise, false),
                boolInput(m_DenoiserVolumesAttr, {"denoiseVolumes", "dnvol", "Denoise volumes"}, Pin::DenoiseVolumes,
                          false),
                boolInput(m_DenoiserOnceAttr, {"denoiseOnCompletion", "dnocm", "Denoise on completion"},
                          Pin::DenoiseOnCompletion, true),
                intInput(m_DenoiserSamplesAttr, {"minDenoiseSamples", "mndnsmp", "Min. denoiser samples"},
                         Pin::MinDenoiseSamples, {.min = 1, .max = 1000000, .softMax = 100000, .initial = 10}),
                intInput(m_DenoiserIntervalAttr, {"maxDenoiseInterval", "mxdnint", "Max. denoiser interval"},
                         Pin::MaxDenoiseInterval, {.min = 1, .max = 120, .initial = 20}),
                floatInput(m_DenoiserBlendAttr, {"denoiserBlend", "dnblend", "Denoiser blend"}, Pin::DenoiserBlend,
                           {.min = 0, .max = 1, .initial = 0}),
                enumInput(m_FilmUpSamplingMode, {"upsamplingMode", "usmode", "Upsampling mode"}, Pin::UpsamplingMode,
                          upsamplingModes, 1)
                    .icon("Imager"),
                boolInput(m_UpsamplingEnabled, {"upsamplingEnabled", "upsen", "AI up-sampling"}, Pin::AiUpsampling,
                          true),
                boolInput(m_UpsamplingOnCompletion, {"upsamplingOnCompletion", "upsoc", "Up-sampling on completion"},
                          Pin::UpsampleOnCompletion, true),
                intInput(m_UpsamplingSamples, {"minUpsamplerSamples", "mnussmp", "Min. up-sampler samples"},
                         Pin::MinUpsamplingSamples, {.min = 1, .max = 100000, .softMax = 10000, .initial = 10}),
                intInput(m_UpsamplingInterval, {"maxUpsamplerInterval", "mxusint", "Max. up-sampler interval"},
                         Pin::MaxUpsamplingInterval, {.min = 1, .max = 120, .initial = 10}),
            },
        .editor = {.rows = editorRows(), .storeButton = "vntExposure", .suppressed = {"outImager"}},
    };
}

// Arranges the same handles that describe() declares as inputs, each placed exactly once across
// the three groups. The output handle is left out here, and describe() lists it as suppressed.
// Designated initialisers are evaluated in order, so describe() has already built its inputs when
// it calls this function.
EditorRows NodeImager::editorRows()
{
    // The order here is the order of the rows and is independent of the order of the inputs: gamma
    // is the second input but the sixth row, next to the response settings it works with.
    const EditorRows image = {m_ImagerExposureAttr,
                              m_ImagerHighlightCompressionAttr,
                              m_ImagerGammaOrderAttr,
                              m_ImagerResponseAttr,
                              m_ImagerNeutralResponseAttr,
                              m_ImagerGammaAttr,
                              m_ImagerCustomLutAttr,
                              m_ImagerWhiteBalanceAttr,
                              m_ImagerVignettingAttr,
                              m_ImagerSaturationAttr,
                              m_ImagerHotPixelRemovalAttr,
                              m_ImagerPremultAlphaAttr,
                              m_ImagerDisablePartialAlphaAttr,
                              m_ImagerDitheringAttr,
                              m_ImagerWhiteSaturationAttr,
                              m_ImagerMinDisplaySamplesAttr,
                              m_ImagerMaxTonemapIntervalAttr};
    // The switch that enables denoising leads its group, followed by what to denoise and when, and
    // last the blend.
    const EditorRows denoiser = {m_DenoiserEnableAttr,  m_DenoiserVolumesAttr,  m_DenoiserOnceAttr,
                                 m_DenoiserSamplesAttr, m_DenoiserIntervalAttr, m_DenoiserBlendAttr};
    // The mode comes before the enabling switch, because it holds the factor and starts at "No
    // upsampling".
    const EditorRows upsampler = {m_FilmUpSamplingMode, m_UpsamplingEnabled, m_UpsamplingOnCompletion,
                                  m_UpsamplingSamples, m_UpsamplingInterval};
    // The image rows go in without a frame, ahead of the others, so they stay visible when the
    // editor opens, while the two frames start collapsed. The result copies the local lists, so
    // nothing refers to them after the return.
    return {image, frame("Spectral AI denoiser", Frame::Collapsed, denoiser),
            frame("AI up-sampler", Frame::Collapsed, upsampler)};
}

// Runs in two steps on the same data block, and the order matters: the values are read first and
// sent afterwards. The caller gets the status of the step that decided the outcome, either the
// failed read or the sending.
MStatus NodeImager::sendInputs(MDataBlock& data)
{
    // Kept in a variable because it is needed twice, as the condition and as the result to return
    // on failure.
    const MStatus status = readInputs(data);
    // An MStatus converts to true only on success. If the read failed, sendAll() is not called, so
    // this function sends no values from an incomplete read, and the original error code reaches
    // the caller unchanged.
    return status ? inputs(data).sendAll() : status;
}
