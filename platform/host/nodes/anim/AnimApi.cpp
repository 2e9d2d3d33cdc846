// MFnAnimCurve, MAnimUtil and MAnimMessage.

#include "graph/Api.h"
#include "nodes/anim/AnimCurve.h"

#include <maya/MAnimMessage.h>
#include <maya/MAnimUtil.h>
#include <maya/MDagPath.h>
#include <maya/MFnAnimCurve.h>
#include <maya/MObjectArray.h>
#include <maya/MPlugArray.h>

using namespace host;

namespace {

// A null curve is treated like an index past the end: the status becomes kInvalidParameter and a
// default Key comes back. Callers use this to refuse a curve of the wrong kind, by passing null in
// its place.
Key keyOf(Node* curve, unsigned index, MStatus* status)
{
    const bool exists = succeedIf(curve && index < curveOf(*curve).keys.size(), status, MS::kInvalidParameter);
    return exists ? curveOf(*curve).keys[index] : Key();
}

// Climbs through each of the node's parents, whereas isAnimated for a path follows that one path
// only.
void collectAnimatedPlugs(const Node& node, bool withAncestors, MPlugArray& plugs)
{
    // Asking curveDriving, rather than looking at the connection's source, also counts a plug
    // whose curve sits behind a unit conversion.
    for (const Connection& connection : node.incoming())
        if (curveDriving(connection.destination))
            plugs.append(toMPlug(connection.destination));
    if (withAncestors)
        for (const Node* parent : node.parents())
            collectAnimatedPlugs(*parent, true, plugs);
}

void collectCurves(const Plug& plug, MObjectArray& curves)
{
    // The plug's own curve goes in ahead of those of its elements and children. A leaf has no
    // children, which ends the recursion.
    if (const Node* curve = curveDriving(plug))
        curves.append(toMObject(curve));
    if (plug.isArray()) {
        for (const int index : plug.elements())
            collectCurves(plug.element(index), curves);
    } else {
        for (std::size_t position = 0; position < plug.attribute->children.size(); ++position)
            collectCurves(plug.child(position), curves);
    }
}

} // namespace

bool MFnAnimCurve::isTimeInput(MStatus* status) const
{
    const Node* curve = hostNode(status);
    return curve && isTimeDriven(*curve);
}

bool MFnAnimCurve::isUnitlessInput(MStatus* status) const
{
    // isTimeInput() is false without a node too, so the node is tested first; otherwise a function
    // set with no node would answer true.
    return hostNode(status) && !isTimeInput();
}

unsigned MFnAnimCurve::numKeys(MStatus* status) const
{
    Node* curve = hostNode(status);
    return curve ? static_cast<unsigned>(curveOf(*curve).keys.size()) : 0;
}

MTime MFnAnimCurve::time(unsigned index, MStatus* status) const
{
    // Null stands in for a curve without time input, so that keyOf fails instead of passing off a
    // plain number as seconds.
    MTime result(keyOf(isTimeInput() ? hostNode() : nullptr, index, status).input, MTime::kSeconds);
    result.setUnit(MTime::uiUnit());
    return result;
}

double MFnAnimCurve::unitlessInput(unsigned index, MStatus* status) const
{
    // The reverse of time(): here a curve driven by time is refused, because its inputs are
    // seconds.
    return keyOf(isUnitlessInput() ? hostNode() : nullptr, index, status).input;
}

double MFnAnimCurve::value(unsigned index, MStatus* status) const
{
    return keyOf(hostNode(), index, status).value;
}

double MFnAnimCurve::evaluate(const MTime& time, MStatus* status) const
{
    // When isTimeInput() holds, hostNode() is not null, so the dereference needs no test of its
    // own. Otherwise the result is 0.
    return succeedIf(isTimeInput(), status) ? curveOf(*hostNode()).evaluate(time.as(MTime::kSeconds)) : 0;
}

MStatus MAnimUtil::findAnimatedPlugs(const MObject& object, MPlugArray& plugs, bool checkParent)
{
    const Node* node = toNode(object);
    if (!node)
        return MS::kInvalidParameter;
    collectAnimatedPlugs(*node, checkParent, plugs);
    return MS::kSuccess;
}

bool MAnimUtil::findAnimation(const MPlug& given, MObjectArray& curves, MStatus* status)
{
    const Plug plug = toPlug(given);
    // Curves are appended to whatever the caller's array already holds, so the answer compares
    // lengths instead of testing for an empty array.
    const unsigned before = curves.length();
    if (succeedIf(bool(plug), status, MS::kInvalidParameter))
        collectCurves(plug, curves);
    return curves.length() > before;
}

bool MAnimUtil::isAnimated(const MObject& node, bool checkParent, MStatus* status)
{
    MPlugArray plugs;
    setStatus(status, findAnimatedPlugs(node, plugs, checkParent));
    return plugs.length() > 0;
}

bool MAnimUtil::isAnimated(const MDagPath& path, bool checkParent, MStatus* status)
{
    MDagPath above = path;
    // The node is asked without its parents, then the path is shortened one step at a time until
    // pop fails. The status tells only about the path's own node, since the calls for those above
    // pass none.
    return isAnimated(path.node(), false, status) || (checkParent && above.pop() && isAnimated(above, true));
}

bool MAnimUtil::isAnimated(const MPlug& plug, bool checkParent, MStatus* status)
{
    MObjectArray curves;
    // Rises from a child plug to its parent until the plug is null. As with paths, the status
    // covers only the plug that was given.
    return findAnimation(plug, curves, status) || (checkParent && !plug.isNull() && isAnimated(plug.parent(), true));
}

MCallbackId MAnimMessage::addAnimKeyframeEditCheckCallback(MCheckPlugFunction function, void* clientData,
                                                           MStatus* status)
{
    return subscribe(&service<AnimSignals>().keyframeEditCheck, "MAnimMessage::addAnimKeyframeEditCheckCallback",
                     function, status, [=](bool* allowed, const Plug& keyed) {
                         MPlug plug = toMPlug(keyed);
                         // Each listener starts from true and its answer is joined to the earlier
                         // ones, so one refusal stands and a later listener cannot overturn it.
                         bool answer = true;
                         function(&answer, plug, clientData);
                         *allowed = *allowed && answer;
                     });
}

MCallbackId MAnimMessage::addAnimCurveEditedCallback(MObjArray function, void* clientData, MStatus* status)
{
    return subscribe(&service<AnimSignals>().curveEdited, "MAnimMessage::addAnimCurveEditedCallback", function, status,
                     [=](Node& curve) {
                         // setCurve emits one curve at a time, so the array holds a single curve
                         // and an edit of several calls back once for each.
                         MObjectArray curves{toMObject(curve)};
                         function(curves, clientData);
                     });
}
