/*
 * Answers questions about attributes: the properties of one, the list of those on a node, their
 * names and whether they exist. Two tables drive the work: kQueries pairs a flag with a function
 * that computes an answer, and kFilters pairs a flag with a test that a plug must pass. The tables
 * are also read at registration, so a new row adds both the flag and its behaviour. Listing walks
 * the attribute tree recursively through listPlug, which asks passes about each plug on the way.
 */
#include "commands/AttributeTypes.h"
#include "commands/Lookup.h"
#include "commands/SceneCommands.h"
#include "graph/Graph.h"
#include "mel/Interpreter.h"

#include <algorithm>
#include <cctype>

namespace host {
namespace {

using Kind = Attribute::Kind;
using Limit = std::optional<double> Attribute::*;

/// "diffuseColor" gives "Diffuse Color".
std::string niceName(const Attribute& attribute)
{
    // A nice name stored on the attribute is used as it stands; the rest only derives one when
    // there is none.
    if (!attribute.niceName.empty())
        return attribute.niceName;
    std::string words;
    // The character functions of cctype are undefined for negative values other than EOF, and
    // plain char may be signed, hence unsigned char here and in the loop.
    unsigned char previous = 0;
    for (const unsigned char letter : attribute.name) {
        // A space goes in only where a lower-case letter is followed by a capital or a digit. So
        // "input12" gives "Input 12" and "rotateXY" gives "Rotate XY", with no break inside a run
        // of digits or capitals.
        if (std::islower(previous) && (std::isupper(letter) || std::isdigit(letter)))
            words += ' ';
        words += static_cast<char>(words.empty() ? std::toupper(letter) : letter);
        previous = letter;
    }
    return words;
}

/// The attribute itself, or the children of a tuple.
std::vector<const Attribute*> componentsOf(const Attribute& attribute)
{
    std::vector<const Attribute*> components;
    for (const AttributePtr& child : attribute.children)
        components.push_back(child.get());
    // An attribute without children stands for itself, so callers loop the same way over both and
    // the result is never empty. The pointers do not own anything and hold only as long as the
    // attribute does.
    return components.empty() ? std::vector{&attribute} : components;
}

// A tuple has a limit only if every component has it: a minimum on two of three children counts as
// none. limitValues depends on this before it dereferences the optionals.
bool hasLimit(const Attribute& attribute, Limit limit)
{
    return std::ranges::all_of(componentsOf(attribute), [&](const Attribute* part) { return bool(part->*limit); });
}

// With several limits all must be present, so rangeExists is true only if both the minimum and the
// maximum are there.
template <Limit... limits>
mel::Value limitsExist(const Attribute& attribute)
{
    return (hasLimit(attribute, limits) && ...);
}

// Lists limit by limit, then component by component: the range of a tuple of three is its three
// minimums followed by its three maximums, 6 numbers in all.
template <Limit... limits>
mel::Value limitValues(const Attribute& attribute)
{
    mel::FloatArray values;
    for (const Limit limit : {limits...}) {
        // A missing limit is an error rather than an empty answer; the matching Exists flags let a
        // script ask beforehand.
        if (!hasLimit(attribute, limit))
            throw Error("The attribute '" + attribute.name + "' has no such limit.");
        // Each component is converted by its own unit, as the children of a compound need not
        // share one.
        for (const Attribute* part : componentsOf(attribute))
            values.push_back(toUiUnit(*(part->*limit), part->unit));
    }
    return values;
}

// Covers the properties that are answered just as they are stored; the pointer to member is a
// template argument, so each instance fits the plain function pointer in Query.
template <auto member>
mel::Value memberOf(const Attribute& attribute)
{
    return attribute.*member;
}

// Components that are not numbers are left out, so the answer can be shorter than the list of
// children, and empty for an attribute that holds no number.
mel::Value defaults(const Attribute& attribute)
{
    mel::FloatArray values;
    for (const Attribute* part : componentsOf(attribute))
        if (part->isNumber())
            values.push_back(toUiUnit(part->defaultValue.toDouble(), part->unit));
    return values;
}

mel::Value childNames(const Attribute& attribute)
{
    mel::StringArray names;
    for (const AttributePtr& child : attribute.children)
        names.push_back(child->name);
    return names;
}

// A row of kQueries. The answer is a plain function pointer, so lambdas used here cannot capture
// anything.
struct Query {
    const char* shortName;
    const char* longName;
    mel::Value (*answer)(const Attribute&);
};

using Described = const Attribute&;
using Names = mel::StringArray;

// The order decides which flag is answered when several are given, as attributeQuery stops at the
// first match. The matching goes by long name; the short one is only needed for the syntax.
constexpr Query kQueries[] = {
    {"sn", "shortName", memberOf<&Attribute::shortName>},
    {"ln", "longName", memberOf<&Attribute::name>},
    {"nn", "niceName", [](Described it) -> mel::Value { return niceName(it); }},
    {"at", "attributeType", [](Described it) -> mel::Value { return attributeTypeName(it); }},
    {"ld", "listDefault", defaults},
    {"lc", "listChildren", childNames},
    {"lp", "listParent", [](Described it) -> mel::Value { return it.parent ? Names{it.parent->name} : Names{}; }},
    {"le", "listEnum", [](Described it) -> mel::Value { return it.fields.empty() ? Names{} : Names{enumFields(it)}; }},
    {"nc", "numberOfChildren", [](Described it) -> mel::Value { return mel::IntArray{int(it.children.size())}; }},
    {"e", "enum", [](Described it) -> mel::Value { return it.kind == Kind::Enum; }},
    {"msg", "message", [](Described it) -> mel::Value { return it.kind == Kind::Message; }},
    {"ct", "categories", memberOf<&Attribute::categories>},
    {"min", "minimum", limitValues<&Attribute::min>},
    {"max", "maximum", limitValues<&Attribute::max>},
    {"r", "range", limitValues<&Attribute::min, &Attribute::max>},
    {"smn", "softMin", limitValues<&Attribute::softMin>},
    {"smx", "softMax", limitValues<&Attribute::softMax>},
    {"s", "softRange", limitValues<&Attribute::softMin, &Attribute::softMax>},
    {"mne", "minExists", limitsExist<&Attribute::min>},
    {"mxe", "maxExists", limitsExist<&Attribute::max>},
    {"re", "rangeExists", limitsExist<&Attribute::min, &Attribute::max>},
    {"sme", "softMinExists", limitsExist<&Attribute::softMin>},
    {"sxe", "softMaxExists", limitsExist<&Attribute::softMax>},
    {"se", "softRangeExists", limitsExist<&Attribute::softMin, &Attribute::softMax>},
    {"m", "multi", memberOf<&Attribute::array>},
    {"rd", "readable", memberOf<&Attribute::readable>},
    {"w", "writable", memberOf<&Attribute::writable>},
    {"c", "connectable", memberOf<&Attribute::connectable>},
    {"st", "storable", memberOf<&Attribute::storable>},
    {"ci", "cachedInternally", memberOf<&Attribute::cached>},
    {"k", "keyable", memberOf<&Attribute::keyable>},
    {"ch", "channelBox", memberOf<&Attribute::channelBox>},
    {"h", "hidden", memberOf<&Attribute::hidden>},
    {"i", "internal", memberOf<&Attribute::internal>},
    {"im", "indexMatters", memberOf<&Attribute::indexMatters>},
    {"uac", "usedAsColor", memberOf<&Attribute::usedAsColor>},
    {"uaf", "usedAsFilename", memberOf<&Attribute::usedAsFilename>},
    {"umb", "usesMultiBuilder", memberOf<&Attribute::usesArrayDataBuilder>},
    {"ws", "worldspace", memberOf<&Attribute::worldSpace>},
    {"aa", "affectsAppearance", memberOf<&Attribute::affectsAppearance>},
    {"rs", "renderSource", memberOf<&Attribute::renderSource>},
};

mel::Value attributeQuery(const mel::Arguments& arguments)
{
    const std::string name = arguments.object();
    // With -type the attribute is looked up on the node type and -node is ignored; otherwise a
    // node has to be named.
    const Attribute* attribute = arguments.has("type") ? requireType(arguments.string("type")).findAttribute(name)
                                                       : requireNode(arguments.string("node")).findAttribute(name);
    // Must come before the null check below, because for -exists a missing attribute is an answer,
    // false, and not an error.
    if (arguments.has("exists"))
        return attribute != nullptr;
    if (!attribute)
        throw Error("attributeQuery: No attribute named '" + name + "'.");
    for (const Query& query : kQueries)
        if (arguments.has(query.longName))
            return query.answer(*attribute);
    throw Error("attributeQuery needs a flag that says what to query.");
}

// A row of kFilters: the test sees the plug and not just the attribute, since being locked or
// keyable is asked of the plug.
struct Filter {
    const char* shortName;
    const char* longName;
    bool (*accepts)(const Plug&);
};

// Some tests look at more than one property: keyable turns away compounds, whose children are then
// judged by themselves, and settable needs a plug that is both writable and unlocked.
constexpr Filter kFilters[] = {
    {"r", "read", [](const Plug& plug) { return plug.attribute->readable; }},
    {"w", "write", [](const Plug& plug) { return plug.attribute->writable; }},
    {"ro", "readOnly", [](const Plug& plug) { return !plug.attribute->writable; }},
    {"s", "scalar", [](const Plug& plug) { return plug.attribute->isNumber() && !plug.isArray(); }},
    {"hd", "hasData", [](const Plug& plug) { return plug.attribute->kind != Kind::Message; }},
    {"v", "visible", [](const Plug& plug) { return !plug.attribute->hidden; }},
    {"c", "connectable", [](const Plug& plug) { return plug.attribute->connectable; }},
    {"k", "keyable", [](const Plug& plug) { return plug.isKeyable() && plug.attribute->children.empty(); }},
    {"l", "locked", [](const Plug& plug) { return plug.isLocked(); }},
    {"u", "unlocked", [](const Plug& plug) { return !plug.isLocked(); }},
    {"se", "settable", [](const Plug& plug) { return plug.attribute->writable && !plug.isLocked(); }},
    {"ud", "userDefined", [](const Plug& plug) { return plug.attribute->origin == Attribute::Origin::Dynamic; }},
    {"ex", "extension", [](const Plug& plug) { return plug.attribute->origin == Attribute::Origin::Extension; }},
    {"uf", "usedAsFilename", [](const Plug& plug) { return plug.attribute->usedAsFilename; }},
};

// All the filters given must accept the plug, so -locked together with -unlocked lists nothing.
// The repeatable flags -string and -category are each satisfied by one fitting value, but both
// must be satisfied if both are given.
bool passes(const Plug& plug, const mel::Arguments& arguments)
{
    for (const Filter& filter : kFilters)
        if (arguments.has(filter.longName) && !filter.accepts(plug))
            return false;
    // A flag that is absent sets no condition and counts as passed.
    const auto anyGiven = [&](const char* flag, auto&& fits) {
        return !arguments.has(flag) || std::ranges::any_of(arguments.strings(flag), fits);
    };
    const Attribute& attribute = *plug.attribute;
    // Patterns are compared with the long name, even when -shortNames changes what is listed.
    return anyGiven("string", [&](const auto& pattern) { return matchesWildcard(pattern, attribute.name); }) &&
           anyGiven("category", [&](const auto& name) { return std::ranges::count(attribute.categories, name) > 0; });
}

/// With -multi an array is listed as its elements, "ramp[0].position"; without, as its attributes, "ramp.position".
void listPlug(const Plug& plug, const std::string& prefix, const mel::Arguments& arguments, mel::StringArray& names)
{
    // The array is not listed by its own name here, only through its elements, so one without
    // elements adds nothing.
    if (plug.isArray() && arguments.has("multi")) {
        for (const int index : plug.elements())
            listPlug(plug.element(index), prefix, arguments, names);
        return;
    }
    const bool longNames = !arguments.has("shortNames");
    const std::string own = longNames ? plug.attribute->name : plug.attribute->shortName;
    // Only the full name carries the prefix and the index. For "ramp[0].position", -leaf leaves
    // "position", and for the element "ramp[0]" it leaves "ramp".
    const std::string name = prefix + own + (plug.isElement() ? "[" + std::to_string(plug.logicalIndex()) + "]" : "");
    // A plug that is turned away does not end the walk: its children are still visited and tested
    // themselves.
    if (passes(plug, arguments))
        names.push_back(arguments.has("leaf") ? own : name);

    // Only below an array does a child need its parent's name, as in "ramp[0].position"; with an
    // array depth of zero the prefix is dropped, and a child such as "translateX" is listed alone.
    const std::string childPrefix = plug.attribute->arrayDepth() > 0 ? name + "." : "";
    // The indices go along unchanged, so that the children belong to the same element as their
    // parent.
    for (const AttributePtr& child : plug.attribute->children)
        listPlug({plug.node, child.get(), plug.indices}, childPrefix, arguments, names);
}

mel::Value listAttr(const mel::Arguments& arguments)
{
    mel::StringArray names;
    for (const Target& target : targetsOrSelection(arguments)) {
        if (!target.member.empty()) {
            // A whole array is kept as named, because listPlug decides by -multi whether to expand
            // it.
            const Plug plug = requirePlug(target, WholeArray::Keep);
            const bool inArray = plug.attribute->parent && plug.attribute->parent->arrayDepth() > 0;
            // From an element the way up leads through its array first, to reach the compound that
            // holds the array. The parent's path is used only if that parent has an array depth
            // above zero, so that a named member gets the same kind of prefix as in a full
            // listing.
            const Plug parent = plug.isElement() ? plug.array().parent() : plug.parent();
            listPlug(plug, inArray ? parent.path(!arguments.has("shortNames")) + "." : "", arguments, names);
            continue;
        }
        // Only attributes without a parent start a walk; listPlug reaches the others from there,
        // and without this test they would be listed twice.
        for (const Attribute* attribute : target.node->allAttributes())
            if (!attribute->parent)
                listPlug(target.node->plug(*attribute), "", arguments, names);
    }
    return names;
}

mel::Value attributeName(const mel::Arguments& arguments)
{
    const Attribute& attribute = *requirePlug(arguments.object()).attribute;
    // If several flags are given, -long wins over -short; with neither, the nice name is returned,
    // so -nice needs no test.
    if (arguments.has("long"))
        return attribute.name;
    return arguments.has("short") ? attribute.shortName : niceName(attribute);
}

// Takes the attribute first and the node second. An unknown node gives false instead of an error,
// which lets scripts ask before they use either.
mel::Value attributeExists(const mel::Arguments& arguments)
{
    const Node* node = graph().findNode(arguments.object(1));
    return node && node->findAttribute(arguments.object(0));
}

} // namespace

void addAttributeQueryCommands(mel::Interpreter& interpreter)
{
    // These three flags are handled by attributeQuery itself. Those appended from kQueries take no
    // value, since they only choose what to answer.
    mel::Syntax querySyntax{.flags = {{"n", "node", "s"}, {"typ", "type", "s"}, {"ex", "exists"}}, .maxObjects = 1};
    for (const Query& query : kQueries)
        querySyntax.flags.push_back({query.shortName, query.longName});
    interpreter.addCommand("attributeQuery", querySyntax, attributeQuery);

    // The first three flags shape the names that listPlug writes, while -string and -category
    // narrow the list; MultiUse lets passes see several values for each.
    mel::Syntax listSyntax{.flags = {{"m", "multi"},
                                     {"sn", "shortNames"},
                                     {"lf", "leaf"},
                                     {"st", "string", "s", mel::MultiUse},
                                     {"ct", "category", "s", mel::MultiUse}}};
    for (const Filter& filter : kFilters)
        listSyntax.flags.push_back({filter.shortName, filter.longName});
    interpreter.addCommand("listAttr", listSyntax, listAttr);
    interpreter.addCommand("attributeName", {.flags = {{"n", "nice"}, {"l", "long"}, {"s", "short"}}, .maxObjects = 1},
                           attributeName);
    interpreter.addCommand("attributeExists", {.maxObjects = 2}, attributeExists);
}

} // namespace host
