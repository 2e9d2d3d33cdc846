/*
 * Declares the render passes node and sends its switches and options to the engine. A slot, the
 * index of a pass in `kRenderPasses`, also indexes the arrays of switches and channel names and is
 * the value of the preview attribute. describe() goes through groups of slots to build the
 * attributes and the editor's frames together. exportPassesSettings() then walks the resulting
 * description, sends whatever has a pin, and shows the preview pass.
 */
#include "settings/NodePasses.h"

#include "core/PinData.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <vantor/ApiInfo.h>
#include <vantor/ApiNode.h>
#include <vantor/ApiRenderEngine.h>

#include <algorithm>
#include <numeric>

using namespace Vantor;

namespace {

using Passes = NodePasses;

// A titled set of slots, which becomes one frame for its values and another for its channel names.
// It must not be empty, as previewPassInput() sorts by the first slot.
struct PassGroup {
    const char* title;
    std::vector<int> slots;
};

// Includes both ends, so the slots 4 to 7 give four entries. The last pass must not come before
// the first, or the size would be negative and turn into a huge count.
std::vector<int> slotsFrom(RenderPassId first, RenderPassId last)
{
    std::vector<int> slots(passToIndex(last) - passToIndex(first) + 1);
    std::iota(slots.begin(), slots.end(), passToIndex(first));
    return slots;
}

// Listed one by one, so the order here is the order of the attributes. The geometric normals have
// to stay first, because optionsBefore() hangs the options of the whole group on them.
std::vector<int> infoSlots()
{
    using namespace Pass;
    std::vector<int> slots;
    for (const RenderPassId pass :
         {GeometricNormals, VertexNormals, ShadingNormals, TangentNormals, ZDepth, Position, UvCoordinates,
          TextureTangent, MotionVector, MaterialId, ObjectId, ObjectLayerColor, BakingGroupId, LightPassId,
          RenderLayerId, RenderLayerMask, Wireframe, AmbientOcclusion})
        slots.push_back(passToIndex(pass));
    return slots;
}

/// In the order of the attributes and of the editor's frames.
std::vector<PassGroup> passGroups()
{
    return {
        {"Beauty passes", slotsFrom(Pass::Beauty, Pass::Noise)},
        {"Denoiser passes", slotsFrom(Pass::DenoiserOutput, Pass::DenoisedVolumeEmission)},
        {"Post processing passes", slotsFrom(Pass::PostProcessing, Pass::PostProcessing)},
        {"Render layer passes", slotsFrom(Pass::LayerShadows, Pass::LayerReflections)},
        {"Lighting passes", slotsFrom(Pass::AmbientLight, Pass::Light8Indirect)},
        {"Cryptomatte passes", slotsFrom(Pass::CryptomatteInstanceId, Pass::CryptomatteObjectPinName)},
        {"Info passes", infoSlots()},
        {"Material passes", slotsFrom(Pass::Opacity, Pass::TransmissionFilterInfo)},
    };
}

// Offers the passes of all groups in one list. The groups are taken by value, so sorting them here
// leaves the caller's order, which the attributes and frames follow, as it was.
Input previewPassInput(std::vector<PassGroup> groups)
{
    // Orders whole groups by their first slot; within a group the order stays as given.
    std::ranges::sort(groups, {}, [](const PassGroup& group) { return group.slots.front(); });
    EnumFields fields;
    for (const PassGroup& group : groups) {
        // The field's value is the slot, which exportPassesSettings() turns back into a pass with
        // indexToPass().
        for (const int slot : group.slots)
            fields.push_back({kRenderPasses[slot].label, slot});
    }
    return enumInput(Passes::m_PassCurPass, {"PCurRenderPass", "pcrp", "Preview pass"}, kNotSent, fields, 0)
        .icon("ValInt");
}

/// The options that open a group, which are known by its first pass.
std::vector<Input> optionsBefore(RenderPassId pass)
{
    switch (pass) {
    case Pass::CryptomatteInstanceId:
        return {
            intInput(Passes::m_CryptoMattePassNumChannels, {"PCrMatteNumChannels", "crmcnum", "CM bins"},
                     Pin::CryptomatteBins, {.min = 2, .max = 10, .initial = 6}),
            intInput(Passes::m_CryptoMattePassSeedFactor, {"PCrMatteSeedFactor", "crmsdfct", "CM seed factor"},
                     Pin::CryptomatteSeedFactor, {.min = 4, .max = 25, .initial = 10}),
        };
    case Pass::GeometricNormals:
        return {
            intInput(Passes::m_InfoPassMaxSamples, {"PInfSmpMax", "smpmx", "Info max samples"}, Pin::InfoMaxSamples,
                     {.min = 1, .max = 1024, .initial = 128}),
            enumInput(Passes::m_InfoPassSamplingMode, {"PDisTrac", "pdtr", "Sampling mode"}, Pin::SamplingMode,
                      PipelineNode::samplingModeFields(), 0)
                .icon("ValInt"),
            boolInput(Passes::m_InfoPassBump, {"PassBump", "pbmp", "Bump and normal mapping"}, Pin::Bump, true),
            floatInput(Passes::m_InfoPassOpacity, {"PassOpacity", "popc", "Opacity threshold"}, Pin::Opacity,
                       {.min = 0, .max = 1, .initial = 1}),
        };
    default: return {};
    }
}

// Options that belong to a single pass and follow its switch and channel name, such as the largest
// depth after the Z-depth pass.
std::vector<Input> optionsAfter(RenderPassId pass)
{
    switch (pass) {
    case Pass::Beauty: return {boolInput(Passes::m_PassRaw, {"PassRaw", "praw", "Raw"}, Pin::RawPasses, false)};
    case Pass::PostProcessing:
        return {boolInput(Passes::m_PassIncludeEnvironment, {"PInclEnv", "pinenv", "Include environment"},
                          Pin::IncludeEnvironment, false)};
    case Pass::ZDepth:
        return {floatInput(Passes::m_InfoPassZdepthMax, {"ZDmax", "zmax", "Z-depth max"}, Pin::ZDepthMax,
                           {.min = 0.001, .max = 100000, .initial = 5})};
    case Pass::UvCoordinates:
        return {
            floatInput(Passes::m_InfoPassUvMax, {"PUVmax", "puvmx", "UV max"}, Pin::UvMax,
                       {.min = 0.00001, .max = 1000, .initial = 1}),
            intInput(Passes::m_InfoPassUvSet, {"UvSet", "uvs", "UV set"}, Pin::UvSet,
                     {.min = 1, .max = 3, .initial = 1}),
        };
    case Pass::MotionVector:
        return {floatInput(Passes::m_InfoPassMaxSpeed, {"PMaxSpeed", "pmxspd", "Max speed"}, Pin::MaxSpeed,
                           {.min = 0.00001, .max = 10000, .initial = 1})};
    case Pass::AmbientOcclusion:
        return {
            floatInput(Passes::m_InfoPassAoDistance, {"PAOdist", "paod", "AO distance"}, Pin::AoDistance,
                       {.min = 0.01, .max = 1024, .initial = 3}),
            boolInput(Passes::m_InfoPassAoAlphaShadows, {"PAlpShadows", "paoas", "AO alpha shadows"},
                      Pin::AoAlphaShadows, false),
        };
    default: return {};
    }
}

// For each pass adds, in this order, the options that open its group, its switch, its channel name
// and its own options. describe() relies on the kind of each input to sort them into frames.
std::vector<Input> inputsOf(const PassGroup& group)
{
    std::vector<Input> inputs;
    for (const int slot : group.slots) {
        const RenderPass& pass = kRenderPasses[slot];
        const auto names = [&](const RenderPass::Attribute& attribute) -> AttributeNames {
            // A pass attribute without a nice name of its own is labelled like its pass.
            return {attribute.longName, attribute.shortName, attribute.niceName ? attribute.niceName : pass.label};
        };
        std::ranges::move(optionsBefore(pass.id), std::back_inserter(inputs));
        // A pass that has no pin can't be switched, so it gets no switch attribute, but it still
        // gets a channel name.
        if (const std::optional<PinId> pin = ApiInfo::renderPassInfo(pass.id)->pin)
            inputs.push_back(boolInput(Passes::m_aSwitches[slot], names(pass.enable), *pin, false));
        inputs.push_back(stringInput(Passes::m_aChannelNames[slot], names(pass.channelName)).inert());
        std::ranges::move(optionsAfter(pass.id), std::back_inserter(inputs));
    }
    // Clears both flags for everything in the groups. The preview attribute is made elsewhere and
    // is not affected.
    for (Input& input : inputs)
        input.flags.keyable = input.isSampled = false;
    return inputs;
}

/// A value that can't be read is sent as this. Mostly it is the default, but not for the seed factor and the bump.
float fallbackFor(PinId pin)
{
    switch (pin) {
    case Pin::CryptomatteBins:
    case Pin::CryptomatteSeedFactor: return 6;
    case Pin::InfoMaxSamples: return 128;
    case Pin::ZDepthMax: return 5;
    case Pin::AoDistance: return 3;
    case Pin::Opacity:
    case Pin::UvMax:
    case Pin::UvSet:
    case Pin::MaxSpeed: return 1;
    // Of the values that the export looks up here, only the sampling mode gets this far. Switches
    // are not looked up at all: one that can't be read counts as off.
    default: return 0;
    }
}

} // namespace

