/*
 * Reads and writes the constant stored in a plug's own plug-in data, given the plug's name. Both
 * directions first turn the name into a plug, then fetch the value that it holds. A write changes
 * that value and puts it back whole, so it always starts with a read. An empty name fails at once
 * and silently, before the plug is looked up.
 */
#include "render/PinConstants.h"

#include "core/PinData.h"
#include "core/Report.h"
#include "core/Utils.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnPluginData.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>
#include <maya/MStringArray.h>

namespace {

using ValueType = VantorValue::ValueType;

MStatus findPlug(const MString& pin, MPlug& plug)
{
    // Maya's selection list understands array indices, which the plain split below does not.
    if (pin.index('[') >= 0) { // within an array, as in "ramp.entries[0].Texture"
        MSelectionList list;
        const MStatus status = list.add(pin);
        return status ? list.getPlug(0, plug) : status;
    }
    MStringArray parts;
    MStatus status = pin.split('.', parts);
    // A name without a dot gives one part and no attribute to look for.
    if (!status || parts.length() < 2)
        return MS::kFailure;
    const MObject node = Utils::getObjFromName(parts[0], &status);
    if (status)
        plug = MFnDependencyNode(node).findPlug(parts[1], &status);
    return status;
}

/// Leaves `value` alone if the plug holds anything but pin data.
MStatus readValue(const MPlug& plug, VantorValue& value)
{
    const MObject object = plug.asMObject();
    // This is a success and not an error: the caller goes on with the value it passed in, and
    // read() then reports -1 for each number.
    if (!object.hasFn(MFn::kPluginData))
        return MS::kSuccess;
    MStatus status;
    const MFnPluginData holder(object, &status);
    if (const DataVantor* data = status ? DataVantor::valid(holder.constData(&status)) : nullptr)
        value = data->m_Value;
    return status;
}

// What the old value holds beyond the new numbers stays, such as the green and blue behind a float.
MStatus write(const MString& pin, ValueType type, float x, float y, float z)
{
    constexpr const char* failureMessage = "Vantor: error setting attribute: ";
    if (pin.length() == 0)
        return MS::kFailure;
    MPlug plug;
    if (const MStatus status = findPlug(pin, plug); !status)
        return reportError(failureMessage, status);
    // A plug without pin data leaves this default in place, so it can be written as well.
    VantorValue value;
    if (const MStatus status = readValue(plug, value); !status)
        return reportError("Vantor: error setting attribute value: ", status);

    // The type is set before the numbers, and both after the old value has been read, which would
    // otherwise overwrite them.
    value.setType(type);
    value.setValue(x, y, z);
    if (const MStatus status = DataTexture::kind.setPlugValue(plug, value); !status)
        return reportError(failureMessage, status);
    return MS::kSuccess;
}

} // namespace

MStatus PinConstants::read(const MString& pin, bool wantsColor, MDoubleArray& numbers)
{
    // Filled before the first return, so even a failure gives three numbers.
    numbers = MDoubleArray(3, -1);
    if (pin.length() == 0)
        return MS::kFailure;
    MPlug plug;
    VantorValue value;
    MStatus status = findPlug(pin, plug);
    // The value is read only once the plug is found, and `status` holds whichever step failed.
    if (!status || !(status = readValue(plug, value)))
        return reportError("Vantor: error getting attribute value: ", status);

    // A float of 0.5 gives 0.5, -1, -1. A colour without `wantsColor` matches neither branch and
    // gives -1 three times, still as a success.
    if (value.type() == ValueType::FloatTexture) {
        numbers[0] = value.getFloat();
    } else if (value.type() == ValueType::RgbTexture && wantsColor) {
        for (unsigned i = 0; i < 3; ++i)
            numbers[i] = value.getFloat3()[i];
    }
    return MS::kSuccess;
}

MStatus PinConstants::writeColor(const MString& pin, float red, float green, float blue)
{
    return write(pin, ValueType::RgbTexture, red, green, blue);
}

MStatus PinConstants::writeFloat(const MString& pin, float value)
{
    // Only the first number counts for a float; the zeros fill the other two places.
    return write(pin, ValueType::FloatTexture, value, 0, 0);
}
