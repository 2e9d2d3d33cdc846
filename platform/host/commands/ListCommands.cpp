/*
 * Registers the MEL commands ls, listRelatives and select and does their work. ls runs in three
 * stages: it gathers candidates from the names, the selection or the whole graph, widens them to
 * further paths where a flag asks for that, and then filters and prints. One table of kinds
 * supplies both the flags of ls and the tests behind them. listRelatives and select share the walk
 * below a DAG path with ls. select builds its full list first and changes the selection in its
 * last step.
 */
#include "commands/Lookup.h"
#include "commands/SceneCommands.h"
#include "commands/Uuid.h"
#include "graph/Graph.h"
#include "mel/Interpreter.h"
#include "nodes/shading/Sets.h"

#include <algorithm>

namespace host {
namespace {

using Items = std::vector<SelectionItem>;

// The text may stand anywhere in the classification, so "shader/" fits "shader/surface" and also a
// string that holds it after other entries.
bool isClassified(const Node& node, const char* kind)
{
    return node.type().classification.find(kind) != std::string::npos;
}

// A node outside the DAG is never intermediate, and its plug is not asked for.
bool isIntermediate(const Node& node)
{
    return node.isDag() && node.plug("intermediateObject").read().toBool();
}

/// A node is listed if it is of any of the kinds and types asked for.
struct Kind {
    const char* shortName;
    const char* longName;
    // A plain function pointer, so the entries below must be lambdas without captures.
    bool (*fits)(const Node&);
};

// The long name is both the flag that ls registers and the key by which isOfWantedKind finds the
// row, so a new row is enough to add a filter. Rows may overlap: a transform directly under the
// world is in "transforms" and in "assemblies".
constexpr Kind kKinds[] = {
    {"tr", "transforms", [](const Node& node) { return node.hasFn(MFn::kTransform); }},
    {"s", "shapes", [](const Node& node) { return node.isShape(); }},
    {"ca", "cameras", [](const Node& node) { return node.hasFn(MFn::kCamera); }},
    {"lt", "lights", [](const Node& node) { return node.hasFn(MFn::kLight); }},
    {"g", "geometry", [](const Node& node) { return node.type().isA("geometryShape"); }},
    {"set", "sets", [](const Node& node) { return node.hasFn(MFn::kSet); }},
    {"mat", "materials", [](const Node& node) { return isClassified(node, "shader/"); }},
    {"tex", "textures", [](const Node& node) { return isClassified(node, "texture/"); }},
    {"as", "assemblies", [](const Node& node) { return node.parents().contains(&graph().world()); }},
};

// Walks the flags that were used and stops at the first one that the node fits, so filters widen
// each other: with -cameras -lights a node of either kind passes. Without such a flag, every node
// passes.
bool isOfWantedKind(const Node& node, const mel::Arguments& arguments)
{
    bool asked = false;
    for (const mel::Arguments::Use& use : arguments.uses()) {
        const std::string& flag = use.flag->longName;
        const Kind* kind = std::ranges::find(kKinds, flag, &Kind::longName);
        if (kind != std::end(kKinds)) {
            if (kind->fits(node))
                return true;
        } else if (flag == "type" || flag == "exactType") {
            // Each use of a repeated flag is an entry of its own, so its first value is the one to
            // test. "type" also takes derived types, while "exactType" compares the type's own
            // name.
            const std::string type = use.values.front().toString();
            if (flag == "type" ? node.type().isA(type) : node.type().name == type)
                return true;
        } else {
            // Flags such as "long" are no filter. Skipping the line that sets asked keeps them
            // from turning an unfiltered list into an empty one.
            continue;
        }
        // Reached when a filter was given that this node does not fit.
        asked = true;
    }
    return !asked;
}

/// Each path, followed by all that lies below it.
std::vector<DagPath> withDescendants(const DagPath& top)
{
    std::vector<DagPath> paths;
    // A stack of paths replaces recursion. The last path is moved out and popped before its
    // children are pushed, because pushing may reallocate the stack.
    for (std::vector<DagPath> pending{top}; !pending.empty();) {
        paths.push_back(std::move(pending.back()));
        pending.pop_back();
        const std::vector<Node*>& children = paths.back().node().children().items();
        // Pushed in reverse, so that the first child is popped first. For A with the children B
        // and C the stack holds C, B, and the result is A, B, all below B, then C.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back(paths.back().child(**child));
    }
    return paths;
}

// Names come first, narrowed to what is selected if "selection" is also given. A name that fits
// nothing adds nothing here, whereas requireItems would throw.
Items candidatesOf(const mel::Arguments& arguments)
{
    Items items;
    for (const std::string& name : arguments.objectNames())
        for (const SelectionItem& item : findItems(name))
            if (!arguments.has("selection") || isSelected(item))
                items.push_back(item);
    if (arguments.objects().empty() && arguments.has("selection"))
        return activeSelection();
    // Neither names nor selection: the whole graph is the source. Testing the kind here spares
    // later work and decides nothing, as ls tests every item again after the expansion.
    if (arguments.objects().empty())
        for (Node* node : graph().nodes())
            if (arguments.has("dagObjects") || isOfWantedKind(*node, arguments))
                items.push_back(SelectionItem::of(*node));
    return items;
}

Items expanded(const Items& items, const mel::Arguments& arguments)
{
    // When the whole graph was gathered, the nodes below each item are candidates already, so
    // walking down from each one would repeat them.
    const bool listsAll = arguments.objects().empty() && !arguments.has("selection");
    Selection distinct;
    for (const SelectionItem& item : items) {
        if (item.path.isWorld() && arguments.has("dagObjects"))
            continue;
        // With names or a selection, "dagObjects" takes precedence over "allPaths": the walk stays
        // below the path that was given and does not visit other instances of the same node.
        if (arguments.has("dagObjects") && !listsAll)
            for (const DagPath& path : withDescendants(item.path))
                distinct.add(SelectionItem::of(path));
        else if (arguments.has("allPaths") && !item.path.isWorld())
            for (const DagPath& path : allPaths(*item.node))
                distinct.add(SelectionItem::of(path));
        else
            distinct.add(item);
    }
    return distinct.items();
}

// Kinds widen each other, but "noIntermediate" and "visible" each narrow the result further.
mel::Value ls(const mel::Arguments& arguments)
{
    mel::StringArray names;
    for (const SelectionItem& item : expanded(candidatesOf(arguments), arguments)) {
        const Node& node = *item.node;
        // The kind is tested after the expansion, so ls -dag -type mesh group1 finds the meshes
        // below group1 although group1 itself is no mesh.
        if (!isOfWantedKind(node, arguments) || (arguments.has("noIntermediate") && isIntermediate(node)) ||
            (arguments.has("visible") && (item.path.isWorld() || !item.path.isVisible())))
            continue;
        // "uuid" wins over the other forms. An item with a plug or faces may add several names,
        // unless "objectsOnly" reduces it to its object.
        if (arguments.has("uuid"))
            names.push_back(uuidText(node.uuid));
        else if ((item.plug || !item.faces.empty()) && !arguments.has("objectsOnly"))
            std::ranges::move(item.names(), std::back_inserter(names));
        else
            names.push_back(nameOf(item, arguments.has("long")));
        // The type follows the names of its item, so two whole nodes give four strings: name,
        // type, name, type.
        if (arguments.has("showType"))
            names.push_back(node.type().name);
    }
    return names;
}

// One direction is chosen, in the order in which the flags are tested here. Plain children are the
// fallback, so "children" needs no test.
std::vector<DagPath> relativesOf(const DagPath& path, const mel::Arguments& arguments)
{
    std::vector<DagPath> relatives;
    if (arguments.has("allParents")) {
        // Asks the node and not the path, so an instanced shape gives each of its parents, each by
        // its first path.
        for (Node* parent : path.node().parents())
            if (!parent->isWorld())
                relatives.push_back(firstPath(*parent));
    } else if (arguments.has("parent")) {
        // Follows the path that was named, so an instance gives the one parent it was reached
        // through. An object at the top level gives nothing.
        if (!path.parent().isWorld())
            relatives.push_back(path.parent());
    } else if (arguments.has("allDescendents")) {
        // The walk puts the path itself first, so in reverse it comes last, and rend() - 1 drops
        // it: A, B, C becomes C, B. The list holds at least the path itself, so the step back is
        // valid.
        const std::vector<DagPath> all = withDescendants(path);
        relatives.assign(all.rbegin(), all.rend() - 1); // children come before their parents
    } else {
        for (Node* child : path.node().children())
            relatives.push_back(path.child(*child));
    }
    return relatives;
}

// Targets outside the DAG are skipped without an error. Results are joined as they come, so a
// parent shared by two targets is listed twice.
mel::Value listRelatives(const mel::Arguments& arguments)
{
    mel::StringArray names;
    for (const Target& target : targetsOrSelection(arguments)) {
        if (!target.node->isDag())
            continue;
        for (const DagPath& path : relativesOf(target.path, arguments)) {
            const Node& node = path.node();
            // "type" may be repeated, and one match among its values is enough.
            const auto isA = [&](const std::string& type) { return node.type().isA(type); };
            if ((arguments.has("shapes") && !node.isShape()) ||
                (arguments.has("noIntermediate") && isIntermediate(node)) ||
                (arguments.has("type") && std::ranges::none_of(arguments.strings("type"), isA)))
                continue;
            names.push_back(arguments.has("fullPath") ? path.fullName()
                            : arguments.has("path")   ? path.partialName()
                                                      : node.name());
        }
    }
    return names;
}

mel::Value selectCommand(const mel::Arguments& arguments)
{
    Items items;
    // Takes DAG nodes whose first parent is the world, which leaves out what lies deeper. Nodes
    // outside the DAG join with "all" but not with "allDagObjects".
    if (arguments.has("all") || arguments.has("allDagObjects"))
        for (Node* node : graph().nodes())
            if (!node->isDefault && (node->isDag() ? node->parents()[0]->isWorld() : arguments.has("all")))
                items.push_back(SelectionItem::of(*node));
    // An unknown name throws here, before select is called, so the selection stays as it was.
    for (const SelectionItem& item : requireItems(arguments.objectNames())) {
        // A set stands for its members, unless "noExpand" is given or the name was that of one of
        // its plugs.
        const bool byMembers = item.node->hasFn(MFn::kSet) && !item.plug && !arguments.has("noExpand");
        std::ranges::move(byMembers ? membersOf(*item.node) : Items{item}, std::back_inserter(items));
    }
    // The loop appends to items, so it must run over a copy. Without any items so far, the
    // hierarchy starts from the active selection.
    if (arguments.has("hierarchy"))
        for (const SelectionItem& top : items.empty() ? activeSelection() : Items(items))
            if (!top.path.isWorld())
                for (const DagPath& path : withDescendants(top.path))
                    items.push_back(SelectionItem::of(path));

    // If several modes are given, the first one tested here wins. With no names and no flags, an
    // empty list is passed in Replace mode, and "clear" without names takes the same way.
    select(items, arguments.has("add")        ? SelectMode::Add
                  : arguments.has("deselect") ? SelectMode::Remove
                  : arguments.has("toggle")   ? SelectMode::Toggle
                                              : SelectMode::Replace);
    return {};
}

} // namespace

void addListCommands(mel::Interpreter& interpreter)
{
    mel::Syntax lsSyntax{.flags = {{"sl", "selection"},
                                   {"typ", "type", "s", mel::MultiUse},
                                   {"et", "exactType", "s", mel::MultiUse},
                                   {"dag", "dagObjects"},
                                   {"ap", "allPaths"},
                                   {"ni", "noIntermediate"},
                                   {"v", "visible"},
                                   {"o", "objectsOnly"},
                                   {"l", "long"},
                                   {"st", "showType"},
                                   {"uid", "uuid"}}};
    // Must come before addCommand, so that the syntax handed over already has the flags of the
    // table.
    for (const Kind& kind : kKinds)
        lsSyntax.flags.push_back({kind.shortName, kind.longName});
    interpreter.addCommand("ls", lsSyntax, ls);
    interpreter.addCommand("listRelatives",
                           {.flags = {{"c", "children"},
                                      {"s", "shapes"},
                                      {"p", "parent"},
                                      {"ap", "allParents"},
                                      {"ad", "allDescendents"},
                                      {"typ", "type", "s", mel::MultiUse},
                                      {"ni", "noIntermediate"},
                                      {"f", "fullPath"},
                                      {"pa", "path"}}},
                           listRelatives);
    interpreter.addCommand("select",
                           {.flags = {{"r", "replace"},
                                      {"add", "add"},
                                      {"d", "deselect"},
                                      {"tgl", "toggle"},
                                      {"cl", "clear"},
                                      {"all", "all"},
                                      {"ado", "allDagObjects"},
                                      {"hi", "hierarchy"},
                                      {"ne", "noExpand"}}},
                           selectCommand);
}

} // namespace host
