/*
 * Carries out the commands that add, edit and delete dynamic attributes of nodes and extension
 * attributes of node types, and turns an attribute back into flags. A new attribute is built from
 * its flags, then passes through a waiting list that holds a tree back until its last child has
 * arrived; the node or type gets the whole tree at once. Editing shares the step that applies the
 * settings. Two tables of flags drive the syntax, the settings and the text, which keeps the three
 * in agreement.
 */
#include "commands/AddAttr.h"

#include "commands/AttributeTypes.h"
#include "commands/Lookup.h"
#include "commands/SceneCommands.h"
#include "commands/ValueText.h"
#include "graph/AttributeBuilder.h"
#include "graph/Graph.h"
#include "graph/HeldTime.h"
#include "graph/Host.h"
#include "mel/Interpreter.h"

#include <algorithm>
#include <map>

namespace host {
namespace {

using Kind = Attribute::Kind;

// One flag that sets a bool of the attribute. The pointer to the member lets a loop handle all
// rows alike.
struct Switch {
    const char* shortName;
    const char* longName;
    bool Attribute::*member;
    // False for a flag whose presence says it all, such as -multi.
    bool takesValue = true;
};

// A new row is enough to have the flag parsed, applied and written. Those without a value are
// written bare, so their default has to be false.
constexpr Switch kSwitches[] = {
    {"r", "readable", &Attribute::readable},
    {"w", "writable", &Attribute::writable},
    {"s", "storable", &Attribute::storable},
    {"ci", "cachedInternally", &Attribute::cached},
    {"k", "keyable", &Attribute::keyable},
    {"h", "hidden", &Attribute::hidden},
    {"is", "internalSet", &Attribute::internal},
    {"im", "indexMatters", &Attribute::indexMatters},
    {"m", "multi", &Attribute::array, false},
    {"uac", "usedAsColor", &Attribute::usedAsColor, false},
    {"uaf", "usedAsFilename", &Attribute::usedAsFilename, false},
};

struct Limit {
    const char* shortName;
    const char* longName;
    const char* meaning; // as a refusal names it
    // Empty when the attribute has no such limit.
    std::optional<double> Attribute::*member;
};

constexpr Limit kLimits[] = {{"min", "minValue", "minimum", &Attribute::min},
                             {"max", "maxValue", "maximum", &Attribute::max},
                             {"smn", "softMinValue", "soft minimum", &Attribute::softMin},
                             {"smx", "softMaxValue", "soft maximum", &Attribute::softMax}};

/// The attributes that still wait for children, with the number that each is to have.
struct Unfinished {
    struct Entry {
        AttributePtr attribute;
        std::size_t childCount;
    };
    std::vector<Entry> entries;

