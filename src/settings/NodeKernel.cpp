/*
 * Declares the kernel node's attributes and sends the engine those that the chosen kernel takes.
 * One table, kernelInputs(), ties each setting to its pin and to the kinds of kernel it applies
 * to; describe() turns it into attributes, and exportKernelSettings() filters it by the current
 * kind. prepareEngineNode() checks the kernel type and asks for an engine node of the matching
 * type, and the export relies on both. The light links stay outside the table, because each group
 * of ten switches reaches the engine as a single bit mask.
 */
#include "settings/NodeKernel.h"

#include "core/PinData.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <vantor/ApiNode.h>

using namespace Vantor;

namespace {

/// By the value of `KernelType`.
constexpr NodeType kEngineTypes[] = {Type::DirectLightKernel, Type::PathTraceKernel, Type::PmcKernel,
                                     Type::InfoChannelKernel};

/// Sets of kernel kinds, with a bit for each value of `KernelType`.
enum Kinds : unsigned {
    // Marks a row that goes to no kernel: an AND with any kind gives 0. The kernel type itself is
    // such a row, since it chooses the engine node instead of setting a pin.
    None = 0,
    // Each single kind is 1 shifted left by its `KernelType`, so PMC, with the value 2, is 4.
    // exportKernelSettings() computes the same shift, so the two have to agree.
    Direct = 1,
    Path = 2,
    Pmc = 4,
    Info = 8,
    // Besides marking rows of the table, this set decides which kernels get the light link masks.
    Lit = Direct | Path | Pmc,
    All = Lit | Info
};

// Pairs a label with the number that is sent to the engine. The numbers run from 0 to 24, each
// used once, but the list is not in their order, so a position in it can't stand in for a value.
EnumFields infoChannels()
{
    return {{"Geometric normal", 0},
            {"Smooth normal", 8},
            {"Shading normal", 1},
            {"Tangent (local) normal", 15},
            {"Z depth", 3},
            {"Position", 2},
            {"Texture coordinate", 5},
            {"Texture tangent", 6},
            {"Motion vector", 11},
            {"Material ID", 4},
            {"Object layer ID", 9},
            {"Object layer color", 24},
            {"Baking group ID", 17},
            {"Light pass ID", 14},
            {"Render layer ID", 12},
            {"Render layer mask", 13},
            {"Wireframe", 7},
            {"Ambient occlusion (AO)", 10},
            {"Opacity", 16},
            {"Roughness", 18},
            {"Index of refraction (IOR)", 19},
            {"Diffuse filter", 20},
            {"Reflection filter", 21},
            {"Refraction filter", 22},
            {"Transmission filter", 23}};
}

// Builds the switches of one light link array, in the order of the mask's bits. It runs once with
// an empty suffix and once for the inverted links, so that a given index means the same light in
// both arrays.
std::vector<Input> lightLinkInputs(NodeKernel::LightLinks& attributes, const AttributeNames& suffix)
{
    std::vector<Input> inputs;
    const auto add = [&](const MString& longName, const MString& shortName, const MString& niceName) {
        // With the pass "3" and the suffix of the inverted links, the names are
        // "vntLightLinkLight3Invert", "olll3i" and "Light pass 3 invert". The suffix keeps the two
        // arrays' names apart on the node.
        const AttributeNames names = {"vntLightLink" + longName + suffix.longName, "oll" + shortName + suffix.shortName,
                                      niceName + suffix.niceName};
        // The count before the push is the index of the attribute, so the order of the add() calls
        // fixes the bits. An eleventh call would index past the end of the array. No pin is given,
        // as a switch reaches the engine only as a bit of the mask.
        inputs.push_back(boolInput(attributes[inputs.size()], names, kNotSent, false));
    };
    add("Sun", "sn", "Sun light");
    add("Env", "env", "Environment");
    // These fill the slots 2 to 9, so light pass 1 is bit 2 and light pass 8 is bit 9.
    for (const MString pass : {"1", "2", "3", "4", "5", "6", "7", "8"})
        add("Light" + pass, "l" + pass, "Light pass " + pass);
    return inputs;
}

// Packs the switches into an integer, with the array index as the bit number. The sun and light
// pass 2 alone give bits 0 and 3, which is 1 + 8 = 9; all ten give 1023.
int lightLinkersToInt(const NodeKernel::LightLinks& attributes, MDataBlock& data)
{
    int mask = 0;
    for (std::size_t bit = 0; bit < attributes.size(); ++bit) {
        MStatus readable;
        const MDataHandle value = data.inputValue(attributes[bit], &readable);
        // A switch that can't be read counts as on, although the attribute's default is off.
        if (!readable || value.asBool())
            mask |= 1 << bit;
    }
    return mask;
}

// Writes a mask to a pin through a bit mask node connected to it. Returns false only when there is
// no such node and none could be created.
bool sendMask(ApiNode& kernel, PinId pin, int mask)
{
    ApiNode* value = kernel.connectedNode(pin, false);
    // An existing mask node is used again, so repeated exports don't create a new one each time.
    // An empty pin, or one with a node of another type, gets a new internal node.
    if (!value || value->type() != Type::BitMaskValue)
        value = kernel.createInternal(pin, Type::BitMaskValue, true, true);
    if (value)
        value->set(Attr::Value, mask, true);
    return value != nullptr;
}

} // namespace

