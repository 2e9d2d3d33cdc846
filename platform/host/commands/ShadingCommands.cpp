/*
 * Creates shading nodes, manages sets and joins shaders to objects for MEL. addShadingCommands
 * registers the handlers, which resolve names to nodes, plugs or selection items and then change
 * the shared graph. Assigning a shader is set membership: hyperShade finds or makes a shading
 * group and adds the selected objects with addToSet, as the command sets does. defaultNavigation
 * works on plugs instead and fills in the ends that the caller leaves out.
 */
#include "commands/Lookup.h"
#include "commands/SceneCommands.h"
#include "graph/Graph.h"
#include "mel/Interpreter.h"
#include "nodes/shading/Sets.h"

#include <algorithm>

namespace host {
namespace {

using Items = std::vector<SelectionItem>;

/// Where shadingNode lists a new node, so that the Hypershade finds it.
struct Role {
    mel::Flag flag;
    const char* list;
};

// Both the search in shadingNode and the flags in addShadingCommands come from this table. If a
// call gives several role flags, the uppermost row wins. A null list sends the node to
// defaultLightSet instead.
const Role kRoles[] = {{{"as", "asShader"}, "defaultShaderList1.shaders"},
                       {{"at", "asTexture"}, "defaultTextureList1.textures"},
                       {{"au", "asUtility"}, "defaultRenderUtilityList1.utilities"},
                       {{"app", "asPostProcess"}, "postProcessList1.postProcesses"},
                       {{"ar", "asRendering"}, "defaultRenderingList1.rendering"},
                       {{"al", "asLight"}, nullptr}};

mel::Value shadingNode(const mel::Arguments& arguments)
{
    const Role* role = std::ranges::find_if(kRoles, [&](const Role& it) { return arguments.has(it.flag.longName); });
    if (role == std::end(kRoles))
        throw Error("shadingNode needs a flag such as -asShader that says what the node is for.");
    // Role and parent are settled before the node is created, so an error in either leaves no new
    // node behind.
    Node* parent = arguments.has("parent") ? &requireNode(arguments.string("parent")) : nullptr;
    Node& node = graph().createNode(requireType(arguments.object()), arguments.string("name"), parent);

    // For a light shape, its first parent takes its place: that transform joins the light set, is
    // selected and is returned.
    Node& shown = !role->list && node.isShape() ? *node.parents()[0] : node;
    if (role->list)
        appendConnection(node.plug("message"), requirePlug(role->list));
    else
        addToSet(requireNode("defaultLightSet"), SelectionItem::of(shown));
    if (!arguments.has("skipSelect"))
        select({SelectionItem::of(shown)});
    return shown.uniqueName();
}

Node& requireSet(const std::string& name)
{
    Node& node = requireNode(name);
    if (!node.hasFn(MFn::kSet))
        throw Error("'" + name + "' is not a set.");
    return node;
}

mel::StringArray namesOf(const Items& items)
{
    mel::StringArray names;
    for (const SelectionItem& item : items)
        std::ranges::move(item.names(), std::back_inserter(names));
    return names;
}

// Memberships are looked up by node and instance, so one instance of a shape can be in a set while
// another is not.
bool isMember(const Node& set, const SelectionItem& item)
{
    if (item.path.isWorld())
        return std::ranges::any_of(membersOf(set), [&](const SelectionItem& it) { return it.node == item.node; });
    const bool byShape = set.hasFn(MFn::kShadingEngine);
    // Shading groups are looked up on the shape, so a transform is followed down to it first.
    // Other sets are asked about the item's own path.
    const DagPath path = byShape ? extendToShape(targetOf(item.path)).path : item.path;
    return std::ranges::any_of(membershipsOf(path.node(), path.instanceNumber()), [&](const Membership& it) {
        // A membership without faces covers the whole object. Otherwise the item's faces must be a
        // subset: faces 2 and 3 are in a membership of 1, 2 and 3, but an item without faces is
        // not. std::ranges::includes needs both lists sorted.
        const bool holdsFaces = !item.faces.empty() && std::ranges::includes(it.faces, item.faces);
        return it.set == &set && (it.faces.empty() || holdsFaces);
    });
}

mel::Value createSet(const mel::Arguments& arguments)
{
    // -empty overrides named objects and selection. The members are collected before the set is
    // created, so a failure here creates no set.
    const Items members = arguments.has("empty")        ? Items()
                          : arguments.objects().empty() ? activeSelection()
                                                        : requireItems(arguments.objectNames());
    const std::string name = arguments.string("name", "set#");
    Node& set = arguments.boolean("renderable") ? createShadingGroup(name) : graph().createNode("objectSet", name);
    if (arguments.boolean("renderable") && !arguments.boolean("noSurfaceShader"))
        graph().connect(requirePlug("lambert1.outColor"), set.plug("surfaceShader"));
    for (const SelectionItem& member : members)
        addToSet(set, member);
    return set.name();
}

// The uses are tried in a fixed order: query, membership test, change, creation. createSet takes
// what is left over, so it must come last.
mel::Value sets(const mel::Arguments& arguments)
{
    if (arguments.isQuery()) {
        const Node& set = requireSet(arguments.object());
        if (arguments.has("renderable"))
            return set.hasFn(MFn::kShadingEngine);
        return arguments.has("size") ? mel::Value(int(membersOf(set).size())) : namesOf(membersOf(set));
    }
    if (arguments.has("isMember")) {
        const Node& set = requireSet(arguments.string("isMember"));
        return std::ranges::all_of(itemsOrSelection(arguments.objectNames()),
                                   [&](const SelectionItem& item) { return isMember(set, item); });
    }
    // The first flag of this list that is present does its work and ends the call. The elements
    // are std::string so that the comparisons below compare text, not pointers.
    for (const std::string flag : {"forceElement", "addElement", "include", "remove", "clear"}) {
        if (!arguments.has(flag))
            continue;
        Node& set = requireSet(arguments.string(flag));
        const auto change = flag == "remove" || flag == "clear" ? removeFromSet : addToSet;
        for (const SelectionItem& item : flag == "clear" ? membersOf(set) : itemsOrSelection(arguments.objectNames()))
            change(set, item);
        return {};
    }
    // Without this check an edit that names no change would go on to create a new set.
    if (arguments.isEdit())
        throw Error("sets needs a flag that says what to edit.");
    return createSet(arguments);
}

mel::Value listSets(const mel::Arguments& arguments)
{
    constexpr int kRenderingSets = 1;
    Target target = requireTarget(arguments.string("object"));
    // Memberships belong to a node and its instance, so the transform must give way to its shape
    // to find the sets that hold the shape.
    if (arguments.has("extendToShape"))
        target = extendToShape(target);
    mel::StringArray names;
    if (target.node->isDag())
        for (const Membership& membership :
             membershipsOf(*target.node, target.path.instanceNumber(), arguments.integer("type") == kRenderingSets))
            names.push_back(membership.set->name());
    return names;
}

/// The output of `source` that a user who drops the node on `destination` means.
Plug outputFor(const Node& source, const Plug& destination)
{
    const Attribute& wanted = *destination.attribute;
    const bool isData = wanted.kind == Attribute::Kind::Typed;
    Plug found;
    // Typed inputs are matched by data type, and the first fitting attribute wins. It must not be
    // writable, or its name must start with "out", so an input such as inMesh is passed over.
    for (const Attribute* attribute : source.allAttributes()) {
        const bool sameData = isData && attribute->dataType == wanted.dataType &&
                              attribute->pluginDataId == wanted.pluginDataId && attribute->arrayDepth() == 0;
        if (sameData && attribute->readable && (!attribute->writable || attribute->name.starts_with("out")))
            return source.plug(*attribute);
    }
    // Other inputs are matched by their number of children: three take outColor, two take outUV.
    // So uvCoord, with its two children, gets outUV.
    if (destination.node->hasFn(MFn::kShadingEngine) || wanted.children.size() == 3)
        found = source.findPlug("outColor");
    else if (wanted.kind == Attribute::Kind::Message)
        found = source.findPlug("message");
    else if (!isData)
        found = source.findPlug(wanted.children.size() == 2 ? "outUV" : "outAlpha");
    if (!found)
        throw Error("'" + source.name() + "' has no output that fits '" + destination.name() + "'.");
    return found;
}

Plug defaultInputOf(const Node& destination, const Node& source)
{
    const char* name = destination.hasFn(MFn::kShadingEngine) ? "surfaceShader"
                       : source.hasFn(MFn::kPlace2dTexture)   ? "uvCoord"
                                                              : "color";
    return destination.plug(name);
}

// The input must be settled first, because outputFor chooses the output by the input's type. A
// connection that already exists is left alone.
mel::Value defaultNavigation(const mel::Arguments& arguments)
{
    if (!arguments.has("connectToExisting"))
        throw Error("defaultNavigation supports only -connectToExisting.");
    const Target source = extendToShape(requireTarget(arguments.string("source")));
    const Target destination = requireTarget(arguments.string("destination"));
    const Plug input =
        destination.member.empty() ? defaultInputOf(*destination.node, *source.node) : requirePlug(destination);
    const Plug output = source.member.empty() ? outputFor(*source.node, input) : requirePlug(source);
    if (input.source() != output)
        graph().connect(output, input, true);
    return {};
}

/// A shader that has no shading group yet gets one.
Node& shadingGroupFor(Node& node)
{
    if (node.hasFn(MFn::kShadingEngine))
        return node;
    // A shading group that the node already feeds is reused, so assigning the same shader again
    // does not make a second one.
    for (const Connection& connection : node.outgoing())
        if (connection.destination.node->hasFn(MFn::kShadingEngine))
            return *connection.destination.node;
    // Looked up before the group is created, so a node for which this throws leaves no unused
    // group behind.
    const Plug output = node.plug("outColor");
    Node& group = createShadingGroup(node.name() + "SG");
    graph().connect(output, group.plug("surfaceShader"));
    return group;
}

mel::Value hyperShade(const mel::Arguments& arguments)
{
    if (!arguments.has("assign"))
        throw Error("hyperShade supports only -assign.");
    // The group is found or made before the selection is read, so it can be created even if
    // nothing is selected.
    Node& group = shadingGroupFor(requireNode(arguments.string("assign")));
    for (const SelectionItem& item : activeSelection())
        if (item.node->isDag())
            addToSet(group, item);
    return {};
}

} // namespace

// The letter after a flag's names is the type of its value, and a flag without one is a switch. It
// must agree with the accessor in the handler: "s" with string(), "i" with integer().
void addShadingCommands(mel::Interpreter& interpreter)
{
    mel::Syntax nodeSyntax{
        .flags = {{"n", "name", "s"}, {"p", "parent", "s"}, {"ss", "skipSelect"}, {"icm", "isColorManaged"}},
        .maxObjects = 1};
    for (const Role& role : kRoles)
        nodeSyntax.flags.push_back(role.flag);
    interpreter.addCommand("shadingNode", nodeSyntax, shadingNode);
    interpreter.addCommand("sets",
                           {.flags = {{"n", "name", "s"},
                                      {"em", "empty"},
                                      {"r", "renderable", "b"},
                                      {"nss", "noSurfaceShader", "b"},
                                      {"fe", "forceElement", "s"},
                                      {"add", "addElement", "s"},
                                      {"in", "include", "s"},
                                      {"rm", "remove", "s"},
                                      {"cl", "clear", "s"},
                                      {"im", "isMember", "s"},
                                      {"s", "size"}},
                            .query = true,
                            .edit = true},
                           sets);
    interpreter.addCommand(
        "listSets", {.flags = {{"o", "object", "s"}, {"t", "type", "i"}, {"ets", "extendToShape"}}, .maxObjects = 0},
        listSets);
    interpreter.addCommand(
        "defaultNavigation",
        {.flags = {{"ce", "connectToExisting"}, {"s", "source", "s"}, {"d", "destination", "s"}, {"f", "force", "b"}},
         .maxObjects = 0},
        defaultNavigation);
    interpreter.addCommand("hyperShade", {.flags = {{"a", "assign", "s"}}, .maxObjects = 0}, hyperShade);
}

} // namespace host
