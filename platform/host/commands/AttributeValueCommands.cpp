/*
 * Carries out setAttr, getAttr and removeMultiInstance, which write, read and remove the values of
 * plugs. A name is resolved to a plug or a range of plugs first, and the flags then decide what is
 * done with it. Writing goes through parsing, a check that the plugs may be set, and assignment,
 * in that order, with unlocking before and locking after. Reading either answers a question about
 * the first plug or passes on to the values themselves.
 */
#include "commands/AttributeTypes.h"
#include "commands/SceneCommands.h"
#include "commands/SetAttr.h"
#include "commands/ValueText.h"
#include "graph/Error.h"
#include "graph/HeldTime.h"
#include "mel/Interpreter.h"
#include "nodes/anim/AnimCurve.h"

#include <algorithm>

namespace host {
namespace {

using Kind = Attribute::Kind;

/// A plug that only an animation curve drives can be set, until the time changes.
bool isSettable(const Plug& plug)
{
    // A driver alone does not refuse the plug: it does so when curveDriving finds no curve behind
    // it.
    if (!plug.attribute->writable || plug.isLocked() || (plug.driver() && !curveDriving(plug)))
        return false;
    // One locked or connected child is enough to refuse a whole compound, at any depth. The
    // children of an array are not looked at here.
    for (std::size_t i = 0; !plug.isArray() && i < plug.attribute->children.size(); ++i)
        if (!isSettable(plug.child(i)))
            return false;
    return true;
}

PlugRange requirePlugs(const std::string& name, WholeArray wholeArray = WholeArray::ToInstance)
{
    // Takes WholeArray::ToInstance unless told otherwise. A name without plugs becomes an error
    // here, so callers need not test for it.
    const std::optional<PlugRange> plugs = PlugRange::find(requireTarget(name), wholeArray);
    if (!plugs)
        throw Error("No object matches name: " + name);
    return *plugs;
}

void setValues(const PlugRange& plugs, const SetAttrCall& call)
{
    const std::optional<std::vector<Value>> values = parseValues(call.type, call.values, plugs.size());
    if (!values)
        throw Error("The type '" + call.type + "' is not the name of a recognized type.");
    // The check runs to its end before anything is assigned, so one locked plug leaves the others
    // in the range as they were. Plugs beyond the last value are not checked: with five plugs and
    // three values, positions 0 to 2 are.
    for (std::size_t position = 0; position < std::min(plugs.size(), values->size()); ++position)
        if (!isSettable(plugs[position]))
            throw Error("The attribute '" + plugs[position].name() +
                        "' is locked or connected and cannot be modified.");
    assignValues(plugs, *values, call.clamp ? Limits::Clamp : Limits::Refuse);
}

mel::Value setAttr(const mel::ArgumentList& arguments)
{
    const SetAttrCall call(arguments);
    const PlugRange plugs = requirePlugs(call.plug);
    // A lone plug name, or a type without values, asks for nothing that can be done. Flags such as
    // a lock may come without values.
    if (call.values.empty() && (arguments.size() == 1 || !call.type.empty()))
        throw Error("setAttr: No data was provided.");

    // The list is made once and used again for locking after the values are set. Without either
    // flag it stays empty, and both loops do nothing.
    const std::vector<Plug> flagged = call.lock || call.keyable ? listPlugs(plugs) : std::vector<Plug>();
    for (const Plug& plug : flagged) {
        if (call.keyable)
            plug.setKeyable(*call.keyable);
        // Unlocking comes before setValues, which would refuse a locked plug, and locking comes
        // after it for the same reason. One call can thus unlock and set, or set and lock. The
        // lock is optional, so a call without it matches neither comparison.
        if (call.lock == false)
            plug.setLocked(false);
    }
    if (!call.values.empty())
        setValues(plugs, call);
    if (call.lock == true)
        for (const Plug& plug : flagged)
            plug.setLocked(true);
    return {};
}

std::string typeName(const Plug& plug)
{
    // The test for an array comes first, so an array of doubles is "TdataCompound" while one of
    // its elements is "double".
    if (plug.isArray() || plug.attribute->kind == Kind::Compound)
        return "TdataCompound";
    return plug.attribute->kind == Kind::Typed ? dataTypeName(*plug.attribute) : attributeTypeName(*plug.attribute);
}

mel::Value readValues(const PlugRange& plugs, const mel::Arguments& arguments)
{
    const Plug first = plugs[0];
    // Without the time flag the default context is used. A given time is passed to
    // refuseUnheldTime before a context is made from it.
    const Context context = [&] {
        if (!arguments.has("time"))
            return Context();
        const double time = arguments.number("time");
        refuseUnheldTime("Cannot get the attribute '" + first.name() + "' at ", time);
        return Context(MTime(time));
    }();
    const Attribute& attribute = *first.attribute;
    if (attribute.kind == Kind::Message)
        throw Error("Message attributes have no data values.");
    // More than one number may be behind the name, so the answer is a flat list in the order of
    // listPlugs. This holds for an array with one element as well.
    if (plugs.size() > 1 || first.isArray() || !attribute.children.empty()) {
        mel::FloatArray numbers;
        for (const Plug& plug : listPlugs(plugs))
            appendNumbers(plug, context, numbers);
        return numbers;
    }

    const Value value = first.read(context);
    // A value that matches no field falls through and is returned as it would be without the flag.
    if (arguments.has("asString"))
        for (const Attribute::Field& field : attribute.fields)
            if (field.value == value.toInt())
                return field.name;
    return toMel(attribute, value);
}

mel::Value getAttr(const mel::Arguments& arguments)
{
    // These two need the array itself, so the name is looked up with WholeArray::Keep and not
    // through requirePlugs. The array is evaluated before its elements are counted or listed. A
    // plug that is no array has size 1 and no indices.
    if (arguments.has("size") || arguments.has("multiIndices")) {
        const Plug plug = requirePlug(arguments.object(), WholeArray::Keep);
        if (plug.isArray())
            plug.evaluate();
        if (arguments.has("multiIndices"))
            return plug.isArray() ? plug.elements() : mel::IntArray();
        return plug.isArray() ? int(plug.elements().size()) : 1;
    }
    // From here the flags are tried in turn and the first one present gives the answer, for the
    // first plug of the range.
    const PlugRange plugs = requirePlugs(arguments.object());
    if (arguments.has("type"))
        return typeName(plugs[0]);
    if (arguments.has("lock"))
        return plugs[0].isLocked();
    if (arguments.has("keyable"))
        return plugs[0].isKeyable();
    if (arguments.has("settable"))
        return isSettable(plugs[0]);
    return readValues(plugs, arguments);
}

mel::Value removeMultiInstance(const mel::Arguments& arguments)
{
    const Plug element = requirePlug(arguments.object());
    if (!element.isElement())
        throw Error("'" + element.name() + "' is not an element of a multi attribute.");
    // Connections may sit on plugs inside the element, such as a child of a compound, so the
    // node's connected plugs are searched and not just the element.
    const auto isWithin = [&](const Plug& plug) { return plug.isWithin(element); };
    if (!arguments.boolean("break") && std::ranges::any_of(element.node->connectedPlugs(), isWithin))
        throw Error("'" + element.name() + "' is connected. Use -b true to break its connections.");
    element.remove();
    return true;
}

} // namespace

void addAttributeValueCommands(mel::Interpreter& interpreter)
{
    // A raw command gets its arguments unparsed, and SetAttrCall takes them apart. The other two
    // declare their flags and receive them sorted.
    interpreter.addRawCommand("setAttr", setAttr);
    interpreter.addCommand("getAttr",
                           {.flags = {{"typ", "type"},
                                      {"s", "size"},
                                      {"mi", "multiIndices"},
                                      {"l", "lock"},
                                      {"k", "keyable"},
                                      {"se", "settable"},
                                      {"as", "asString"},
                                      {"t", "time", "f"},
                                      {"sl", "silent"}},
                            .maxObjects = 1},
                           getAttr);
    interpreter.addCommand("removeMultiInstance", {.flags = {{"b", "break", "b"}}, .maxObjects = 1},
                           removeMultiInstance);
}

} // namespace host