// The table is built on the first call and shared from then on. Its inputs refer to the static
// attributes by address, so the same rows serve to describe the attributes and later to read their
// values. The order of the rows is the order in which describe() lists them.
const std::vector<NodeKernel::KernelInput>& NodeKernel::kernelInputs()
{
    // These values index `kEngineTypes` and are also the bit positions in `Kinds`. A new kernel
    // has to be added to all three in step.
    static const EnumFields kinds = {{"Direct Light", 0}, {"Path Trace", 1}, {"PMC", 2}, {"Info Channel", 3}};
    // The values are the group sizes and not positions in the list, so the default of 2 further
    // down means "2 x 2".
    static const EnumFields pixelGroups = {{"None", 1}, {"2 x 2", 2}, {"4 x 4", 4}};
    // The values have a gap between 0 and 3. The default given in the table is such a value, so 3
    // selects ambient occlusion.
    static const EnumFields giModes = {{"None", 0}, {"Ambient occlusion", 3}, {"Diffuse", 4}};
    static const EnumFields actions = {{"Enable", 0}, {"Disable", 1}};
    // A row with several kinds is one attribute shared by those kernels: the AO distance, marked
    // Direct | Info (1 + 8 = 9), is sent for the kinds 1 and 8 but not for 2 or 4, and editing it
    // changes both. Labels are not unique. "Diffuse depth" stands for one pin in the direct light
    // kernel and for another in the path tracing and PMC kernels, with different ranges and
    // defaults.
    static const std::vector<KernelInput> table = {
        {None, enumInput(m_KernelType, {"KernelType", "krntp", "Kernel type"}, kNotSent, kinds, 0).icon("ValInt")},
        {All, intInput(m_MaxSamples, {"MaxSamples", "msmp", "Max. samples"}, Pin::MaxSamples,
                       {.min = 1, .max = 1000000, .softMax = 100000, .initial = 5000})},
        {All, floatInput(m_FilterSize, {"FilterSize", "fltsz", "Filter size"}, Pin::FilterSize,
                         {.min = 1, .max = 8, .initial = 1.2})},
        {All, floatInput(m_RayEpsilon, {"RayEpsilon", "ryeps", "Rayepsilon"}, Pin::RayEpsilon,
                         {.min = 0.000001, .max = 1000, .softMax = 1, .initial = 0.0001})},
        {All, boolInput(m_AlphaChannel, {"AlphaChannel", "alpch", "Alpha channel"}, Pin::AlphaChannel, false)},
        {Lit, boolInput(m_AlphaShadow, {"AlphaShadow", "alpsh", "Alpha shadow"}, Pin::AlphaShadows, true)},
        {Lit, boolInput(m_IrradianceMode, {"IrradianceMode", "irrm", "Irradiance mode"}, Pin::IrradianceMode, false)},
        {Lit, boolInput(m_KeepEnvironment, {"KeepEnv", "kpenv", "Keep environment"}, Pin::KeepEnvironment, false)},
        {Lit, boolInput(m_OldVolumeBahavior, {"OldVolumeBehavior", "ovolb", "Old vol. behavior"},
                        Pin::OldVolumeBehavior, false)
                  .keyable(false)},
        {All, intInput(m_MaxSubdLevel, {"MaxSubdLevel", "maxslvl", "Max. subd. level"}, Pin::MaxSubdivisionLevel,
                       {.min = 0, .max = 10, .initial = 10})},
        {Direct | Path, boolInput(m_AdaptiveSampling, {"AdaptiveSampling", "as", "Enable adaptive sampling"},
                                  Pin::AdaptiveSampling, false)},
        {Direct | Path, floatInput(m_AdaptiveSamplingThreshold, {"ASThreshold", "astr", "Noise threshold"},
                                   Pin::NoiseThreshold, {.min = 0, .max = 1, .softMax = 0.1, .initial = 0.03})},
        {Direct | Path, intInput(m_AdaptiveSamplingMinSamples, {"ASMinSamples", "asms", "Min. adaptive samples"},
                                 Pin::MinAdaptiveSamples, {.min = 2, .max = 1000000, .softMax = 1024, .initial = 256})},
        {Direct | Path, enumInput(m_AdaptiveSamplingPixelGroup, {"ASPixGroup", "aspg", "Pixel grouping"},
                                  Pin::PixelGrouping, pixelGroups, 2)
                            .icon("ValInt")},
        {Direct | Path, floatInput(m_AdaptiveSamplingExposure, {"ASExposure", "asex", "Expected exposure"},
                                   Pin::ExpectedExposure, {.min = 0, .max = 4096, .initial = 0})},
        {Direct, intInput(m_SpecularDepth, {"SpecDepth", "spcdpth", "Specular depth"}, Pin::SpecularDepth,
                          {.min = 1, .max = 1024, .initial = 5})},
        {Direct, intInput(m_GlossyDepth, {"GlossyDepth", "glsdpth", "Glossy depth"}, Pin::GlossyDepth,
                          {.min = 1, .max = 1024, .initial = 2})},
        {Direct, intInput(m_DiffuseDepth, {"DiffuseDepth", "dfsdpth", "Diffuse depth"}, Pin::DiffuseDepth,
                          {.min = 1, .max = 8, .initial = 2})},
        {Path | Pmc, intInput(m_MaxDiffuseDepth, {"MaxDiffuseDepth", "mxddpth", "Diffuse depth"}, Pin::MaxDiffuseDepth,
                              {.min = 1, .max = 2048, .softMax = 32, .initial = 16})},
        {Path | Pmc, intInput(m_MaxGlossyDepth, {"MaxGlossyDepth", "mxgdpth", "Specular depth"}, Pin::MaxGlossyDepth,
                              {.min = 1, .max = 2048, .softMax = 32, .initial = 16})},
        {Path | Pmc, intInput(m_MaxScatterDepth, {"MaxScatterDepth", "mscatdpth", "Scatter depth"},
                              Pin::MaxScatterDepth, {.min = 1, .max = 256, .initial = 8})},
        {Direct | Info, floatInput(m_AOdist, {"AOdist", "aodst", "AO distance"}, Pin::AoDistance,
                                   {.min = 0, .max = kFloatMax, .softMin = 0.01, .softMax = 1024, .initial = 3})},
        {Direct, enumInput(m_GImode, {"GImode", "gimde", "GI mode"}, Pin::GiMode, giModes, 3).icon("ValInt")},
        {Pmc, floatInput(m_ExplorationStrength, {"ExplorationStrength", "explstr", "Exploration strength"},
                         Pin::ExplorationStrength, {.min = 0, .max = 1, .initial = 0.7})},
        {Pmc, floatInput(m_DirectLightImportance, {"DirectLightImportance", "dlimpt", "Direct light importance"},
                         Pin::DirectLightImportance, {.min = 0.01, .max = 1, .initial = 0.1})},
        {Pmc, intInput(m_MaxRejects, {"MaxRejects", "mxrjcts", "Max. rejects"}, Pin::MaxRejects,
                       {.min = 100, .max = 10000, .initial = 500})},
        {Path | Pmc, floatInput(m_CausticBlur, {"CausticBlur", "causbl", "Caustic blur"}, Pin::CausticBlur,
                                {.min = 0, .max = 1, .initial = 0.01})},
        {Path | Pmc, floatInput(m_GIclamp, {"GIclamp", "giclamp", "GI clamp"}, Pin::GiClamp,
                                {.min = 0.001, .max = 1000000, .initial = 1000000})},
        {Pmc, intInput(m_Parallelism, {"Parallelism", "prlsm", "Parallelism"}, Pin::Parallelism,
                       {.min = 1, .max = 4, .initial = 4})},
        {Lit, floatInput(m_PathTermPower, {"PTrmPwr", "ptpwr", "Path term. power"}, Pin::PathTerminationPower,
                         {.min = 0, .max = 1, .initial = 0.3})},
        {Direct | Path, floatInput(m_CoherentRatio, {"CohRatio", "chrr", "Coherent ratio"}, Pin::CoherentRatio,
                                   {.min = 0, .max = 1, .initial = 0})},
        {Direct | Path, boolInput(m_StaticNoise, {"StatNoise", "stns", "Static noise"}, Pin::StaticNoise, false)},
        {Direct | Path | Info, intInput(m_ParallelSamples, {"ParallSamples", "psmp", "Parallel samples"},
                                        Pin::ParallelSamples, {.min = 1, .max = 16, .initial = 8})},
        {Direct | Path | Info, intInput(m_MaxTileSamples, {"MaxTSamples", "mxtsmp", "Max. tile samples"},
                                        Pin::MaxTileSamples, {.min = 1, .max = 32, .initial = 16})},
        {Direct | Path | Info,
         boolInput(m_MinimizeNetTraffic, {"MinNetTr", "mnntr", "Minimize net traffic"}, Pin::MinimizeNetTraffic, true)},
        {Direct | Path, boolInput(m_DeepImageEn, {"DImgEn", "dien", "Deep image"}, Pin::DeepImage, false)},
        {Direct | Path, intInput(m_MaxDepthSamples, {"MaxDSamples", "mxdsmp", "Max. depth samples"},
                                 Pin::MaxDepthSamples, {.min = 1, .max = 32, .initial = 8})},
        {Direct | Path, floatInput(m_DepthTolerance, {"DepthTol", "dtol", "Depth tolerance"}, Pin::DepthTolerance,
                                   {.min = 0.001, .max = 1, .initial = 0.05})},
        {Pmc, intInput(m_WorkChunkSize, {"WChSize", "wchs", "Work chunk size"}, Pin::WorkChunkSize,
                       {.min = 1, .max = 32, .initial = 8})},
        {Info, enumInput(m_InfoChannelType, {"InfoChanType", "inchtp", "Info channel type"}, Pin::InfoChannel,
                         infoChannels(), 7)
                   .icon("ValInt")},
        {Info, boolInput(m_AoAlphaShadows, {"AoAShadows", "aoash", "AO alpha shadows"}, Pin::AoAlphaShadows, false)},
        {Info, floatInput(m_Opacity, {"Opacity", "opc", "Opacity threshold"}, Pin::Opacity,
                          {.min = 0, .max = 1, .initial = 1})},
        {Info, intInput(m_UVset, {"UvSet", "uvs", "UV set"}, Pin::UvSet, {.min = 1, .max = 3, .initial = 1})},
        {Direct, textureInput(m_Texture, {"Texture", "tx", "AO ambient texture"}, Pin::AoAmbientTexture)},
        {Info, floatInput(m_ZDepthMax, {"ZDepthMax", "zdm", "Z-Depth max."}, Pin::ZDepthMax,
                          {.min = 0.001, .max = 100000, .initial = 5})},
        {Info,
         floatInput(m_UVMax, {"UVMax", "uvm", "UV max."}, Pin::UvMax, {.min = 0.00001, .max = 1000, .initial = 1})},
        {Info, floatInput(m_MaxSpeed, {"MaxSpeed", "msp", "Max. speed"}, Pin::MaxSpeed,
                          {.min = 0.00001, .max = 10000, .initial = 1})},
        {Info, enumInput(m_SamplingMode, {"DistribTracing", "distrc", "Sampling mode"}, Pin::SamplingMode,
                         samplingModeFields(), 0)
                   .icon("ValInt")},
        {Info, boolInput(m_BumpNormMap, {"BumpNormMap", "bnmap", "Bump and normal mapping"}, Pin::Bump, false)},
        {Info, boolInput(m_HighlightBackFaces, {"HLbackFaces", "hlbkfs", "Wireframe backface highlighting"},
                         Pin::HighlightBackfaces, false)},
        {Lit, colorInput(m_ToonShadowAmbient, {"ToonShadowAmbient", "tsham", "Toon shadow ambient"},
                         Pin::ToonShadowAmbient, {0.5, 0.5, 0.5})},
        {Lit, boolInput(m_AiLightEnable, {"AiLightEn", "ailen", "AI light"}, Pin::AiLight, false)},
        {Lit, boolInput(m_AiLightUpdate, {"AiLightUpd", "ailupd", "AI light update"}, Pin::AiLightUpdate, true)},
        {Lit,
         enumInput(m_LightIdsAction, {"LightIdsAction", "lidact", "Light IDs action"}, Pin::LightIdsAction, actions, 1)
             .icon("ValInt")},
    };
    return table;
}

