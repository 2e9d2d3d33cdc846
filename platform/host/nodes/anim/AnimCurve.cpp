/*
 * Implements the animation curve nodes, whose attributes hold the keys and whose parsed form is a
 * Curve cached on the node. Reading goes through curveOf, which parses the attributes on first
 * use; computeCurve evaluates that result to fill the output. Writing goes through setCurve, which
 * updates the attributes, puts the new curve in the cache and then tells the listeners. A change
 * to a key attribute from elsewhere drops the cache through the dependents hook, so the next
 * curveOf parses again. setKeyframe and setCurveKey copy the curve, change the copy and hand it to
 * setCurve.
 */
#include "nodes/anim/AnimCurve.h"

#include "graph/AttributeBuilder.h"
#include "graph/Graph.h"
#include "graph/Host.h"
#include "nodes/BuiltinTypes.h"
#include "nodes/anim/Timeline.h"

namespace host {
namespace {

// Kept up by the created hook and the nodeRemoved listener in registerAnimCurveTypes, so that
// finding these curves needs no walk over the scene.
struct TimeDrivenCurves {
    NodeList nodes;
};

/// The node's attributes as a curve; nothing after one of them has changed.
struct ParsedCurve {
    // Empty means not parsed yet, or out of date; curveOf fills it.
    std::optional<Curve> curve;
};

// A curve counts times in seconds, whichever side of it they are on.
double toNumber(const Value& value)
{
    return value.isTime() ? value.toTime().as(MTime::kSeconds) : value.toDouble();
}

// The inverse of toNumber: the plug's unit decides whether the number is wrapped as a time in
// seconds.
Value toValue(double number, const Plug& plug)
{
    return plug.attribute->unit == Unit::Time ? Value(MTime(number, MTime::kSeconds)) : Value(number);
}

// An element whose type was never set takes the node's tangentType. `slope` keeps what the caller
// put there unless the tangent is Fixed and its X is not 0, which also avoids a division by zero.
void readTangent(const Node& node, int index, const std::string& side, Tangent& type, double& slope)
{
    const auto element = [&](const char* suffix) { return node.plug("keyTan" + side + suffix).element(index); };
    type = Tangent((element("Type").wasSet() ? element("Type") : node.plug("tangentType")).read().toInt());
    if (type == Tangent::Fixed && element("X").read().toDouble() != 0)
        slope = element("Y").read().toDouble() / element("X").read().toDouble();
}

// Only a Fixed tangent has a slope to store; the other types get theirs from the neighbouring keys
// on evaluation. It is saved as a vector of length 1: slope 0.75 gives X 0.8 and Y 0.6, and
// readTangent divides them back to 0.75.
void writeTangent(const Node& node, int index, const std::string& side, Tangent type, double slope)
{
    const auto element = [&](const char* suffix) { return node.plug("keyTan" + side + suffix).element(index); };
    element("Type").set(static_cast<int>(type));
    if (type == Tangent::Fixed) {
        element("X").set(1 / std::hypot(1, slope));
        element("Y").set(slope / std::hypot(1, slope));
    }
}

Curve parse(const Node& node)
{
    Curve curve{.before = Infinity(node.plug("preInfinity").read().toInt()),
                .after = Infinity(node.plug("postInfinity").read().toInt())};
    const Plug keys = node.plug("keyTimeValue");
    for (const int index : keys.elements()) {
        Key key{toNumber(keys.element(index).child(0).read()), toNumber(keys.element(index).child(1).read())};
        readTangent(node, index, "In", key.in, key.inSlope);
        readTangent(node, index, "Out", key.out, key.outSlope);
        // setKey sorts by input, so elements may be stored in another order, and of two with the
        // same input the later one read wins. An input that is NaN or infinite is left out,
        // because it would spoil the ordering and the spans between keys.
        if (std::isfinite(key.input))
            curve.setKey(key);
    }
    return curve;
}

bool computeCurve(const Plug& plug, const Block& block)
{
    const Plug input = block.node.plug("input");
    // A connection to the input takes precedence over the clock. A curve with a unitless input
    // reads its own input plug, connected or not.
    const bool followsClock = isTimeDriven(block.node) && !input.source();
    const double at = toNumber(followsClock ? curveTime(block.node, block.context) : input.read(block.context));
    block.set(plug, toValue(curveOf(block.node).evaluate(at), plug));
    return true;
}

void addCurveType(NodeTypes& types, const char* name, MFn::Type apiType, Unit inputUnit, Unit outputUnit)
{
    using namespace attr;
    // The unit given here is what isTimeDriven and toValue later look at, so a time must be
    // declared as one.
    const auto number = [](Name longName, Name shortName, Unit unit) {
        return unit == Unit::Time ? time(longName, shortName)
                                  : numeric(longName, shortName, MFnNumericData::kDouble, 0, unit);
    };
    // parse casts the stored number straight to Infinity, and setCurve casts it back, so the
    // numbering here has to agree with that enum.
    const char* infinities = "Constant:Linear:Cycle=3:Cycle with offset:Oscillate";
    NodeType& type = types.add(name, "animCurve", apiType);
    addAll(type, {
                     number("input", "i", inputUnit),
                     number("output", "o", outputUnit).output(),
                     compound("keyTimeValue", "ktv",
                              {number("keyTime", "kt", inputUnit), number("keyValue", "kv", outputUnit)})
                         .array(),
                     integer("tangentType", "tan", static_cast<int>(Tangent::Auto)),
                     integer("keyTanInType", "kit").array(),
                     integer("keyTanOutType", "kot").array(),
                     real("keyTanInX", "kix").array(),
                     real("keyTanInY", "kiy").array(),
                     real("keyTanOutX", "kox").array(),
                     real("keyTanOutY", "koy").array(),
                     boolean("weightedTangents", "wgt"),
                     boolean("keyTanLocked", "ktl").array(),
                     boolean("keyWeightLocked", "kwl").array(),
                     boolean("keyBreakdown", "kbd").array(),
                     enumeration("preInfinity", "pre", infinities),
                     enumeration("postInfinity", "pst", infinities),
                 });
    dependOnAll(type, {"output"});
    type.compute = computeCurve;
}

// Chooses by the unit of the plug to be keyed, among the types driven by time only. A plug with no
// unit, such as a scale, falls to the default.
const char* curveTypeFor(Unit unit)
{
    switch (unit) {
    case Unit::Distance: return "animCurveTL";
    case Unit::Angle: return "animCurveTA";
    case Unit::Time: return "animCurveTT";
    default: return "animCurveTU";
    }
}

} // namespace

void registerAnimCurveTypes(NodeTypes& types)
{
    // The base comes first because the concrete types below name it as their parent.
    NodeType& base = types.add("animCurve", "node", MFn::kAnimCurve);
    base.isAbstract = true;
    base.created = [](Node& node) {
        if (isTimeDriven(node))
            service<TimeDrivenCurves>().nodes.add(&node);
    };
    base.dependents = [](const Plug& plug, std::vector<Plug>&) {
        // The keys do not depend on the input, so a new input value can be evaluated without
        // parsing again. A change to one of the other attributes, keys, tangents or infinities,
        // makes the cached curve stale.
        if (plug.attribute->name != "input" && plug.attribute->name != "output")
            plug.node->attachments.get<ParsedCurve>().curve.reset();
    };
    graph().nodeRemoved.connect([](Node& node) {
        if (node.hasFn(MFn::kAnimCurve))
            service<TimeDrivenCurves>().nodes.remove(&node);
    });

    addCurveType(types, "animCurveTA", MFn::kAnimCurveTimeToAngular, Unit::Time, Unit::Angle);
    addCurveType(types, "animCurveTL", MFn::kAnimCurveTimeToDistance, Unit::Time, Unit::Distance);
    addCurveType(types, "animCurveTT", MFn::kAnimCurveTimeToTime, Unit::Time, Unit::Time);
    addCurveType(types, "animCurveTU", MFn::kAnimCurveTimeToUnitless, Unit::Time, Unit::None);
    addCurveType(types, "animCurveUA", MFn::kAnimCurveUnitlessToAngular, Unit::None, Unit::Angle);
    addCurveType(types, "animCurveUL", MFn::kAnimCurveUnitlessToDistance, Unit::None, Unit::Distance);
    addCurveType(types, "animCurveUT", MFn::kAnimCurveUnitlessToTime, Unit::None, Unit::Time);
    addCurveType(types, "animCurveUU", MFn::kAnimCurveUnitlessToUnitless, Unit::None, Unit::None);
}

// The node must have an "input" attribute, as the curve types do; for another kind of node, test
// hasFn(MFn::kAnimCurve) first, as setKeyframe does.
bool isTimeDriven(const Node& curve)
{
    return curve.findAttribute("input")->unit == Unit::Time;
}

// The reference points into the cache, which the next write to a key attribute empties. Copy the
// curve before changing the node.
const Curve& curveOf(Node& node)
{
    if (!node.attachments.get<ParsedCurve>().curve)
        node.attachments.get<ParsedCurve>().curve = parse(node);
    return *node.attachments.get<ParsedCurve>().curve;
}

void setCurve(Node& node, const Curve& content)
{
    // Both are copies, since the writes below reset the cache and `content` may itself refer to
    // it.
    const Curve old = curveOf(node), wanted = content;
    const Plug keys = node.plug("keyTimeValue");
    const int count = static_cast<int>(wanted.keys.size());
    // Keys that stay in their place need no writing, provided the elements are numbered like the keys.
    const bool dense = keys.nextElement() == std::ssize(old.keys);
    for (int index = 0; index < count; ++index) {
        const Key& key = wanted.keys[index];
        // Adding a key between the first and second of three leaves element 0 alone and writes
        // elements 1 to 3.
        if (dense && index < std::ssize(old.keys) && old.keys[index] == key)
            continue;
        const Plug element = keys.element(index);
        element.setChildren({toValue(key.input, element.child(0)), toValue(key.value, element.child(1))});
        writeTangent(node, index, "In", key.in, key.inSlope);
        writeTangent(node, index, "Out", key.out, key.outSlope);
    }
    // Removes from the end, so that the remaining elements stay numbered from 0. Going from five
    // keys to three removes element 4, then element 3.
    while (keys.nextElement() > count)
        keys.element(keys.nextElement() - 1).remove();
    if (old.before != wanted.before || old.after != wanted.after) {
        node.plug("preInfinity").set(static_cast<int>(wanted.before));
        node.plug("postInfinity").set(static_cast<int>(wanted.after));
    }
    // Must follow the writes, each of which empties the cache. Storing the curve here saves
    // parsing back what was just written.
    node.attachments.get<ParsedCurve>().curve = wanted;
    // Comes last, so that a listener that calls curveOf sees the new keys.
    service<AnimSignals>().curveEdited.emit(node);
}

const NodeList& timeDrivenCurves()
{
    return service<TimeDrivenCurves>().nodes;
}

Node* curveDriving(const Plug& plug)
{
    // Looks through one unit conversion, not through a chain of them.
    Plug source = plug.source();
    if (source && source.node->hasFn(MFn::kUnitConversion))
        source = source.node->plug("input").source();
    return source && source.node->hasFn(MFn::kAnimCurve) ? source.node : nullptr;
}

bool setKeyframe(const Plug& plug, const MTime& time, double value, Tangent in, Tangent out)
{
    Node* node = plug.source().node;
    // Only a curve connected directly to the plug is keyed further.
    const bool hasCurve = node && node->hasFn(MFn::kAnimCurve) && isTimeDriven(*node);
    if (!plug.attribute->isNumber() || plug.isArray() || !plug.attribute->writable || plug.isLocked() ||
        (plug.driver() && !hasCurve))
        throw Error("'" + plug.name() + "' cannot be keyed.");
    // Listeners are asked after the checks that throw and before a node is created, so a refusal
    // leaves the scene as it was.
    bool allowed = true;
    service<AnimSignals>().keyframeEditCheck.emit(&allowed, plug);
    if (!allowed)
        return false;

    if (!hasCurve)
        node = &graph().createNode(curveTypeFor(plug.attribute->unit), plug.node->name() + "_" + plug.attribute->name);
    // An enum or a boolean holds its value until the next key, instead of passing through the
    // values between; this overrides the `out` that the caller gave.
    const bool discrete =
        plug.attribute->kind == Attribute::Kind::Enum || plug.attribute->numericType == MFnNumericData::kBoolean;
    Curve curve = curveOf(*node);
    curve.setKey({time.as(MTime::kSeconds), value, in, discrete ? Tangent::Step : out});
    setCurve(*node, curve);
    // Connected only once the key is in, because a curve without keys evaluates to 0 and would
    // drive the plug to that.
    if (!hasCurve)
        graph().connect(node->plug("output"), plug);
    return true;
}

void setCurveKey(Node& curve, const MTime& time, std::optional<double> value, Tangent in, Tangent out)
{
    if (!isTimeDriven(curve))
        throw Error("'" + curve.name() + "' is not driven by time, so it cannot be keyed at a time.");
    // Works on a copy, so the value for a missing `value` is taken from the curve as it was before
    // the new key; an empty curve gives 0. Unlike setKeyframe, this does not emit
    // keyframeEditCheck.
    Curve content = curveOf(curve);
    const double at = time.as(MTime::kSeconds);
    content.setKey({at, value.value_or(content.evaluate(at)), in, out});
    setCurve(curve, content);
}

} // namespace host
