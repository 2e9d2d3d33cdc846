/*
 * Turns the names given to commands into nodes, paths and plugs, with the active selection
 * standing in where no names are given. Names pass through findItems, and the functions that
 * require a result throw if there is none or if a plain name is ambiguous. A plug is looked up on
 * the node itself first and then on the first shape below it. A member with a range is split into
 * its first plug and a count, from which the other plugs follow by adding to one index.
 */
#include "commands/Lookup.h"

#include "graph/Graph.h"

#include <charconv>

#include <fnmatch.h>

namespace host {
namespace {

Error noMatch(const std::string& name)
{
    return Error("No object matches name: " + name);
}

// The plug is turned back into text, so that findPlug can look it up like a typed member. Faces
// are not carried over.
Target targetOf(const SelectionItem& item)
{
    return {item.node.get(), item.path, item.plug ? item.plug.path() : ""};
}

// "instObjGroups" counts by its name, whatever its worldSpace flag says.
bool hasElementPerInstance(const Attribute& attribute)
{
    return attribute.array && (attribute.worldSpace || attribute.name == "instObjGroups");
}

// Adds the instance's index to the first part of the member. For instance number 1, "worldMatrix"
// becomes "worldMatrix[1]" and "instObjGroups.objectGroups" becomes
// "instObjGroups[1].objectGroups".
Plug findOwnPlug(const Target& target, WholeArray wholeArray)
{
    std::string path = target.member;
    // Without a dot, find gives npos, and min turns it into the length, so the index is appended
    // at the end.
    const std::size_t end = std::min(path.find('.'), path.size());
    const Attribute* head = target.node->findAttribute(path.substr(0, end));
    // If a child follows the array, the index is added even for Keep, since a child belongs to one
    // element and not to the whole array.
    if (head && hasElementPerInstance(*head) && !target.path.isWorld() &&
        (end < path.size() || wholeArray == WholeArray::ToInstance))
        path.insert(end, "[" + std::to_string(target.path.instanceNumber()) + "]");
    return target.node->findPlug(path);
}

} // namespace

Target targetOf(Node& node)
{
    return node.isDag() ? targetOf(firstPath(node)) : Target{&node};
}

Target targetOf(const DagPath& path)
{
    return {&path.node(), path};
}

// The path is extended along with the node, so an instance number taken from it later is that of
// the shape. Without a shape the target comes back unchanged.
Target extendToShape(const Target& target)
{
    const std::vector<Node*> shapes = target.path.isWorld() ? std::vector<Node*>() : shapesBelow(*target.node);
    return shapes.empty() ? target : Target{shapes.front(), target.path.child(*shapes.front()), target.member};
}

// The name is cut at its first dot and the member is kept as text. Whether such a plug exists is
// not checked here.
Target requireTarget(const std::string& name)
{
    const std::size_t dot = name.find('.');
    const std::vector<SelectionItem> items = dot == 0 ? activeSelection() : findItems(name.substr(0, dot));
    if (items.empty())
        throw noMatch(name);
    // Several items of one node are its instances, and the first is used. Different nodes are an
    // error, except for a name like ".tx", which takes the first selected item.
    for (const SelectionItem& item : items)
        if (dot != 0 && item.node != items.front().node)
            throw Error("More than one object matches name: " + name);
    return {items.front().node.get(), items.front().path, dot == std::string::npos ? "" : name.substr(dot + 1)};
}

// A member in the name is dropped, so "pCube1.tx" gives the node pCube1.
Node& requireNode(const std::string& name)
{
    return *requireTarget(name).node;
}

NodeType& requireType(const std::string& name)
{
    NodeType* type = graph().types.find(name);
    if (!type)
        throw Error("Unknown object type: " + name);
    return *type;
}

std::vector<SelectionItem> requireItems(const mel::StringArray& names)
{
    std::vector<SelectionItem> items;
    for (const std::string& name : names) {
        const std::vector<SelectionItem> found = findItems(name);
        if (found.empty())
            throw noMatch(name);
        // A plain name may give several instances of one node. A pattern may give different nodes.
        if (name.find_first_of("*?") == std::string::npos && found.front().node != found.back().node)
            throw Error("More than one object matches name: " + name);
        items.insert(items.end(), found.begin(), found.end());
    }
    return items;
}

std::vector<SelectionItem> itemsOrSelection(const mel::StringArray& names)
{
    std::vector<SelectionItem> items = names.empty() ? activeSelection() : requireItems(names);
    if (items.empty())
        throw Error("No object was named or selected.");
    return items;
}

// A plain name goes through requireTarget, which gives one target and keeps the member as typed,
// such as a range. A pattern gives one target for each item found.
std::vector<Target> targetsOrSelection(const mel::StringArray& names)
{
    std::vector<Target> targets;
    if (names.empty())
        for (const SelectionItem& item : itemsOrSelection({}))
            targets.push_back(targetOf(item));
    for (const std::string& name : names) {
        if (name.find_first_of("*?") == std::string::npos)
            targets.push_back(requireTarget(name));
        else
            for (const SelectionItem& item : requireItems({name}))
                targets.push_back(targetOf(item));
    }
    return targets;
}

std::vector<Target> targetsOrSelection(const mel::Arguments& arguments)
{
    return targetsOrSelection(arguments.objectNames());
}

std::vector<DagPath> pathsOrSelection(const mel::StringArray& names)
{
    std::vector<DagPath> paths;
    for (const Target& target : targetsOrSelection(names)) {
        if (!target.node->isDag() || !target.member.empty())
            throw Error("'" + target.node->name() + "' must be named as a whole DAG object.");
        paths.push_back(target.path);
    }
    return paths;
}

// The node's own attribute wins over one of the same name on its shape. The instance index is
// worked out anew for the shape's path.
Plug findPlug(const Target& target, WholeArray wholeArray)
{
    const Plug own = findOwnPlug(target, wholeArray);
    return own ? own : findOwnPlug(extendToShape(target), wholeArray);
}

Plug requirePlug(const Target& target, WholeArray wholeArray)
{
    const Plug plug = findPlug(target, wholeArray);
    if (!plug)
        throw noMatch(target.node->name() + "." + target.member);
    return plug;
}

Plug requirePlug(const std::string& name, WholeArray wholeArray)
{
    return requirePlug(requireTarget(name), wholeArray);
}

IndexRange IndexRange::parse(const std::string& text)
{
    IndexRange range;
    const char* end = text.data() + text.size();
    auto parsed = std::from_chars(text.data(), end, range.first);
    // A single index is a range of one: "3" gives 3 to 3.
    range.last = range.first;
    if (parsed.ec == std::errc() && parsed.ptr != end && *parsed.ptr == ':')
        parsed = std::from_chars(parsed.ptr + 1, end, range.last);
    // Refuses empty text, numbers too large for int, anything left over after the last digit,
    // negative indices and reversed ranges such as "7:0".
    if (parsed.ec != std::errc() || parsed.ptr != end || range.first < 0 || range.last < range.first)
        throw Error("Invalid index: [" + text + "]");
    return range;
}

// For "pnts[0:7].pntx" the range is parsed from "0:7", "pnts" is checked to be an array, and the
// first plug is looked up as "pnts[0].pntx". Without a colon the range stays 0 to 0, so size() is
// 1. A malformed range throws, while a missing attribute gives nothing.
std::optional<PlugRange> PlugRange::find(const Target& target, WholeArray wholeArray)
{
    PlugRange plugs;
    Target first = target;
    if (const std::size_t colon = target.member.find(':'); colon != std::string::npos) {
        const std::size_t open = target.member.rfind('[', colon), close = target.member.find(']', colon);
        if (open == std::string::npos || close == std::string::npos)
            return std::nullopt;
        plugs.m_range = IndexRange::parse(target.member.substr(open + 1, close - open - 1));
        first.member = target.member.substr(0, open);
        // Keep is needed here, as a per-instance array would otherwise be replaced by one element
        // before isArray is asked.
        const Plug array = findPlug(first, WholeArray::Keep);
        if (!array || !array.isArray())
            return std::nullopt;
        // Indices of enclosing arrays come first, so an array at depth 2 has its index at position
        // 1.
        plugs.m_depth = array.attribute->arrayDepth() - 1;
        first.member = target.member.substr(0, colon) + target.member.substr(close);
    }
    plugs.m_first = findPlug(first, wholeArray);
    return plugs.m_first ? std::optional(plugs) : std::nullopt;
}

// Counts from the first plug: for the range 2:5, position 3 gives index 5. The caller keeps
// position below size().
Plug PlugRange::operator[](std::size_t position) const
{
    Plug plug = m_first;
    plug.indices[m_depth] += int(position);
    return plug;
}

std::string nameOf(const SelectionItem& item, bool fullPath)
{
    if (item.path.isWorld())
        return item.node->name();
    return fullPath ? item.path.fullName() : item.path.partialName();
}

std::string shapeNameFor(const std::string& transformName)
{
    // Gives the start of the trailing digits. For a name of digits alone, npos + 1 wraps to 0, so
    // "12" becomes "Shape12".
    const std::size_t digits = transformName.find_last_not_of("0123456789") + 1;
    return transformName.substr(0, digits) + "Shape" + transformName.substr(digits);
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // The last piece ends at the length of the text, and start then moves past it, which ends
        // the loop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// No flags are passed to fnmatch, so "*" also matches a slash or a leading dot, and a backslash
// quotes the next character.
bool matchesWildcard(const std::string& pattern, const std::string& text)
{
    return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

} // namespace host
