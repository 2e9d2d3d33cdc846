/*
 * Moves colour ramp stops between a Maya array attribute and an engine ramp node. The array is
 * first padded to two elements, then read into a vector sorted by position, and that vector is
 * spread over the ramp's pins. Padding has to come before reading, because sending takes the first
 * stop without checking for an empty vector. Copying between nodes and updating the widget's
 * drawing state work on the array alone and never touch the engine.
 */
#include "nodes/textures/RampStops.h"

#include "core/DataVantor.h"
#include "nodes/base/InternalNodes.h"
#include "nodes/base/Plugs.h"

#include <maya/MArrayDataBuilder.h>
#include <maya/MDataBlock.h>
#include <vantor/ApiNode.h>

#include <map>

using namespace Vantor;

namespace {

void writeStop(const StopList& stops, MDataHandle element, const RampStop& stop)
{
    element.child(stops.position).setFloat(stop.position);
    element.child(stops.color).set3Float(stop.color.x, stop.color.y, stop.color.z);
}

// Without a holder from requireInternal nothing is set, so the pin is left as it was.
template <class Value>
void setOwnValue(ApiNode& ramp, PinRef pin, NodeType type, const Value& value)
{
    if (ApiNode* holder = requireInternal(ramp, pin, type))
        holder->set(Attr::Value, value, true);
}

} // namespace

MStatus StopList::addDefaults(MDataBlock& data) const
{
    MStatus status;
    MArrayDataHandle elements = data.inputArrayValue(list, &status);
    if (!status || elements.elementCount() >= 2)
        return status;

    // The index is asked for only when one element exists. An empty array gets elements 0 and 1, a
    // lone element 0 gets only the white one, and a lone element 5 gets only the black one, as the
    // count is then already two.
    const bool hasFirst = elements.elementCount() == 1 && elements.elementIndex() == 0;
    MArrayDataBuilder builder = elements.builder(&status);
    if (!status)
        return status;
    if (!hasFirst)
        writeStop(*this, builder.addElement(0), {0, {0, 0, 0}});
    if (builder.elementCount() < 2)
        writeStop(*this, builder.addElement(1), {1, {1, 1, 1}});
    return elements.set(builder);
}

MStatus StopList::read(const MObject& node, MDataBlock& data, std::vector<RampStop>& stops) const
{
    MStatus status;
    MArrayDataHandle elements = data.inputArrayValue(list, &status);
    // The map does two jobs: its keys sort the stops, and a later element at the same position
    // overwrites the earlier one. Elements at 0.7, 0.2 and 0.7 give two stops, 0.2 and the second
    // 0.7.
    std::map<float, RampStop> byPosition;
    for (unsigned i = 0; status && i < elements.elementCount(); ++i, elements.next()) {
        MDataHandle element = elements.inputValue(&status);
        if (!status)
            break;
        const float3& rgb = element.child(color).asFloat3();
        RampStop stop{.color = {rgb[0], rgb[1], rgb[2]}};
        stop.position = element.child(position).asFloat();
        // Pin data outlives its connection.
        if (texture && Plugs::isFed(MPlug(node, list).elementByLogicalIndex(elements.elementIndex()).child(*texture))) {
            // Invalid pin data leaves the texture null, and sendStops then falls back to the
            // stop's colour.
            const DataVantor* pinData = DataVantor::valid(element.child(*texture).asPluginData());
            stop.texture = pinData ? pinData->m_pNode : nullptr;
        }
        byPosition[stop.position] = stop;
    }
    // Stops are appended, so the caller has to pass an empty vector. After a failure it may hold
    // only part of the ramp, and the status tells.
    for (const auto& [at, stop] : byPosition)
        stops.push_back(stop);
    return status;
}

void StopList::copyFrom(const MObject& source, MDataBlock& data) const
{
    const MPlug originals(source, list);
    MArrayDataBuilder builder(&data, list, originals.numElements());
    for (unsigned i = 0; i < originals.numElements(); ++i) {
        const MPlug original = originals.elementByPhysicalIndex(i);
        const MPlug rgb = original.child(color);
        // Logical indices are kept, so gaps in the source array reappear in the copy.
        writeStop(*this, builder.addElement(original.logicalIndex()),
                  {original.child(position).asFloat(),
                   {rgb.child(0).asFloat(), rgb.child(1).asFloat(), rgb.child(2).asFloat()}});
    }
    data.outputArrayValue(list).set(builder);
}

void StopList::showInterpolation(const MObject& node, int interpolation) const
{
    const short blends = interpolation != Interpolation::Constant;
    const MPlug elements(node, list);
    for (unsigned i = 0; i < elements.numElements(); ++i) {
        MPlug drawn = elements.elementByPhysicalIndex(i).child(dummy);
        // Writing only on a difference spares the node needless attribute changes.
        if (Plugs::valueOr(drawn, blends) != blends)
            drawn.setShort(blends);
    }
}

void sendStops(ApiNode& ramp, const std::vector<RampStop>& stops, NodeType colorType)
{
    const auto sendColor = [&](PinRef pin, const RampStop& stop) {
        if (stop.texture && ramp.canConnectTo(pin, stop.texture))
            ramp.connectTo(pin, stop.texture, true, false);
        else
            setOwnValue(ramp, pin, colorType, stop.color);
    };

    // The test keeps the unsigned subtraction from wrapping for fewer than two stops. Five stops
    // give 3.
    const auto middleCount = static_cast<std::uint32_t>(stops.size() > 2 ? stops.size() - 2 : 0);
    // The count must go first, since the pins filled by the loop below exist only once it is set.
    ramp.set(Attr::StopCount, static_cast<int>(middleCount), true);
    sendColor(Pin::Min, stops.front());
    sendColor(Pin::Max, stops.size() > 1 ? stops.back() : RampStop{.color = {1, 1, 1}});

    // The count has added a pin for the position and one for the colour of each middle stop.
    std::uint32_t pin = ramp.pinCount() - 2 * middleCount;
    // The new pins are the last ones. With four stops and ten pins in all, the loop starts at pin
    // 6: stops[1] takes 6 and 7, stops[2] takes 8 and 9.
    for (std::uint32_t i = 1; i <= middleCount; ++i, pin += 2) {
        setOwnValue(ramp, PinRef(pin), ramp.pinInfoIx(pin).defaultNodeType, stops[i].position);
        sendColor(PinRef(pin + 1), stops[i]);
    }
}
