// From the names that a command is given to nodes, instances and plugs. The `require` functions throw Error.
#pragma once

#include "mel/Syntax.h"
#include "nodes/Selection.h"

namespace host {

/// "group1|pCube1.translateX" is one instance of a node, and the member "translateX".
struct Target {
    Node* node = nullptr;
    DagPath path; // of a DAG node
    std::string member;
};

Target targetOf(Node& node);
Target targetOf(const DagPath& path);
/// A transform gives its first shape, if it has one.
Target extendToShape(const Target& target);

/// A name that starts with a dot is a member of the selected node.
Target requireTarget(const std::string& name);
Node& requireNode(const std::string& name);
NodeType& requireType(const std::string& name);

// Wildcards are expanded, and a name that fits nothing is an error. Without names, the selection must not be empty.
std::vector<SelectionItem> requireItems(const mel::StringArray& names);
std::vector<SelectionItem> itemsOrSelection(const mel::StringArray& names);
std::vector<Target> targetsOrSelection(const mel::StringArray& names);
std::vector<Target> targetsOrSelection(const mel::Arguments& arguments);
/// Refuses nodes outside the DAG.
std::vector<DagPath> pathsOrSelection(const mel::StringArray& names);

/// An array with an element per instance, such as worldMatrix, stands for the element of the instance that was named,
/// unless the whole array is asked for.
enum class WholeArray { ToInstance, Keep };
/// Null if there is no such plug. A transform also answers for its shape.
Plug findPlug(const Target& target, WholeArray wholeArray = WholeArray::ToInstance);
Plug requirePlug(const Target& target, WholeArray wholeArray = WholeArray::ToInstance);
Plug requirePlug(const std::string& name, WholeArray wholeArray = WholeArray::ToInstance);

struct IndexRange {
    int first = 0, last = 0;

    /// Takes "3" or "0:7". Throws Error.
    static IndexRange parse(const std::string& text);
    std::size_t size() const { return std::size_t(last) - first + 1; }
};

/// The plugs of "pnts[0:7].pntx", or the one plug of a name without a range.
class PlugRange {
public:
    /// Nothing if there is no such attribute.
    static std::optional<PlugRange> find(const Target& target, WholeArray wholeArray = WholeArray::ToInstance);

    std::size_t size() const { return m_range.size(); }
    Plug operator[](std::size_t position) const;

private:
    Plug m_first;
    IndexRange m_range;
    int m_depth = 0; // which of the plug's indices runs through the range
};

/// The name by which commands answer: the shortest that fits nothing else, or the full path.
std::string nameOf(const SelectionItem& item, bool fullPath = false);
/// "pCube1" gives "pCubeShape1".
std::string shapeNameFor(const std::string& transformName);
/// Leaves out empty pieces.
std::vector<std::string> split(const std::string& text, char separator);
bool matchesWildcard(const std::string& pattern, const std::string& text);

} // namespace host
