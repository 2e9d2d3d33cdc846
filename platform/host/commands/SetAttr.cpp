/*
 * Takes apart the arguments of a setAttr call and writes the values to plugs. The constructor of
 * SetAttrCall separates flags, plug name and values, and turns a size into a range of indices.
 * `assignValues` then spreads the flat list of values over the leaves of each plug in the range,
 * converting units and applying limits on the way. `listPlugs` expands a range into separate
 * plugs, up to a fixed length.
 */
#include "commands/SetAttr.h"

#include "commands/AttributeTypes.h"
#include "commands/ValueText.h"
#include "graph/Error.h"

#include <algorithm>

namespace host {
namespace {

const mel::Syntax kSyntax{.flags = {{"typ", "type", "s"},
                                    {"l", "lock", "b"},
                                    {"k", "keyable", "b"},
                                    {"c", "clamp"},
                                    {"s", "size", "i"},
                                    // Hints for a channel box and for memory, neither of which the host needs.
                                    {"cb", "channelBox", "b"},
                                    {"ca", "caching", "b"},
                                    {"av", "alteredValue"},
                                    {"ch", "capacityHint", "i"}}};

// Only text can be a flag, so a negative number such as -5 is left to be a value. The dash is
// dropped before the lookup.
const mel::Flag* flagIn(const mel::Argument& argument)
{
    const std::string* text = argument.value.getIf<std::string>();
    return text && text->starts_with('-') ? kSyntax.find(std::string_view(*text).substr(1)) : nullptr;
}

/// The plugs below `plug` that hold a value each, in order.
void collectLeaves(const Plug& plug, std::vector<Plug>& leaves)
{
    if (plug.isArray() || plug.attribute->kind == Attribute::Kind::Message)
        throw Error("The attribute '" + plug.name() + "' holds no value that can be set.");
    // An attribute without children is its own leaf. Compounds are walked depth first, which fixes
    // the order in which values are matched to leaves.
    if (plug.attribute->children.empty())
        leaves.push_back(plug);
    for (std::size_t i = 0; i < plug.attribute->children.size(); ++i)
        collectLeaves(plug.child(i), leaves);
}

// Numbers are converted from the user's unit to the scene's before they meet the limits. Other
// values pass through unchanged.
Value inSceneUnits(const Plug& plug, const Value& value, Limits limits)
{
    const Attribute& attribute = *plug.attribute;
    if (!value.isNumber())
        return value;
    const double number = fromUiUnit(value.toDouble(), attribute.unit);
    if (limits == Limits::Ignore || attribute.numericType == MFnNumericData::kBoolean)
        return number;

    // A limit that was given as a float must not refuse the very number that it was rounded from.
    const auto stored = [&](double exact) { return attribute.coerce(exact).value_or(exact).toDouble(); };
    // With a maximum of 10, the number 12 throws if limits are refused and otherwise becomes 10.
    // The message shows the limit in the user's unit.
    const auto atLimit = [&](double limit, const std::string& side) {
        if (limits == Limits::Refuse)
            throw Error("Cannot set the attribute '" + plug.name() + "' " + side + " value of " +
                        mel::Value(toUiUnit(limit, attribute.unit)).toString() + ".");
        return limit;
    };
    if (attribute.min && stored(number) < stored(*attribute.min))
        return atLimit(*attribute.min, "below its min");
    if (attribute.max && stored(number) > stored(*attribute.max))
        return atLimit(*attribute.max, "past its max");
    return number;
}

} // namespace

// Flags may stand before, between or after the values, so they are collected first and parsed
// together. A size of 3 with values turns "a.b" into "a.b[0:2]", unless the name ends in an index
// already.
SetAttrCall::SetAttrCall(const mel::ArgumentList& arguments)
{
    mel::ArgumentList flags;
    bool typed = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const mel::Flag* flag = flagIn(*argument);
        // Once both the type and the plug are known, text that looks like a flag but is not bare
        // counts as a value, so a string attribute can be set to "-k".
        if (flag && (argument->bare || !typed || plug.empty())) {
            typed = typed || flag->longName == "type";
            flags.push_back(*argument);
            // The flag's own value moves along with it, or it would be taken for the plug or for a
            // value.
            if (!flag->types.empty() && argument + 1 != arguments.end())
                flags.push_back(*++argument);
        } else if (plug.empty()) {
            plug = argument->value.toString();
        } else if (argument->value.isNumber() || argument->value.isString()) {
            values.push_back(argument->value);
        } else {
            // An array is unpacked into its elements by passing it through Arguments, so arrays
            // and single values end up in one flat list.
            const mel::Arguments spread({}, {*argument});
            values.insert(values.end(), spread.objects().begin(), spread.objects().end());
        }
    }
    // An unknown flag ahead of the plug ends up in `plug`, which is why a leading dash gets its
    // own message.
    if (plug.find('.') == std::string::npos)
        throw Error(plug.starts_with('-') ? "Invalid flag: " + plug : "No attribute was specified.");

    const mel::Arguments parsed(kSyntax, flags);
    type = parsed.string("type");
    clamp = parsed.has("clamp");
    // With values, the size of an array stands for the range of all its elements.
    if (const int size = parsed.integer("size"); size > 0 && !values.empty() && !plug.ends_with(']'))
        plug += "[0:" + std::to_string(size - 1) + "]";
    // Assigned only if the flag was given, so that leaving it out differs from turning it off.
    if (parsed.has("lock"))
        lock = parsed.boolean("lock");
    if (parsed.has("keyable"))
        keyable = parsed.boolean("keyable");
}

void assignValues(const PlugRange& plugs, const std::vector<Value>& values, Limits limits)
{
    std::vector<Plug> leaves;
    collectLeaves(plugs[0], leaves);
    // Two plugs with three leaves each need exactly six values. The first plug stands for all in
    // this count, which is checked before anything is set.
    if (leaves.size() * plugs.size() != values.size())
        throw Error(leaves.size() * plugs.size() > values.size() ? "Not enough data was provided."
                                                                 : "Too much data was provided.");
    auto next = values.begin();
    for (std::size_t position = 0; position < plugs.size(); ++position) {
        const Plug plug = plugs[position];
        leaves.clear();
        collectLeaves(plug, leaves);
        // All leaves of a plug are converted before any is set, so a refused value leaves that
        // plug as it was.
        std::vector<Value> converted;
        for (const Plug& leaf : leaves)
            converted.push_back(inSceneUnits(leaf, *next++, limits));

        // Direct children are set together in one call. A plug that is its own leaf, or one with
        // nested compounds, has its leaves set one by one.
        if (std::ranges::all_of(leaves, [&](const Plug& leaf) { return leaf.parent() == plug; }))
            plug.setChildren(converted);
        else
            for (std::size_t i = 0; i < leaves.size(); ++i)
                leaves[i].set(converted[i]);
    }
}

std::vector<Plug> listPlugs(const PlugRange& plugs)
{
    // Tested before the list is built: 4096 plugs are accepted, 4097 are refused.
    constexpr std::size_t kLongestRange = 4096;
    if (plugs.size() > kLongestRange)
        throw Error("The range of indices is too long.");
    std::vector<Plug> all;
    for (std::size_t position = 0; position < plugs.size(); ++position)
        all.push_back(plugs[position]);
    return all;
}

} // namespace host