NodeDescription NodePasses::describe()
{
    const std::vector<PassGroup> groups = passGroups();
    NodeDescription description{
        .engineType = Vantor::Type::RenderPasses,
        .output = output<DataPasses>(m_OutPasses, {"outPasses", "passes", "Passes output"}),
        .inputs = {previewPassInput(groups)},
        .editor = {.rows = m_PassCurPass, .storeButton = "MinNetTr", .suppressed = {"pchname_beauty", "outPasses"}},
    };

    EditorRows& rows = description.editor.rows;
    EditorRows channelFrames;
    // One walk fills the attributes and the editor, so both keep the same order. Each group adds a
    // frame of values at once, while its frame of names is collected for the end.
    for (const PassGroup& group : groups) {
        const std::vector<Input> inputs = inputsOf(group);
        description.append(inputs);

        EditorRows values;
        EditorRows channelNames;
        for (const Input& input : inputs) {
            // Strings are the channel names and everything else is a value. The name of the beauty
            // pass, recognised by its address as the first in the array, is left out of the
            // editor.
            if (input.kind != Input::Kind::String)
                values = {values, *input.attribute};
            else if (input.attribute != &m_aChannelNames.front())
                channelNames = {channelNames, *input.attribute};
        }
        rows = {rows, frame(group.title, Frame::Collapsed, values)};
        channelFrames = {channelFrames, frame(group.title, Frame::Collapsed, channelNames)};
    }
    // The frames of names come after all the value frames, nested in a single frame.
    rows = {rows, frame("Passes EXR channel names", Frame::Collapsed, channelFrames)};
    return description;
}

