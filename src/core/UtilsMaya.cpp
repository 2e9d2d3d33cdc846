// The utilities that look at or change Maya's scene.
#include "core/Utils.h"

#include "core/Mel.h"

#include <maya/MFnTransform.h>
#include <maya/MGlobal.h>
#include <maya/MMatrix.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MPoint.h>
#include <maya/MSelectionList.h>
#include <maya/MStringArray.h>
#include <maya/MTransformationMatrix.h>
#include <maya/MVector.h>

namespace Utils {
namespace {

// A null plug when there is no such node or attribute.
MPlug findPlug(const MObject& node, const MString& attribute)
{
    // A null or unsuitable node makes the function set fail, so callers need only test the
    // returned plug with isNull().
    MStatus status;
    const MFnDependencyNode fnNode(node, &status);
    return status ? fnNode.findPlug(attribute, &status) : MPlug();
}

MStatus runOnPlugs(const char* command, const MPlug& source, const MPlug& destination)
{
    // Tested before name() is asked for, so a missing plug ends as a plain failure and no MEL
    // command runs.
    if (source.isNull() || destination.isNull())
        return MS::kFailure;
    // The command must bring its own trailing space, since only the space between the two names is
    // added here.
    return runMel(command + melQuote(source.name()) + " " + melQuote(destination.name()));
}

using Suffixes = std::array<const char*, 3>;

// Reads three child attributes by name, such as scaleX, scaleY and scaleZ for "scale". On false,
// the components before the missing one are already written, so the caller must drop the whole
// array.
bool readTriple(const MObject& node, const char* name, double (&values)[3], const Suffixes& suffixes = {"X", "Y", "Z"})
{
    for (std::size_t i = 0; i < suffixes.size(); ++i) {
        const MPlug plug = findPlug(node, MString(name) + suffixes[i]);
        if (plug.isNull())
            return false;
        values[i] = plug.asDouble();
    }
    return true;
}

// The attribute counts from 0 while the enum has kInvalid before kXYZ, hence the offset: 0 becomes
// kXYZ and 5 becomes kZYX. A number outside 0 to 5 falls back to kXYZ.
MTransformationMatrix::RotationOrder toRotationOrder(int attributeValue)
{
    const int order = MTransformationMatrix::kXYZ + attributeValue;
    const bool known = attributeValue >= 0 && order <= MTransformationMatrix::kZYX;
    return known ? static_cast<MTransformationMatrix::RotationOrder>(order) : MTransformationMatrix::kXYZ;
}

MPoint toPoint(const double (&values)[3])
{
    return {values[0], values[1], values[2]};
}

} // namespace

// Assigns warpedTime only on the path that answers true; otherwise the caller's plug stays as it
// was.
bool timeWarpEnabled(MPlug& warpedTime)
{
    const MObject time = getObjFromName("time1");
    const MPlug enabled = time.isNull() ? MPlug() : findPlug(time, "enableTimewarp");
    if (enabled.isNull() || !enabled.asBool())
        return false;

    const MPlug input = findPlug(time, "timewarpIn_Raw");
    MPlugArray sources;
    // The flags true, false ask for the plugs that feed this one and leave out those it feeds.
    if (input.isNull() || !input.connectedTo(sources, true, false) || sources.length() == 0)
        return false;

    // The answer is the "output" plug of the feeding node, looked up by name, whichever of its
    // plugs makes the connection.
    const MPlug output = findPlug(sources[0].node(), "output");
    if (output.isNull())
        return false;
    warpedTime = output;
    return true;
}

MStatus connectAttr(const MPlug& source, const MPlug& destination, bool force)
{
    // With -f the command replaces a connection the destination already has; without it, such a
    // destination makes the command fail.
    return runOnPlugs(force ? "connectAttr -f " : "connectAttr ", source, destination);
}

MStatus disconnectAttr(const MPlug& source, const MPlug& destination)
{
    return runOnPlugs("disconnectAttr ", source, destination);
}

MObject getObjFromName(const MString& name, MStatus* status)
{
    MSelectionList list;
    MObject node;
    // When add() fails, getDependNode() is not called and node stays null, so callers may leave
    // out status and test the object.
    const bool found = list.add(name) && list.getDependNode(0, node);
    if (status)
        *status = found ? MS::kSuccess : MS::kInvalidParameter;
    return node;
}

MStringArray listDynWriteAttributes(const MString& nodeName)
{
    MStringArray names;
    if (!MGlobal::executeCommand("listAttr -write -userDefined " + melQuote(nodeName), names))
        names.clear();
    return names;
}

// Rebuilds the matrix from the node's attribute values. One missing attribute gives false, and
// result is written only after all of them were read.
bool calculateTransformMatrix(const MFnTransform& transform, MMatrix& result)
{
    const MObject node = transform.object();
    double scalePivot[3], scalePivotTranslate[3], shear[3], scale[3];
    double rotatePivot[3], rotatePivotTranslate[3], rotate[3], translate[3];
    const MPlug order = findPlug(node, "rotateOrder");
    if (order.isNull() || !readTriple(node, "scalePivot", scalePivot) ||
        !readTriple(node, "scalePivotTranslate", scalePivotTranslate) ||
        !readTriple(node, "shear", shear, {"XY", "XZ", "YZ"}) || !readTriple(node, "scale", scale) ||
        !readTriple(node, "rotatePivot", rotatePivot) ||
        !readTriple(node, "rotatePivotTranslate", rotatePivotTranslate) || !readTriple(node, "rotate", rotate) ||
        !readTriple(node, "translate", translate))
        return false;

    MTransformationMatrix matrix;
    // The false turns off balancing, by which Maya would adjust the pivot translation to keep the
    // matrix unchanged. Both values come from the node, so each must go in as read.
    matrix.setScalePivot(toPoint(scalePivot), MSpace::kWorld, false);
    matrix.setScalePivotTranslation(MVector(scalePivotTranslate), MSpace::kWorld);
    matrix.setShear(shear, MSpace::kWorld);
    matrix.setScale(scale, MSpace::kWorld);
    matrix.setRotatePivot(toPoint(rotatePivot), MSpace::kWorld, false);
    matrix.setRotatePivotTranslation(MVector(rotatePivotTranslate), MSpace::kWorld);
    // asDouble() gave the angles in radians, Maya's internal unit, which is what setRotation()
    // takes.
    matrix.setRotation(rotate, toRotationOrder(order.asInt()));
    matrix.setTranslation(MVector(translate), MSpace::kWorld);
    result = matrix.asMatrix();
    return true;
}

} // namespace Utils