    /// Answers the top-level attribute if `attribute` completes it.
    AttributePtr add(const AttributePtr& attribute, const mel::Arguments& arguments);
};

// A compound states its number of children, while a numeric type with several components implies
// it. The answer is 0, not 1, for a plain number, which waits for nothing.
std::size_t declaredChildCount(const Attribute& attribute, const mel::Arguments& arguments)
{
    if (attribute.kind == Kind::Compound) {
        if (arguments.integer("numberOfChildren") < 1)
            throw Error("A compound attribute needs -numberOfChildren.");
        return arguments.integer("numberOfChildren");
    }
    const unsigned count = attribute.kind == Kind::Numeric ? attr::componentsOf(attribute.numericType).count : 1;
    return count > 1 ? count : 0;
}

// Takes attributes one command at a time, parents before children. For a compound of 2, the
// compound and its first child answer null, and the second child answers the compound. An
// attribute with neither parent nor children is its own root and comes back at once.
AttributePtr Unfinished::add(const AttributePtr& attribute, const mel::Arguments& arguments)
{
    const std::size_t childCount = declaredChildCount(*attribute, arguments);
    if (arguments.has("parent")) {
        const std::string name = arguments.string("parent");
        const auto parent = std::ranges::find_if(entries, [&](const Entry& entry) {
            // A parent that is already full does not match, so its name finds another waiting
            // entry with room, if there is one.
            return (entry.attribute->name == name || entry.attribute->shortName == name) &&
                   entry.attribute->children.size() < entry.childCount;
        });
        if (parent == entries.end())
            throw Error("The parent attribute '" + name + "' does not exist or has all its children.");
        if (parent->attribute->kind == Kind::Numeric && !attribute->isNumber())
            throw Error("The children of '" + name + "' must be numbers.");
        int depth = 0;
        for (const Attribute* above = parent->attribute.get(); above; above = above->parent)
            ++depth;
        // `depth` counts the parent and those above it, so a child may still go below 16 levels
        // but not below 17. If the attribute is itself an array, it adds one to the array depth.
        // These tests come before addChild, so a refusal leaves the tree as it was.
        if (depth > 16 || parent->attribute->arrayDepth() + attribute->array > Plug::kMaxArrayDepth)
            throw Error("The attribute '" + attribute->name + "' is nested too deeply.");
        parent->attribute->addChild(attribute);
    }
    if (childCount > 0)
        entries.push_back({attribute, childCount});

    const AttributePtr root = attribute->root().shared();
    const auto belongs = [&](const Entry& entry) { return entry.attribute->isWithin(*root); };
    // A nested compound waits too: the root is held back until each level of its own tree is full.
    // Other trees in the list don't matter.
    for (const Entry& entry : entries)
        if (belongs(entry) && entry.attribute->children.size() < entry.childCount)
            return nullptr;
    // A finished tree leaves the list with its nested entries, so later children can't be added to
    // it here.
    std::erase_if(entries, belongs);
    return root;
}

// Changes what the flags name and leaves the rest, so it serves new and existing attributes alike.
void applySettings(Attribute& attribute, const mel::Arguments& arguments)
{
    // Before any change, so that an attribute edited with a default or a limit that no time can hold stays as it was.
    if (attribute.unit == Unit::Time) {
        if (arguments.has("defaultValue"))
            refuseUnheldTime("Cannot set the default of the attribute '" + attribute.name + "' to ",
                             arguments.number("defaultValue"));
        for (const Limit& limit : kLimits)
            if (arguments.has(limit.longName))
                refuseUnheldTime(std::string("Cannot set the ") + limit.meaning + " of the attribute '" +
                                     attribute.name + "' to ",
                                 arguments.number(limit.longName));
    }
    for (const Switch& option : kSwitches)
        if (arguments.has(option.longName))
            attribute.*option.member = arguments.boolean(option.longName);
    // Limits arrive in the unit of the user interface and are stored in the internal one;
    // addAttrText converts them back.
    for (const Limit& limit : kLimits)
        if (arguments.has(limit.longName))
            attribute.*limit.member = fromUiUnit(arguments.number(limit.longName), attribute.unit);
    // Builds a whole enum attribute from the text just to take over its fields.
    if (arguments.has("enumName"))
        attribute.fields = attr::enumeration(attribute.name, attribute.shortName, arguments.string("enumName"))->fields;
    // No fromUiUnit here, unlike for the limits, and addAttrText writes the default without
    // converting it too. Attributes that are not numbers ignore the flag.
    if (arguments.has("defaultValue") && attribute.isNumber())
        attribute.defaultValue = attribute.coerce(arguments.number("defaultValue")).value_or(Value());
    if (arguments.has("disconnectBehaviour")) {
        // 0 deletes the attribute on disconnection and 1 resets it. Another number, such as 2,
        // clears both.
        attribute.deleteOnDisconnect = arguments.integer("disconnectBehaviour") == 0;
        attribute.resetOnDisconnect = arguments.integer("disconnectBehaviour") == 1;
    }
    // Without the flag, the present name is its own fallback.
    attribute.niceName = arguments.string("niceName", attribute.niceName);
    // Categories are added to those already there, so an edit can't take one away.
    for (const std::string& category : arguments.strings("category"))
        attribute.categories.push_back(category);
}

AttributePtr makeAttribute(const mel::Arguments& arguments)
{
    const auto attribute = std::make_shared<Attribute>();
    // With just one of the two names given, it serves as both: -longName width also makes the
    // short name "width".
    attribute->name = arguments.string("longName", arguments.string("shortName"));
    attribute->shortName = arguments.string("shortName", attribute->name);
    for (const std::string& name : {attribute->name, attribute->shortName})
        if (name.empty() || name.find_first_of(".[]| \t\n\"") != std::string::npos)
            throw Error("'" + name + "' is not a valid attribute name.");

    // -dataType wins if both type flags are given. With neither, the attribute is a double.
    const bool typed = arguments.has("dataType");
    const std::string type = typed ? arguments.string("dataType") : arguments.string("attributeType", "double");
    if (!(typed ? setDataType(*attribute, type) : setAttributeType(*attribute, type)))
        throw Error("Type specified for new attribute is unknown: " + type);
    // The default depends on the type, so it comes after the type is set, and before the settings,
    // which may replace it. A matrix starts as the identity.
    if (attribute->isNumber())
        attribute->defaultValue = attribute->coerce(0).value_or(Value());
    else if (attribute->kind == Kind::Matrix)
        attribute->defaultValue = MMatrix();
    applySettings(*attribute, arguments);
    return attribute;
}

// An edit takes one attribute by its plug, while adding takes nodes, or the selection.
mel::Value addAttrCommand(const mel::Arguments& arguments)
{
    if (arguments.isEdit()) {
        const Plug plug = requirePlug(arguments.object());
        if (plug.attribute->origin != Attribute::Origin::Dynamic)
            throw Error("Only a dynamic attribute can be edited: " + plug.name());
        applySettings(*plug.attribute->shared(), arguments);
        // The edit changes the attribute itself and not through its node, so the scene is marked
        // as changed here.
        graph().modified = true;
        return {};
    }
    for (const Target& target : targetsOrSelection(arguments))
        addAttr(*target.node, arguments);
    return {};
}

mel::Value deleteAttr(const mel::Arguments& arguments)
{
    // With -attribute, the object "ball" and the attribute "width" give "ball.width". Without it,
    // the object must name the whole plug.
    const std::string suffix = arguments.has("attribute") ? "." + arguments.string("attribute") : "";
    for (const std::string& name : arguments.objectNames()) {
        const Plug plug = requirePlug(name + suffix);
        // A child can't go alone, as its parent was made for a fixed number of children. Names
        // before the refused one have already been deleted.
        if (plug.attribute->origin != Attribute::Origin::Dynamic || plug.attribute->parent || plug.isLocked())
            throw Error("Cannot delete static, child or locked attribute '" + plug.name() + "'.");
        plug.node->removeAttribute(*plug.attribute);
    }
    return {};
}

mel::Value addExtension(const mel::Arguments& arguments)
{
    // Holds the trees that still wait, by node type, so that a compound can be built over several
    // commands. It is a type of its own because `service` finds things by type.
    struct UnfinishedExtensions : std::map<const NodeType*, Unfinished> {};
    NodeType& type = requireType(arguments.string("nodeType"));
    // Null is no error: the attribute is waiting for the rest of its tree.
    if (const AttributePtr whole = service<UnfinishedExtensions>()[&type].add(makeAttribute(arguments), arguments))
        graph().addExtension(type, whole);
    return {};
}

mel::Value deleteExtension(const mel::Arguments& arguments)
{
    NodeType& type = requireType(arguments.string("nodeType"));
    const Attribute* attribute = type.extensions.find(arguments.string("attribute"));
    if (!attribute)
        throw Error("No extension attribute '" + arguments.string("attribute") + "' on type " + type.name + ".");
    graph().removeExtension(type, *attribute);
    return {};
}

} // namespace

const mel::Syntax& addAttrSyntax()
{
    // Made once, at the first call, so the reference stays valid.
    static const mel::Syntax syntax = [] {
        mel::Syntax made{.flags = {{"ln", "longName", "s"},
                                   {"sn", "shortName", "s"},
                                   {"nn", "niceName", "s"},
                                   {"at", "attributeType", "s"},
                                   {"dt", "dataType", "s", mel::MultiUse},
                                   {"dv", "defaultValue", "f"},
                                   {"en", "enumName", "s"},
                                   {"p", "parent", "s"},
                                   {"nc", "numberOfChildren", "i"},
                                   {"dcb", "disconnectBehaviour", "i"},
                                   {"ct", "category", "s", mel::MultiUse}},
                         .edit = true};
        for (const Switch& option : kSwitches)
            made.flags.push_back({option.shortName, option.longName, option.takesValue ? "b" : ""});
        for (const Limit& limit : kLimits)
            made.flags.push_back({limit.shortName, limit.longName, "f"});
        return made;
    }();
    return syntax;
}

// Adds the attribute, or keeps it among the node's attachments until its tree is complete. With a
// list for each node, trees of the same name on two nodes don't mix.
void addAttr(Node& node, const mel::Arguments& arguments)
{
    const AttributePtr attribute = makeAttribute(arguments);
    if (node.findAttribute(attribute->name) || node.findAttribute(attribute->shortName))
        throw Error("The node '" + node.name() + "' already has an attribute '" + attribute->name + "'.");
    if (const AttributePtr whole = node.attachments.get<Unfinished>().add(attribute, arguments))
        node.addAttribute(whole);
}

// Gives the flags from which addAttr can make the attribute again, without its children. A child
// names its parent, so the parent's text has to be run first.
std::string addAttrText(const Attribute& attribute)
{
    std::string text = "-sn " + mel::quote(attribute.shortName) + " -ln " + mel::quote(attribute.name);
    // Switches that equal those of a newly made attribute are left out, which keeps the text
    // short.
    const Attribute plain;
    for (const Switch& option : kSwitches) {
        if (attribute.*option.member == plain.*option.member)
            continue;
        text += std::string(" -") + option.shortName;
        if (option.takesValue)
            text += attribute.*option.member ? " true" : " false";
    }
    if (!attribute.niceName.empty())
        text += " -nn " + mel::quote(attribute.niceName);
    for (const std::string& category : attribute.categories)
        text += " -ct " + mel::quote(category);
    if (attribute.deleteOnDisconnect || attribute.resetOnDisconnect)
        text += attribute.deleteOnDisconnect ? " -dcb 0" : " -dcb 1";
    // 0 is the default that makeAttribute sets by itself.
    if (attribute.isNumber() && attribute.defaultValue.toDouble() != 0)
        text += " -dv " + numberText(attribute.defaultValue.toDouble());
    for (const Limit& limit : kLimits)
        if (const std::optional<double> value = attribute.*limit.member)
            text += std::string(" -") + limit.shortName + " " + numberText(toUiUnit(*value, attribute.unit));
    if (attribute.kind == Kind::Enum)
        text += " -en " + mel::quote(enumFields(attribute));
    // Types with a data type name need -dt; the others go by -at.
    if (attribute.kind == Kind::Typed && !dataTypeName(attribute).empty())
        text += " -dt " + mel::quote(dataTypeName(attribute));
    else
        text += " -at " + mel::quote(attributeTypeName(attribute));
    if (attribute.parent)
        text += " -p " + mel::quote(attribute.parent->name);
    // A compound needs this number when it is read back. For a numeric type it is ignored there,
    // as the components give it.
    if (!attribute.children.empty())
        text += " -nc " + std::to_string(attribute.children.size());
    return text;
}

void addDynamicAttributeCommands(mel::Interpreter& interpreter)
{
    // Takes over the flags but not the edit mode. Objects are refused, because the command works
    // on the type that -nodeType names.
    mel::Syntax extensionSyntax{.flags = addAttrSyntax().flags, .maxObjects = 0};
    extensionSyntax.flags.push_back({"nt", "nodeType", "s"});

    interpreter.addCommand("addAttr", addAttrSyntax(), addAttrCommand);
    interpreter.addCommand("deleteAttr", {.flags = {{"at", "attribute", "s"}}, .minObjects = 1}, deleteAttr);
    interpreter.addCommand("addExtension", extensionSyntax, addExtension);
    interpreter.addCommand(
        "deleteExtension",
        {.flags = {{"nt", "nodeType", "s"}, {"at", "attribute", "s"}, {"fd", "forceDelete", "b"}}, .maxObjects = 0},
        deleteExtension);
}

} // namespace host