void NodePasses::postConstructor()
{
    PipelineNode::postConstructor();
    // The beauty pass stays nameless: its channels are an image's plain R, G, B and A.
    for (int slot = 1; slot < kPassCount; ++slot) {
        MPlug name(thisMObject(), m_aChannelNames[slot]);
        // Only an empty name is filled with the engine's own name for the pass, so one that is
        // already set is kept.
        if (name.asString().length() == 0)
            name.setString(ApiInfo::renderPassInfo(indexToPass(slot))->name);
    }
}

// Expects the engine node to exist. Values that can't be read are replaced and don't fail the
// export, so it always reports success.
MStatus NodePasses::exportPassesSettings(MDataBlock& data)
{
    MStatus readable;
    const MDataHandle previewSlot = data.inputValue(m_PassCurPass, &readable);
    // Falls back to the beauty pass when the preview attribute can't be read.
    m_PreviewPass = readable ? indexToPass(previewSlot.asShort()) : Pass::Beauty;
    const std::optional<PinId> previewSwitch = ApiInfo::renderPassInfo(m_PreviewPass)->pin;

    // Walks the same description that declared the attributes, so a new input with a pin is sent
    // without a change here, as long as fallbackFor() has a fitting value for it.
    for (const Input& input : description().inputs) {
        if (!input.destination)
            continue;
        const PinId pin = *input.destination.pin;
        const MDataHandle value = data.inputValue(*input.attribute, &readable);
        // Keeps the type of its argument, so a switch goes out as bool and a float as float. This
        // is why the fallback, which is a float, is cast to int for integer inputs.
        const auto send = [&](auto sent) { m_pVntNode->setPinValue(pin, sent, true); };
        // The switch of the preview pass is sent as on even if its attribute is off, so that there
        // is something to show. If that pass has no pin, the optional is empty and equals no pin,
        // so nothing is forced.
        if (input.kind == Input::Kind::Bool)
            send((readable && value.asBool()) || pin == previewSwitch);
        else if (input.kind == Input::Kind::Float)
            send(readable ? value.asFloat() : fallbackFor(pin));
        else if (!readable)
            send(static_cast<int>(fallbackFor(pin)));
        else
            send(input.kind == Input::Kind::Enum ? value.asShort() : value.asInt());
    }
    m_pVntNode->evaluate();

    // A node that the render target does not use computes too, and its pass may not be rendered at all.
    const NodeVantorSettings* settings = NodeVantorSettings::mainInstance();
    const ApiNode* target = settings ? settings->m_pVntNode : nullptr;
    // Without settings or a render target there is nothing to compare with, and the pass is shown.
    // Otherwise this node's engine node has to be the one connected to the target.
    if (!target || target->inputNode(Pin::RenderPasses) == m_pVntNode)
        show(m_PreviewPass);
    return MS::kSuccess;
}

// Hands over a list of one pass, or an empty one in batch mode, where the count is 0.
void NodePasses::show(RenderPassId pass)
{
    // A batch render shows no image while it runs.
    ApiRenderEngine::setAsyncTonemapRenderPasses({&pass, m_bMayaBatchMode ? 0u : 1u});
}
