// The stops of a colour ramp, on their way from a Maya array to the pins of an engine node.
#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <vantor/Ids.h>
#include <vantor/Values.h>

#include <vector>

class MDataBlock;
namespace Vantor {
class ApiNode;
}

struct RampStop {
    float position = 0;
    Vantor::Vec3<float> color{};
    Vantor::ApiNode* texture = nullptr; // takes the colour's place
};

/// A ramp class's "colorEntryList" and its children.
struct StopList {
    /// Maya's gradient widget needs two elements. An array with fewer gets black at 0 and white at 1.
    MStatus addDefaults(MDataBlock& data) const;
    /// In ascending position. Of several at one position, the last element counts.
    MStatus read(const MObject& node, MDataBlock& data, std::vector<RampStop>& stops) const;
    /// Gives the array in `data` the elements of `source` and no others.
    void copyFrom(const MObject& source, MDataBlock& data) const;
    /// Tells the widget whether to draw steps or blends.
    void showInterpolation(const MObject& node, int interpolation) const;

    const MObject& list;
    const MObject& position;
    const MObject& color;
    const MObject& dummy;
    const MObject* texture = nullptr;
};

/// The first and the last stop have pins of their own and lose their positions. Colours are held by pin-owned nodes of
/// `colorType`. There must be a stop; a single one runs to white.
void sendStops(Vantor::ApiNode& ramp, const std::vector<RampStop>& stops, Vantor::NodeType colorType);
