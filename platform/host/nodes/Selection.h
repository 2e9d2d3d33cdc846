#pragma once

// Lists of selected things, and the scene's active one.

#include "nodes/Components.h"
#include "nodes/dag/DagPath.h"

namespace host {

/// A node, an instance of a DAG node, some faces of such an instance, or a plug.
struct SelectionItem {
    NodePtr node;
    DagPath path;           // of a DAG node
    std::vector<int> faces; // ascending; empty for the whole object
    Plug plug;

    /// A DAG node stands for its first instance.
    static SelectionItem of(Node& node);
    static SelectionItem of(const DagPath& path, std::vector<int> faces = {});

    /// "pCube1", or one name for each run of faces: "pCubeShape1.f[0:3]".
    std::vector<std::string> names() const;
};

/// What a name such as "a|b", "pCube*", "pCube1.f[0:3]" or "pCube1.tx" fits. Faces of a transform are its shape's.
std::vector<SelectionItem> findItems(const std::string& pattern);

/// Keeps the order of adding, and finds an item in constant time.
class Selection {
public:
    /// Adding what is there already changes nothing; faces of one instance merge, and move to the end.
    void add(const SelectionItem& item);
    void remove(const SelectionItem& item);
    /// Answers whether it had any item.
    bool removeNode(const Node& node);
    bool contains(const SelectionItem& item) const;
    std::size_t size() const { return m_items.size(); }
    const SelectionItem& operator[](std::size_t index) const;
    std::vector<SelectionItem> items() const;

private:
    using Entry = std::shared_ptr<const SelectionItem>;
    Entry find(const SelectionItem& item) const;
    void erase(const Entry& entry);

    IndexedList<Entry> m_items;
    std::unordered_multimap<const Node*, Entry> m_byNode;
};

enum class SelectMode { Replace, Add, Remove, Toggle };

/// Deleted nodes leave it by themselves, and moved ones are followed.
std::vector<SelectionItem> activeSelection();
bool isSelected(const SelectionItem& item);
/// Sends the event "SelectionChanged".
void select(const std::vector<SelectionItem>& items, SelectMode mode = SelectMode::Replace);

/// Call once for each graph.
void trackSelection();

} // namespace host
