/*
 * Samples Maya attributes over a frame window and sends the values to engine nodes as animation.
 * The public functions differ only in how they address the target. All go through sampleAndSend,
 * which chooses a reading for each input, gives it a Track, fills the tracks in one walk over the
 * sample times and then sends them in turn. The type of the id decides where a track goes: a pin
 * gets a value node, an attribute is set on the target itself.
 */
#include "nodes/base/Sampling.h"

#include "core/Numbers.h"
#include "core/Utils.h"
#include "nodes/base/NodeVantor.h"
#include "settings/NodeVantorSettings.h"

#include <maya/MAnimControl.h>
#include <maya/MDGContext.h>
#include <maya/MDataHandle.h>
#include <maya/MFloatVector.h>
#include <maya/MPlug.h>
#include <maya/MTime.h>
#include <vantor/ApiNode.h>

#include <cmath>
#include <memory>

using namespace Vantor;

// The frames and the sample count are copied, but the time sampling is a pointer into the settings
// block, so a later change there shows through an existing window.
FrameWindow FrameWindow::current()
{
    const auto& settings = NodeVantorSettings::m_Settings;
    return {settings.spanStartFrame, settings.spanEndFrame, settings.defaultSamplesPerFrame, &settings.timeSampling};
}

std::vector<double> FrameWindow::sampleTimes() const
{
    std::vector<double> times;
    // Written as a negation so that a NaN frame also gives an empty window. The second test keeps
    // the step below from dividing by zero.
    if (!(endFrame >= startFrame) || samplesPerFrame < 1)
        return times;

    // Repeated addition, so that these are bit for bit the instants that every other sampler arrives at.
    const auto frameCount = static_cast<std::size_t>(std::floor(endFrame - startFrame)) + 1;
    // Frames 1 to 2 with two samples each give a step of 0.5 and the times 1, 1.5, 2 and 2.5. An
    // end frame of 2.5 gives the same four, because the frame count is rounded down.
    const double step = 1.0 / samplesPerFrame;
    double frame = startFrame;
    for (std::size_t f = 0; f < frameCount; ++f, frame += 1.0) {
        // Starts afresh from the whole frame, so rounding errors of the step don't add up from
        // frame to frame.
        double time = frame;
        for (int s = 0; s < samplesPerFrame; ++s, time += step)
            times.push_back(time);
    }
    return times;
}

void FrameWindow::forEachSample(const std::function<void(MDGContext&)>& read) const
{
    MPlug warp;
    const bool warped = Utils::timeWarpEnabled(warp);
    const MTime::Unit unit = MTime::uiUnit();
    // Only a window of a single frame in an interactive session qualifies.
    const bool mayUseNormalContext = endFrame - startFrame < 1.0 && !NodeVantorBase::m_bMayaBatchMode;

    for (const double frame : sampleTimes()) {
        MTime time(frame, unit);
        if (warped) {
            MStatus status;
            MDGContext sceneTime(time);
            // The warp is itself a plug, read at the unwarped time. If that fails, the sample
            // keeps its unwarped time.
            const MTime warpedTime = warp.asMTime(sceneTime, &status);
            if (status)
                time = MTime(warpedTime.as(unit), unit);
        }
        // The normal context shows a value that the user has set on a keyed attribute but not keyed yet.
        const bool isNow = mayUseNormalContext && time == MAnimControl::currentTime();
        // The comparison uses the time after warping, which is also the time the plugs are read
        // at.
        MDGContext context = isNow ? MDGContext::fsNormal : MDGContext(time);
        read(context);
    }
}