// Gives no engine type, because that depends on the kernel type and is settled in
// prepareEngineNode() at each computation.
NodeDescription NodeKernel::describe()
{
    NodeDescription description{
        .output = output<DataKernel>(m_OutKernel, {"outKernel", "krn", "Kernel output"}),
        .editor = {.rows = editorRows(),
                   .storeButton = "MinNetTr",
                   .suppressed = {"outKernel"},
                   .suppressesWritable = true},
    };
    // The kinds are dropped here: the node has the attributes of all four kernels, whichever is
    // chosen, so switching the kernel type leaves the settings of the others in place.
    for (const KernelInput& row : kernelInputs())
        description.inputs.push_back(row.input);
    description.append(lightLinkInputs(m_aLightLinks, {}));
    description.append(lightLinkInputs(m_aLightLinkInverts, {"Invert", "i", " invert"}));
    return description;
}

// Lays out the editor with a frame for each kernel. Groups that several kernels share are built
// once and placed in each of their frames, so one attribute can show up more than once, and it is
// the same value everywhere.
EditorRows NodeKernel::editorRows()
{
    EditorRows linker = {m_AiLightEnable, m_AiLightUpdate, m_LightIdsAction};
    // Goes through the arrays by address, since an initializer list of the arrays themselves would
    // hold copies of them. The ten plain links come first, then the ten inverted ones.
    for (const LightLinks* links : {&m_aLightLinks, &m_aLightLinkInverts}) {
        for (const MObject& link : *links)
            linker = {linker, link};
    }
    const EditorRows lighting = {colorRow("ToonShadowAmbient"), m_IrradianceMode, m_OldVolumeBahavior,
                                 frame("Light linker", Frame::Collapsed, linker)};
    // Shared by the direct light and path tracing frames only. Of these settings the PMC kernel
    // takes just the path termination power, so its frame lists that one by itself.
    const EditorRows sampling = {m_PathTermPower,   m_CoherentRatio,   m_StaticNoise,
                                 m_ParallelSamples, m_MaxTileSamples,  m_MinimizeNetTraffic,
                                 m_DeepImageEn,     m_MaxDepthSamples, m_DepthTolerance};
    // The rows outside the frames go to all four kernels, apart from the kernel type, which goes
    // to none, and the alpha shadow, which the info channel kernel is not sent.
    return {
        {m_KernelType, m_MaxSamples, separatorRow()},
        {m_FilterSize, m_RayEpsilon, m_AlphaChannel, m_AlphaShadow, m_MaxSubdLevel},
        frame("Direct Light", Frame::Collapsed,
              {m_SpecularDepth, m_GlossyDepth, m_AOdist, m_GImode, m_DiffuseDepth, sampling, m_KeepEnvironment,
               m_Texture, lighting}),
        frame("Pathtracing", Frame::Collapsed,
              {m_MaxDiffuseDepth, m_MaxGlossyDepth, m_MaxScatterDepth, m_CausticBlur, m_GIclamp, sampling,
               m_KeepEnvironment, lighting}),
        frame("PMC", Frame::Collapsed,
              {m_MaxDiffuseDepth, m_MaxGlossyDepth, m_MaxScatterDepth, m_ExplorationStrength, m_DirectLightImportance,
               m_MaxRejects, m_CausticBlur, m_GIclamp, m_Parallelism, m_PathTermPower, m_KeepEnvironment,
               m_WorkChunkSize, lighting}),
        frame("Info Channel", Frame::Collapsed,
              {m_InfoChannelType, m_AOdist, m_AoAlphaShadows, m_Opacity, m_ZDepthMax, m_UVMax, m_UVset, m_MaxSpeed,
               m_SamplingMode, m_BumpNormMap, m_HighlightBackFaces, m_ParallelSamples, m_MaxTileSamples,
               m_MinimizeNetTraffic}),
        frame("Adaptive sampling", Frame::Expanded,
              {m_AdaptiveSampling, m_AdaptiveSamplingThreshold, m_AdaptiveSamplingMinSamples,
               m_AdaptiveSamplingPixelGroup, m_AdaptiveSamplingExposure}),
    };
}

