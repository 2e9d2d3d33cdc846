/*
 * Runs the script commands for animation: setting and listing keys, creating and reading
 * expressions, and getting or changing the current time, the UI units and the playback range.
 * Numbers come in and go out in UI units while curves hold times in seconds, so each command
 * converts at its edge. The key commands turn every target into plugs through plugsToKey, unless a
 * curve is named by itself, in which case its own keys are used. Numbers meant as times pass
 * refuseUnheldTime before an MTime is made from them.
 */
#include "commands/AnimationCommands.h"

#include "commands/AttributeTypes.h"
#include "commands/Lookup.h"
#include "commands/SceneCommands.h"
#include "foundation/Units.h"
#include "graph/Graph.h"
#include "graph/HeldTime.h"
#include "graph/Host.h"
#include "mel/Interpreter.h"
#include "nodes/anim/AnimCurve.h"
#include "nodes/anim/Expression.h"
#include "nodes/anim/Timeline.h"

namespace host {
namespace {

// Ties a flag to the field of Playback that it reads and writes, so that the syntax and the
// command work from the same rows.
struct PlaybackTime {
    const char* shortName;
    const char* longName;
    MTime Playback::*time;
};

// The order counts in a query: playbackOptions answers the first row whose flag is given and looks
// no further.
constexpr PlaybackTime kPlaybackTimes[] = {{"min", "minTime", &Playback::minTime},
                                           {"max", "maxTime", &Playback::maxTime},
                                           {"ast", "animationStartTime", &Playback::animationStart},
                                           {"aet", "animationEndTime", &Playback::animationEnd}};

constexpr std::pair<const char*, Tangent> kTangents[] = {{"linear", Tangent::Linear},     {"flat", Tangent::Flat},
                                                         {"step", Tangent::Step},         {"spline", Tangent::Spline},
                                                         {"clamped", Tangent::Clamped},   {"plateau", Tangent::Plateau},
                                                         {"stepnext", Tangent::StepNext}, {"auto", Tangent::Auto}};

// The match is exact, case included, so "Flat" is refused. setKeyframeCommand resolves both of its
// tangents before it touches a target, so a wrong name sets no key.
Tangent tangentNamed(const std::string& name)
{
    for (const auto& [tangentName, tangent] : kTangents)
        if (name == tangentName)
            return tangent;
    throw Error("Invalid tangent type: " + name);
}

/// The number plugs that a target and the flag -attribute name; without either, the node's keyable ones.
std::vector<Plug> plugsToKey(const Target& target, const mel::Arguments& arguments)
{
    std::vector<Plug> plugs;
    // A member in the target wins, and -attribute is then not looked at for that target.
    mel::StringArray members = target.member.empty() ? arguments.strings("attribute") : mel::StringArray{target.member};
    for (const std::string& member : members) {
        const Plug plug = requirePlug(Target{target.node, target.path, member});
        // A compound is replaced by its direct children and is not listed itself. The expansion
        // goes one level deep, and plugs named this way are not tested for being keyable or
        // unlocked, unlike those found by the scan below.
        if (plug.attribute->children.empty())
            plugs.push_back(plug);
        for (std::size_t i = 0; i < plug.attribute->children.size(); ++i)
            plugs.push_back(plug.child(i));
    }
    // This scan runs only when nothing was named. It passes over locked plugs, non-numbers and
    // whatever has an array depth above zero.
    if (members.empty()) {
        for (const Attribute* attribute : target.node->allAttributes()) {
            const Plug plug = target.node->plug(*attribute);
            if (attribute->isNumber() && attribute->arrayDepth() == 0 && plug.isKeyable() && !plug.isLocked())
                plugs.push_back(plug);
        }
    }
    return plugs;
}

// The values of keys count in the UI units, and so do those of a time (frames, as a rule); curves keep seconds.
double keyValueFromUi(double number, Unit unit, const std::string& keyed)
{
    if (unit != Unit::Time)
        return fromUiUnit(number, unit);
    // The check has to come before the conversion. At 24 frames per second, a value of 48 passes
    // it and is returned as 2.0 seconds; keyed serves only the message.
    refuseUnheldTime("Cannot set a key of '" + keyed + "' to ", number);
    return MTime(number, MTime::uiUnit()).as(MTime::kSeconds);
}

// Undoes keyValueFromUi: 2.0 seconds comes back as 48 at 24 frames per second.
double keyValueToUi(double value, Unit unit)
{
    return unit == Unit::Time ? MTime(value, MTime::kSeconds).as(MTime::uiUnit()) : toUiUnit(value, unit);
}

// Gives a time in seconds, the same scale that keyValueFromUi returns, so a value read from a plug
// can be keyed without another conversion.
double internalNumber(const Value& value)
{
    return value.isTime() ? value.toTime().as(MTime::kSeconds) : value.toDouble();
}

/// An animation curve named without an attribute is keyed itself.
Node* curveNamed(const Target& target, const mel::Arguments& arguments)
{
    // With an attribute named, even a curve node is treated like other nodes, and the null result
    // sends the caller on to plugsToKey.
    const bool whole = target.member.empty() && !arguments.has("attribute");
    return whole && target.node->hasFn(MFn::kAnimCurve) ? target.node : nullptr;
}

// Gathers the times and tangents first, then sets a key at each time on each curve or plug. A
// curve named by itself adds one to the result per time, so three times add 3; for plugs the
// result adds up what setKeyframe returns.
mel::Value setKeyframeCommand(const mel::Arguments& arguments)
{
    // The flag -time may be repeated, so the uses are walked one by one to collect each time in
    // the order given.
    std::vector<MTime> times;
    for (const mel::Arguments::Use& use : arguments.uses())
        if (use.flag->longName == "time") {
            const double time = use.values.front().toFloat();
            refuseUnheldTime("Cannot set a key at ", time);
            times.emplace_back(time);
        }
    if (times.empty())
        times.push_back(currentTime());
    const Tangent in = tangentNamed(arguments.string("inTangentType", "auto"));
    const Tangent out = tangentNamed(arguments.string("outTangentType", "auto"));

    int keys = 0;
    for (const Target& target : targetsOrSelection(arguments)) {
        if (Node* curve = curveNamed(target, arguments)) {
            // No keyed plug is at hand here, so the curve's output attribute says in which unit
            // -value is to be read.
            const Unit unit = curve->findAttribute("output")->unit;
            // Without -value there is no plug to read a number from, so the empty optional is
            // handed on and setCurveKey deals with it.
            const std::optional<double> value =
                arguments.has("value") ? std::optional(keyValueFromUi(arguments.number("value"), unit, curve->name()))
                                       : std::nullopt;
            for (const MTime& time : times)
                setCurveKey(*curve, time, value, in, out);
            keys += static_cast<int>(times.size());
            continue;
        }
        for (const Plug& plug : plugsToKey(target, arguments)) {
            // The conversion is done per plug, as the same number may be an angle for one and a
            // length for the next. Without -value the plug is read once, ahead of the loop over
            // times, so all its new keys get the same value even if a key changes what the plug
            // gives.
            const double value = arguments.has("value")
                                     ? keyValueFromUi(arguments.number("value"), plug.attribute->unit, plug.name())
                                     : internalNumber(plug.read());
            for (const MTime& time : times)
                keys += setKeyframe(plug, time, value, in, out);
        }
    }
    return keys;
}

mel::Value keyframe(const mel::Arguments& arguments)
{
    if (!arguments.isQuery())
        throw Error("keyframe supports only queries.");
    mel::FloatArray numbers;
    int count = 0;
    // Adds the keys of one curve to the totals. A null curve, from a plug that none drives, is
    // treated as having no keys and adds nothing.
    const auto list = [&](Node* curve, Unit unit) {
        for (const Key& key : curve ? curveOf(*curve).keys : std::vector<Key>()) {
            ++count;
            // Times are the default answer. With both flags, time and value alternate for each
            // key: t0, v0, t1, v1.
            if (arguments.has("timeChange") || !arguments.has("valueChange"))
                numbers.push_back(MTime(key.input, MTime::kSeconds).as(MTime::uiUnit()));
            if (arguments.has("valueChange"))
                numbers.push_back(keyValueToUi(key.value, unit));
        }
    };
    for (const Target& target : targetsOrSelection(arguments)) {
        if (Node* curve = curveNamed(target, arguments)) {
            // The inputs of keys are read as seconds further up, which has a meaning only when
            // time drives the curve.
            if (!isTimeDriven(*curve))
                throw Error("'" + curve->name() + "' is not driven by time, so its keys have no times.");
            list(curve, curve->findAttribute("output")->unit);
            continue;
        }
        for (const Plug& plug : plugsToKey(target, arguments))
            list(curveDriving(plug), plug.attribute->unit);
    }
    // The count is of keys over all targets, not of numbers: three keys listed with both times and
    // values give 6 numbers but a count of 3.
    return arguments.has("keyframeCount") ? mel::Value(count) : mel::Value(numbers);
}

// A query returns the text of the expression node named as the object. Otherwise a new expression
// is made from -string, and its name is the result, which may differ from a -name that was asked
// for.
mel::Value expression(const mel::Arguments& arguments)
{
    if (arguments.isQuery()) {
        const Node& node = requireNode(arguments.object());
        if (!node.hasFn(MFn::kExpression))
            throw Error("'" + node.name() + "' is not an expression.");
        return expressionText(node);
    }
    // An absent or empty -object means no default object and is passed on as null.
    Node* object = arguments.string("object").empty() ? nullptr : &requireNode(arguments.string("object"));
    return createExpression(arguments.string("string"), object, arguments.string("name")).name();
}

mel::Value currentTimeCommand(const mel::Arguments& arguments)
{
    if (!arguments.isQuery()) {
        const double time = mel::numberArgument(arguments.objects().empty() ? "" : arguments.objects().front());
        refuseUnheldTime("Cannot set the current time to ", time);
        setCurrentTime(MTime(time));
    }
    // Read back after the change, so setting and querying share this result, expressed in the UI
    // unit.
    return currentTime().as(MTime::uiUnit());
}

// Serves MDistance, MAngle and MTime alike, since each has a Unit type, kInvalid, uiUnit and
// setUIUnit. Without the flag it does nothing, so one currentUnit command can change one, two or
// all three units.
template <class Quantity>
void setUiUnit(const mel::Arguments& arguments, const std::string& flag,
               typename Quantity::Unit (*unitNamed)(std::string_view), const char* event)
{
    if (!arguments.has(flag))
        return;
    const auto unit = unitNamed(arguments.string(flag));
    if (unit == Quantity::kInvalid)
        throw Error("Invalid " + flag + " unit: " + arguments.string(flag));
    // Naming the unit already in use must neither mark the scene as modified nor emit an event.
    if (unit == Quantity::uiUnit())
        return;
    Quantity::setUIUnit(unit);
    graph().modified = true;
    // Emitted last, so that a listener asking for the UI unit gets the new one.
    instance().emitEvent(event);
}

} // namespace

const mel::Syntax& currentUnitSyntax()
{
    static const mel::Syntax syntax{
        .flags = {{"l", "linear", "s"}, {"a", "angle", "s"}, {"t", "time", "s"}, {"f", "fullName"}},
        .query = true,
        .maxObjects = 0};
    return syntax;
}

mel::Value currentUnit(const mel::Arguments& arguments)
{
    // A query answers for one unit only: time comes before angle, and linear is the fallback when
    // neither is given. The flag -fullName affects angle and linear but not time.
    if (arguments.isQuery()) {
        if (arguments.has("time"))
            return unitName(MTime::uiUnit());
        return arguments.has("angle") ? unitName(MAngle::uiUnit(), arguments.has("fullName"))
                                      : unitName(MDistance::uiUnit(), arguments.has("fullName"));
    }
    setUiUnit<MDistance>(arguments, "linear", distanceUnitNamed, "linearUnitChanged");
    setUiUnit<MAngle>(arguments, "angle", angleUnitNamed, "angularUnitChanged");
    setUiUnit<MTime>(arguments, "time", timeUnitNamed, "timeUnitChanged");
    return {};
}

const mel::Syntax& playbackOptionsSyntax()
{
    // The lambda runs once, on the first call, and lets the flags from kPlaybackTimes be appended
    // before the syntax becomes const.
    static const mel::Syntax syntax = [] {
        mel::Syntax made{.flags = {{"by", "by", "f"}}, .query = true, .edit = true, .maxObjects = 0};
        for (const PlaybackTime& option : kPlaybackTimes)
            made.flags.push_back({option.shortName, option.longName, "f"});
        return made;
    }();
    return syntax;
}

// Changes go into a copy that is stored in one call at the end, so a refused number leaves the
// playback settings as they were.
mel::Value playbackOptions(const mel::Arguments& arguments)
{
    Playback settings = playback();
    for (const PlaybackTime& option : kPlaybackTimes) {
        if (!arguments.has(option.longName))
            continue;
        if (arguments.isQuery())
            return (settings.*option.time).as(MTime::uiUnit());
        const double time = arguments.number(option.longName);
        refuseUnheldTime(std::string("Cannot set the playback option '") + option.longName + "' to ", time);
        settings.*option.time = MTime(time);
    }
    // Reached in a query only if no time flag was given, so a bare query answers with the step.
    if (arguments.isQuery())
        return settings.by;
    // The step is a time too, the frames between those played.
    if (arguments.has("by")) {
        refuseUnheldTime("Cannot set the playback option 'by' to ", arguments.number("by"));
        settings.by = arguments.number("by");
    }
    // The animation range is widened to hold the played range, whichever of them was set. With
    // maxTime at 120, setting animationEndTime to 50 stores 120; with animationStart at 1, a
    // minTime of -10 moves it to -10.
    settings.animationStart = std::min(settings.animationStart, settings.minTime);
    settings.animationEnd = std::max(settings.animationEnd, settings.maxTime);
    setPlayback(settings);
    return {};
}

void addAnimationCommands(mel::Interpreter& interpreter)
{
    // Shared by setKeyframe and keyframe. ValueInQuery lets -attribute still carry a name in a
    // query, which keyframe needs to pick its plugs.
    const mel::Flag attribute{"at", "attribute", "s", mel::MultiUse | mel::ValueInQuery};
    interpreter.addCommand("setKeyframe",
                           {.flags = {attribute,
                                      {"t", "time", "f", mel::MultiUse},
                                      {"v", "value", "f"},
                                      {"itt", "inTangentType", "s"},
                                      {"ott", "outTangentType", "s"}}},
                           setKeyframeCommand);
    interpreter.addCommand(
        "keyframe",
        {.flags = {attribute, {"kc", "keyframeCount"}, {"tc", "timeChange"}, {"vc", "valueChange"}}, .query = true},
        keyframe);
    interpreter.addCommand("expression",
                           {.flags = {{"s", "string", "s"},
                                      {"o", "object", "s"},
                                      {"n", "name", "s"},
                                      {"ae", "alwaysEvaluate", "b"},
                                      {"uc", "unitConversion", "s"}},
                            .query = true,
                            .maxObjects = 1},
                           expression);
    interpreter.addCommand("currentTime",
                           {.flags = {{"u", "update", "b"}}, .query = true, .edit = true, .maxObjects = 1},
                           currentTimeCommand);
    interpreter.addCommand("currentUnit", currentUnitSyntax(), currentUnit);
    interpreter.addCommand("playbackOptions", playbackOptionsSyntax(), playbackOptions);
}

} // namespace host
