/*
 * Holds selections of nodes, DAG paths, faces and plugs, and resolves names and patterns to such
 * items. Each Selection keeps its entries in a list and also in an index by node, and both have to
 * change together. The active selection is a shared service: the functions that read or change it
 * go through active(), which first repairs paths that a hierarchy change has broken. That relies
 * on trackSelection having connected the graph's signals, which also drop removed nodes.
 */
#include "nodes/Selection.h"

#include "graph/Graph.h"
#include "graph/Host.h"
#include "nodes/mesh/MeshShape.h"

#include <fnmatch.h>

namespace host {
namespace {

struct ActiveSelection {
    Selection selection;
    // Set when a parent is removed and cleared by the next call of active(), which does the
    // repair.
    bool hierarchyChanged = false;
};

Selection& active()
{
    ActiveSelection& state = service<ActiveSelection>();
    if (state.hierarchyChanged) {
        // Rebuilt through add instead of edited in place, because two items may end up on the same
        // path and must then become one.
        Selection followed;
        for (SelectionItem item : state.selection.items()) {
            // An item whose path is gone moves to the node's first instance, or keeps the old path
            // if there is none.
            if (!item.path.isValid())
                item.path = pathOfInstance(*item.node, 0).value_or(item.path);
            followed.add(item);
        }
        // Also resets hierarchyChanged, which takes its default of false.
        state = {std::move(followed)};
    }
    return state.selection;
}

std::vector<SelectionItem> findObjects(const std::string& pattern)
{
    std::vector<SelectionItem> items;
    if (pattern.find_first_of("*?") != std::string::npos) {
        const bool byPath = pattern.find('|') != std::string::npos;
        // A path pattern without a leading bar may match at any depth: "group|cam*" becomes
        // "*|group|cam*" and is compared with full paths. Without flags, fnmatch lets * run across
        // bars too.
        const std::string glob = byPath && !pattern.starts_with('|') ? "*|" + pattern : pattern;
        for (Node* node : graph().nodes()) {
            const std::string name = byPath && node->isDag() ? firstPath(*node).fullName() : node->name();
            if (fnmatch(glob.c_str(), name.c_str(), 0) == 0)
                items.push_back(SelectionItem::of(*node));
        }
        return items;
    }
    // A bare name stands for a node, and so for its first instance only.
    if (pattern.find('|') == std::string::npos) {
        for (Node* node : graph().nodesNamed(pattern.substr(pattern.starts_with(':') ? 1 : 0)))
            items.push_back(SelectionItem::of(*node));
        return items;
    }
    for (const DagPath& path : findPaths(pattern))
        items.push_back(SelectionItem::of(path));
    return items;
}

/// The faces or the plug of `object`, or else of its shape, that `part` names.
std::optional<SelectionItem> findPart(SelectionItem object, const std::string& part)
{
    if (object.node->hasFn(MFn::kMesh) && part.starts_with("f[")) {
        // Faces past the end of the mesh are dropped. If none remain, the result must be empty,
        // since an item without faces would stand for the whole mesh.
        object.faces = facesIn(ComponentList{part}, faceCount(*object.node));
        return object.faces.empty() ? std::nullopt : std::optional(object);
    }
    // Assigns and tests at once; a failed lookup leaves the plug empty.
    if ((object.plug = object.node->findPlug(part)))
        return object;
    // Lets a transform's name reach the faces and plugs of its shapes. The path is extended by the
    // shape, so the instance stays the one that was named, and the first shape with such a part
    // wins.
    for (Node* shape : shapesBelow(*object.node))
        if (auto found = findPart(SelectionItem::of(object.path.child(*shape)), part))
            return found;
    return std::nullopt;
}

} // namespace

SelectionItem SelectionItem::of(Node& node)
{
    return {node.shared(), pathOfInstance(node, 0).value_or(DagPath())};
}

SelectionItem SelectionItem::of(const DagPath& path, std::vector<int> faces)
{
    return {path.node().shared(), path, std::move(faces)};
}

// An item with faces gives one name per run: faces 0, 1, 2 and 5 give "f[0:2]" and "f[5]", each
// after the owner's name.
std::vector<std::string> SelectionItem::names() const
{
    const std::string owner = path.isWorld() ? node->name() : path.partialName();
    if (faces.empty())
        return {plug ? owner + "." + plug.path() : owner};
    ComponentList list = faceList(faces);
    for (std::string& run : list)
        run = owner + "." + run;
    return list;
}

std::vector<SelectionItem> findItems(const std::string& pattern)
{
    // Only the first dot separates the object, so the part may contain more of them: "a.b.c" looks
    // for "b.c" on a. Objects without the part are left out.
    const std::size_t dot = pattern.find('.');
    std::vector<SelectionItem> objects = findObjects(pattern.substr(0, dot));
    if (dot == std::string::npos)
        return objects;
    std::vector<SelectionItem> parts;
    for (const SelectionItem& object : objects)
        if (const auto part = findPart(object, pattern.substr(dot + 1)))
            parts.push_back(*part);
    return parts;
}

// The face numbers are not compared, only whether there are any. All faces selected on one path
// thus share an entry, apart from the one for the whole object.
Selection::Entry Selection::find(const SelectionItem& item) const
{
    for (auto [at, end] = m_byNode.equal_range(item.node.get()); at != end; ++at) {
        const SelectionItem& held = *at->second;
        if (held.path == item.path && held.plug == item.plug && held.faces.empty() == item.faces.empty())
            return at->second;
    }
    return nullptr;
}

// The entry must be held, as the search result is erased unchecked. It is compared by pointer
// because a node can have several entries.
void Selection::erase(const Entry& entry)
{
    const auto [first, end] = m_byNode.equal_range(entry->node.get());
    m_byNode.erase(std::find_if(first, end, [&](const auto& held) { return held.second == entry; }));
    m_items.remove(entry);
}

void Selection::add(const SelectionItem& item)
{
    const Entry held = find(item);
    // A whole object or a plug that is already held has nothing to merge and keeps its entry.
    if (held && item.faces.empty())
        return;
    const auto entry = std::make_shared<SelectionItem>(item);
    // Faces are merged into a new entry that replaces the old one: 0 and 1 held, with 1 and 2
    // added, give 0, 1 and 2.
    if (held) {
        entry->faces = unite(held->faces, item.faces);
        erase(held);
    }
    m_items.add(entry);
    m_byNode.emplace(item.node.get(), entry);
}

void Selection::remove(const SelectionItem& item)
{
    const Entry held = find(item);
    if (!held)
        return;
    // Whole objects and plugs have no faces, so nothing is left and the entry just goes. Taking
    // face 1 from 0, 1 and 2 leaves 0 and 2, which are added again.
    const std::vector<int> rest = subtract(held->faces, item.faces);
    erase(held);
    if (!rest.empty())
        add(SelectionItem::of(held->path, rest));
}

bool Selection::removeNode(const Node& node)
{
    // The list is emptied of the node's entries first, while the index can still name them.
    for (auto [at, end] = m_byNode.equal_range(&node); at != end; ++at)
        m_items.remove(at->second);
    return m_byNode.erase(&node) > 0;
}

bool Selection::contains(const SelectionItem& item) const
{
    const Entry held = find(item);
    // Every given face must be held. For items without faces, the match in find is enough.
    return held && std::ranges::includes(held->faces, item.faces);
}

const SelectionItem& Selection::operator[](std::size_t index) const
{
    return *m_items[index];
}

std::vector<SelectionItem> Selection::items() const
{
    std::vector<SelectionItem> items;
    for (const Entry& entry : m_items)
        items.push_back(*entry);
    return items;
}

std::vector<SelectionItem> activeSelection()
{
    return active().items();
}

bool isSelected(const SelectionItem& item)
{
    return active().contains(item);
}

void select(const std::vector<SelectionItem>& items, SelectMode mode)
{
    // Fetched before any change, so the items are compared with repaired paths.
    Selection& selection = active();
    if (mode == SelectMode::Replace)
        selection = {};
    for (const SelectionItem& item : items) {
        // Toggle removes faces only if all of them are held. With 0 and 1 selected, toggling 1 and
        // 2 adds face 2 and keeps the others.
        if (mode == SelectMode::Remove || (mode == SelectMode::Toggle && selection.contains(item)))
            selection.remove(item);
        else
            selection.add(item);
    }
    // Sent once per call, whether or not the selection has changed.
    instance().emitEvent("SelectionChanged");
}

void trackSelection()
{
    // Only marks the selection; the paths are followed on the next access.
    graph().parentRemoved.connect([](Node&, Node&) { service<ActiveSelection>().hierarchyChanged = true; });
    graph().nodeRemoved.connect([](Node& node) {
        // Uses the stored selection directly, so no paths are repaired while a node is being
        // removed. The event is sent only if the node was selected.
        if (service<ActiveSelection>().selection.removeNode(node))
            instance().emitEvent("SelectionChanged");
    });
}

} // namespace host