// Fails when the inputs can't be read, when the kernel type is out of range, or when the engine
// node can't be had. The kernel type is looked up only after readInputs() has succeeded.
MStatus NodeKernel::prepareEngineNode(MDataBlock& data)
{
    if (!readInputs(data))
        return MS::kFailure;
    const int kind = data.inputValue(m_KernelType).asShort();
    // Guards the array access below: -1 or 4 ends in failure before `kEngineTypes` is touched.
    // std::ssize is signed, so a negative value is compared as what it is.
    const bool isKnown = kind >= 0 && kind < std::ssize(kEngineTypes);
    return isKnown && requireEngineNode(kEngineTypes[kind]) ? MS::kSuccess : MS::kFailure;
}

// Sends in three steps: the rows for the current kernel, the light masks, then the override of the
// sample count. The engine node must already exist and fit the kernel type, as prepareEngineNode()
// sees to.
MStatus NodeKernel::exportKernelSettings(MDataBlock& data)
{
    // Turns the kernel type into its bit: 0 gives 1 for direct light, 3 gives 8 for info channels.
    // There is no range check here, and a negative value would make the shift undefined, so
    // prepareEngineNode() has to have passed.
    const unsigned kind = 1u << data.inputValue(m_KernelType).asShort();
    std::vector<Route> routes;
    for (const auto& [kinds, input] : kernelInputs()) {
        // For PMC, whose bit is 4, a row marked Path | Pmc (6) is kept and one marked Direct |
        // Path (3) is dropped. The kernel type's own row has no bits, so it never becomes a route.
        if (kinds & kind)
            routes.push_back({*input.attribute, input.destination});
    }
    if (!inputs(data).send(routes))
        return MS::kFailure;

    // For the info channel kernel 8 & 7 is 0, so neither mask is sent. For the others the inverted
    // mask follows only if the first one went through, and a failure of either fails the export.
    if ((kind & Lit) && !(sendMask(*m_pVntNode, Pin::LightIdsMask, lightLinkersToInt(m_aLightLinks, data)) &&
                          sendMask(*m_pVntNode, Pin::LightIdsInvertMask, lightLinkersToInt(m_aLightLinkInverts, data))))
        return MS::kFailure;

    // Has to come after the routes, which have just sent the attribute's own sample count to the
    // same pin; sent earlier, it would be overwritten.
    const int maxSamples = NodeVantorSettings::m_Settings.maxSamplesOverride;
    // An override of 0 or less means that there is none. It goes to the engine alone, and the
    // attribute keeps its value.
    if (m_bMayaBatchMode && maxSamples > 0)
        m_pVntNode->setPinValue(Pin::MaxSamples, maxSamples, true);
    return MS::kSuccess;
}
