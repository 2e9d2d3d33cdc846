// Reads numeric Maya attributes at every motion sample of the frame window, and hands the samples to the engine.
#pragma once

#include <maya/MFnNumericData.h>
#include <maya/MObject.h>
#include <vantor/Ids.h>

#include <functional>
#include <span>
#include <vector>

class MDGContext;
namespace Vantor {
class ApiNode;
struct ApiTimeSampling;
} // namespace Vantor

/// The frames that the engine holds, in Maya's UI time unit.
struct FrameWindow {
    double startFrame = 0;
    double endFrame = -1;
    int samplesPerFrame = 0;
    const Vantor::ApiTimeSampling* timeSampling = nullptr; // the same instants in seconds, for the engine

    /// The window of the settings block.
    static FrameWindow current();

    /// Every whole frame gets all its samples, so the last ones lie past `endFrame`. Empty for an empty window.
    std::vector<double> sampleTimes() const;

    /// Calls `read` once for each sample time, in order, with the context to read plugs in. Follows Maya's time warp.
    void forEachSample(const std::function<void(MDGContext&)>& read) const;

    bool operator==(const FrameWindow&) const = default;
};

/// Two codes beside Maya's own numeric types, for attributes of three float children.
inline constexpr auto kColorCode = static_cast<MFnNumericData::Type>(0);      // an int target gets 0..255
inline constexpr auto kDirectionCode = static_cast<MFnNumericData::Type>(16); // a pin gets it normalised

/// One Maya attribute, how to read it, and where its samples go.
template <class Id>
struct SampledInput {
    Id id;
    MObject attribute;
    MFnNumericData::Type code;
};
using PinDataPin = SampledInput<Vantor::PinId>;
using PinDataIndex = SampledInput<unsigned>;
using PinDataAttr = SampledInput<Vantor::AttributeId>;

/// Each function samples attributes of `node`, and skips an input whose code does not suit the engine's type. Without
/// a target or inputs it has nothing to do and succeeds; it fails for an empty window.
namespace Sampling {

/// Gives each pin a pin-owned value node that holds the samples. Also fails when such a node can't be made.
bool setPinAnimValues(std::span<const PinDataPin> inputs, const MObject& node, const FrameWindow& window,
                      Vantor::ApiNode* target);
bool setPinAnimValues(std::span<const PinDataIndex> inputs, const MObject& node, const FrameWindow& window,
                      Vantor::ApiNode* target);

/// Animates attributes of the target itself, and leaves evaluating it to the caller.
bool setAttrAnimValues(std::span<const PinDataAttr> inputs, const MObject& node, const FrameWindow& window,
                       Vantor::ApiNode* target);

} // namespace Sampling
