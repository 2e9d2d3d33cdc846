/*
 * Describes one Maya node as data instead of code: which engine item it stands for, its single
 * output, and for each input the Maya names, the engine pin and the allowed range.
 * PipelineNode::readInputs() walks the input list of such a description, so an effect is added or
 * removed here and nowhere in a compute routine.
 */
#include "settings/NodePostProcessor.h"

#include "core/PinData.h"

using namespace Vantor;

// Each input helper is handed its static MObject together with the pin, which ties the attribute
// handle to the engine parameter it feeds.
NodeDescription NodePostProcessor::describe()
{
    // Scene files and scripts refer to attributes by these names, so renaming one loses the values
    // saved under it. The editor entry repeats two long names from the lists above it,
    // "vntCamPPenabled" and "outPostProc", and has to follow any rename.
    return {
        .engineType = Vantor::Type::PostProcessor,
        .output = output<DataPostProcessor>(m_OutPostProcessor, {"outPostProc", "postproc", "Postprocessor output"}),
        .inputs =
            {
                boolInput(m_PostEnabledAttr, {"vntCamPPenabled", "oPpE", "Enabled"}, Pin::PostProcessingEnabled, false),
                floatInput(m_PostCutoffAttr, {"vntCutoff", "ocof", "Cutoff"}, Pin::Cutoff,
                           {.min = 0, .max = 1000, .initial = 0}),
                floatInput(m_PostBloomPowerAttr, {"vntCamPPbloomPower", "oPpBp", "Bloom power"}, Pin::BloomPower,
                           {.min = 0.001, .max = 100000, .initial = 1}),
                floatInput(m_PostGlarePowerAttr, {"vntCamPPglarePower", "oPpGp", "Glare power"}, Pin::GlarePower,
                           {.min = 0.001, .max = 100000, .softMax = 20, .initial = 0.1}),
                intInput(m_PostGlareRayCountAttr, {"vntCamPPglareRayCnt", "oPpGrc", "Glare ray count"},
                         Pin::GlareRayCount, {.min = 1, .max = 8, .initial = 3}),
                floatInput(m_PostGlareAngleAttr, {"vntCamPPglareAngle", "oPpGa", "Glare angle"}, Pin::GlareAngle,
                           {.min = -90, .max = 90, .initial = 15}),
                floatInput(m_PostGlareBlurAttr, {"vntCamPPglareBlur", "oPpGb", "Glare blur"}, Pin::GlareBlur,
                           {.min = 0.001, .max = 0.2, .initial = 0}),
                floatInput(m_PostSpectralIntencityAttr, {"vntCamPPspInt", "oPpSi", "Spectral intensity"},
                           Pin::SpectralIntensity, {.min = 0, .max = 1, .initial = 0}),
                floatInput(m_PostSpectralShiftAttr, {"vntCamPPspSh", "oPpSs", "Spectral shift"}, Pin::SpectralShift,
                           {.min = 0, .max = 6, .initial = 2}),
            },
        .editor = {.storeButton = "vntCamPPenabled", .suppressed = {"outPostProc"}},
    };
}