namespace {

/// What the engine wants for each sample.
enum class Element { Unsupported, Bool, Int, Float, NormalisedFloat };

// A colour suits an integer target because readInts scales it. Directions and plain floats don't,
// and their inputs are skipped.
Element intElement(MFnNumericData::Type code)
{
    const bool suits = code == kColorCode || code == MFnNumericData::kInt || code == MFnNumericData::k2Int ||
                       code == MFnNumericData::k3Int;
    return suits ? Element::Int : Element::Unsupported;
}

Element floatElement(MFnNumericData::Type code)
{
    const bool suits = code == kColorCode || code == kDirectionCode || code == MFnNumericData::kFloat ||
                       code == MFnNumericData::k2Float || code == MFnNumericData::k3Float;
    return suits ? Element::Float : Element::Unsupported;
}

// Components that the code does not cover are zero.
Vec3<int> readInts(MDataHandle& handle, MFnNumericData::Type code)
{
    if (code == MFnNumericData::kInt)
        return {handle.asInt(), 0, 0};
    if (code == MFnNumericData::k2Int)
        return {handle.asInt2()[0], handle.asInt2()[1], 0};
    if (code == MFnNumericData::k3Int)
        return {handle.asInt3()[0], handle.asInt3()[1], handle.asInt3()[2]};
    // Only the colour code gets this far. A component of 1.0 is scaled to 255 before the
    // conversion.
    const MFloatVector color = handle.asFloatVector();
    return {saturatingInt(color.x * 255.0f), saturatingInt(color.y * 255.0f), saturatingInt(color.z * 255.0f)};
}

Vec3<float> readFloats(MDataHandle& handle, MFnNumericData::Type code)
{
    if (code == MFnNumericData::kFloat)
        return {handle.asFloat(), 0, 0};
    if (code == MFnNumericData::k2Float)
        return {handle.asFloat2()[0], handle.asFloat2()[1], 0};
    // The code says three floats, but the handle tells what the attribute really holds. Three ints
    // are read as ints and converted one by one.
    if (code == MFnNumericData::k3Float && handle.numericType() == MFnNumericData::k3Int) {
        const auto [x, y, z] = readInts(handle, MFnNumericData::k3Int);
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    if (code == MFnNumericData::k3Float)
        return {handle.asFloat3()[0], handle.asFloat3()[1], handle.asFloat3()[2]};
    // Colours and directions end up here, unscaled.
    const MFloatVector vector = handle.asFloatVector();
    return {vector.x, vector.y, vector.z};
}

Vec3<float> normalised(const Vec3<float>& v)
{
    const float squaredLength = v.x * v.x + v.y * v.y + v.z * v.z;
    // A vector shorter than about 1e-10 is returned as it is, which avoids dividing by zero. The
    // negation catches NaN as well.
    if (!(squaredLength > 1e-20))
        return v;
    // For (0, 3, 4) the squared length is 25 and the scale 0.2, which gives (0, 0.6, 0.8).
    const float scale = 1.0f / std::sqrt(squaredLength);
    return {v.x * scale, v.y * scale, v.z * scale};
}

/// The samples of one input. A sample whose plug can't be read stays zero.
class Track {
public:
    // Only the array that fits the element is allocated; read and send choose theirs by the same
    // element.
    Track(const MPlug& plug, MFnNumericData::Type code, Element element, std::size_t count)
        : m_Plug(plug), m_Code(code), m_Element(element), m_ullCount(count)
    {
        if (element == Element::Bool)
            m_aBools = std::make_unique<bool[]>(count);
        else if (element == Element::Int)
            m_aInts.resize(count);
        else
            m_aFloats.resize(count);
    }

    // The sample index must be below the count given to the constructor, since nothing checks it
    // here.
    void read(std::size_t sample, MDGContext& context)
    {
        MStatus status;
        MDataHandle handle = m_Plug.asMDataHandle(context, &status);
        if (!status)
            return;
        switch (m_Element) {
        case Element::Bool: m_aBools[sample] = handle.asBool(); break;
        case Element::Int: m_aInts[sample] = readInts(handle, m_Code); break;
        case Element::NormalisedFloat: m_aFloats[sample] = normalised(readFloats(handle, m_Code)); break;
        // Covers plain floats. Unsupported inputs never get a track.
        default: m_aFloats[sample] = readFloats(handle, m_Code);
        }
        // A handle obtained from a plug has to be given back to it, once its values have been
        // copied out.
        m_Plug.destructHandle(handle);
    }

    void send(ApiNode& target, AttributeId attribute, const ApiTimeSampling& times, bool evaluate) const
    {
        if (m_Element == Element::Bool)
            target.setAnim(attribute, times, m_aBools.get(), m_ullCount, evaluate);
        else if (m_Element == Element::Int)
            target.setAnim(attribute, times, m_aInts.data(), m_ullCount, evaluate);
        else
            target.setAnim(attribute, times, m_aFloats.data(), m_ullCount, evaluate);
    }

private:
    MPlug m_Plug;
    MFnNumericData::Type m_Code;
    Element m_Element;
    std::size_t m_ullCount;
    // Not a vector of bool, which packs its values into bits and has no array of bools to point
    // at.
    std::unique_ptr<bool[]> m_aBools;
    std::vector<Vec3<int>> m_aInts;
    std::vector<Vec3<float>> m_aFloats;
};

// Pins by id and pins by index behind the same names.
NodePinType typeOf(ApiNode& node, PinId pin)
{
    return node.pinType(pin);
}
NodePinType typeOf(ApiNode& node, unsigned index)
{
    return node.pinTypeIx(index);
}
ApiNode* nodeOn(ApiNode& node, PinId pin)
{
    return node.connectedNode(pin, false);
}
ApiNode* nodeOn(ApiNode& node, unsigned index)
{
    return node.connectedNodeIx(index, false);
}
ApiNode* createOn(ApiNode& node, PinId pin, NodeType type)
{
    return node.createInternal(pin, type, true, true);
}
ApiNode* createOn(ApiNode& node, unsigned index, NodeType type)
{
    return node.createInternalIx(index, type, true, true);
}

// A node of the right type is reused, and its values are simply overwritten. One of another type
// is destroyed before its replacement is made. The result is null if the engine makes none.
template <class Id>
ApiNode* requireOn(ApiNode& owner, Id pin, NodeType type)
{
    ApiNode* node = nodeOn(owner, pin);
    if (node && node->type() == type)
        return node;
    if (node)
        node->destroy();
    return createOn(owner, pin, type);
}

/// The node whose value attribute feeds a pin.
template <class Id>
ApiNode* valueNodeFor(ApiNode& target, Id pin)
{
    switch (typeOf(target, pin)) {
    case PinType::Bool: return requireOn(target, pin, Type::BoolValue);
    case PinType::Int: return requireOn(target, pin, Type::IntValue);
    // A phase function can't hold the number itself, so the value node sits one level deeper, on
    // its scattering direction.
    case PinType::PhaseFunction: {
        ApiNode* phase = requireOn(target, pin, Type::PhaseFunction);
        return phase ? requireOn(*phase, Pin::ScatteringDirection, Type::FloatValue) : nullptr;
    }
    default: return requireOn(target, pin, Type::FloatValue);
    }
}

struct Reading {
    Element element;
    MFnNumericData::Type code;
};

// The type of the pin decides what is sent, and the input's code decides how Maya's value is read.
// An unsupported pair makes sampleAndSend skip the input.
template <class Id>
Reading readingFor(ApiNode& target, const SampledInput<Id>& input)
{
    switch (typeOf(target, input.id)) {
    case PinType::Bool: return {Element::Bool, input.code};
    case PinType::Int: return {intElement(input.code), input.code};
    case PinType::Float:
        return {input.code == kDirectionCode ? Element::NormalisedFloat : floatElement(input.code), input.code};
    // Whatever code the input has, a single float is read. From a compound attribute that is its
    // first child.
    case PinType::PhaseFunction: return {Element::Float, MFnNumericData::kFloat};
    default: return {Element::Unsupported, input.code};
    }
}

// Attributes go by their own type instead of a pin's, and a direction is sent here without being
// normalised.
Reading readingFor(ApiNode& target, const PinDataAttr& input)
{
    switch (target.attrInfo(input.id).type) {
    case AttrType::Bool: return {Element::Bool, input.code};
    case AttrType::Int:
    case AttrType::Int2:
    case AttrType::Int3: return {intElement(input.code), input.code};
    case AttrType::Float:
    case AttrType::Float2:
    case AttrType::Float3: return {floatElement(input.code), input.code};
    default: return {Element::Unsupported, input.code};
    }
}

// Evaluates the value node at once. An attribute id goes to the overload below instead, which
// leaves that to the caller.
template <class Id>
bool send(const Track& track, ApiNode& target, Id pin, const ApiTimeSampling& times)
{
    ApiNode* value = valueNodeFor(target, pin);
    if (value)
        track.send(*value, Attr::Value, times, true);
    return value != nullptr;
}

bool send(const Track& track, ApiNode& target, AttributeId attribute, const ApiTimeSampling& times)
{
    track.send(target, attribute, times, false);
    return true;
}

template <class Id>
bool sampleAndSend(std::span<const SampledInput<Id>> inputs, const MObject& node, const FrameWindow& window,
                   ApiNode* target)
{
    if (inputs.empty() || !target)
        return true;
    // Sizes the tracks. forEachSample walks the same sampleTimes, so the index below stays within
    // them.
    const std::size_t count = window.sampleTimes().size();
    if (count == 0)
        return false;

    std::vector<std::pair<Id, Track>> tracks;
    for (const SampledInput<Id>& input : inputs) {
        const auto [element, code] = readingFor(*target, input);
        const MPlug plug(node, input.attribute);
        const bool firstOnly = code == MFnNumericData::kFloat && plug.isCompound(); // a pair sent as one number
        if (element != Element::Unsupported)
            tracks.emplace_back(input.id, Track(firstOnly ? plug.child(0) : plug, code, element, count));
    }
    // Returns before any sample is taken, so unsuitable inputs cost no scene evaluation.
    if (tracks.empty())
        return true;

    std::size_t sample = 0;
    // Samples are the outer loop and inputs the inner one, so all inputs of a sample are read in
    // the same context.
    window.forEachSample([&](MDGContext& context) {
        for (auto& [id, track] : tracks)
            track.read(sample, context);
        ++sample;
    });

    // A failure stops here, but the inputs already sent keep their new animation. The time
    // sampling must not be null for a window that has samples; the default window has neither.
    for (const auto& [id, track] : tracks) {
        if (!send(track, *target, id, *window.timeSampling))
            return false;
    }
    return true;
}

} // namespace

bool Sampling::setPinAnimValues(std::span<const PinDataPin> inputs, const MObject& node, const FrameWindow& window,
                                ApiNode* target)
{
    return sampleAndSend(inputs, node, window, target);
}

// For pins known by their position; these go through the engine's index calls.
bool Sampling::setPinAnimValues(std::span<const PinDataIndex> inputs, const MObject& node, const FrameWindow& window,
                                ApiNode* target)
{
    return sampleAndSend(inputs, node, window, target);
}

bool Sampling::setAttrAnimValues(std::span<const PinDataAttr> inputs, const MObject& node, const FrameWindow& window,
                                 ApiNode* target)
{
    return sampleAndSend(inputs, node, window, target);
}
