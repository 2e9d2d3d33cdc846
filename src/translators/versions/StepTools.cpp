/*
 * Wraps the small graph edits and messages that the conversion steps have in common. Each node
 * creation or connection runs in a modifier of its own and is carried out before the function
 * returns, so a step can build on the result at once. Failures to connect or copy are silent; a
 * failed creation shows as a null object, and a failed write is reported only if the step passes
 * its status to reportWrite.
 */
#include "translators/versions/ConversionSteps.h"

#include "core/Report.h"
#include "nodes/base/Plugs.h"

#include <maya/MDGModifier.h>
#include <maya/MFnDagNode.h>

void Conversion::reportWrite(const MStatus& status, const char* attribute, const MString& owner, const char* purpose)
{
    if (status)
        reportInfo("Vantor: Converted to the new " + inQuotes(attribute) + " attribute value of the " + owner + ".");
    else
        reportError("Vantor: Can't set the " + inQuotes(attribute) + " attribute of the " + owner + " to convert it " +
                    purpose + ".");
}

MString Conversion::cameraName(const MObject& camera)
{
    return Plugs::uniqueNodeName(MFnDagNode(camera).parent(0));
}

MObject Conversion::createNode(const char* typeName)
{
    MDGModifier modifier;
    MStatus status;
    // The object is handed out only after doIt has added the node to the scene.
    const MObject node = modifier.createNode(typeName, &status);
    return status && modifier.doIt() ? node : MObject::kNullObj;
}

void Conversion::connect(const MPlug& source, const MPlug& input)
{
    if (MDGModifier modifier; !Plugs::isFed(input) && modifier.connect(source, input))
        modifier.doIt();
}

void Conversion::copyValue(const MPlug& from, MPlug to)
{
    if (from.isNull() || to.isNull())
        return;
    // A double holds every switch, choice, integer and float exactly.
    if (from.attribute().hasFn(MFn::kTypedAttribute))
        to.setString(from.asString());
    else if (double number = 0; from.getValue(number))
        to.setDouble(number);
}
