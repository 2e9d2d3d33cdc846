// Finds nodes by the names that a scene file gives them, which they may not have got: a name can be taken, hold a
// namespace, or be changed by a plug-in while the file is read.
#pragma once

#include "commands/Lookup.h"

#include <map>

namespace host {

class FileNames {
public:
    /// `parent` is null for a node outside the DAG.
    void add(const std::string& name, Node& node, Node* parent);
    void addInstance(Node& node, Node& parent);

    /// Takes "node", "a|b" or "|a|b", with or without ".attribute". A node that the file did not create must be a
    /// default or shared one. Nothing if there is no such node.
    std::optional<Target> find(const std::string& name) const;

private:
    std::optional<DagPath> descend(DagPath path, const std::vector<std::string>& steps, std::size_t first) const;

    std::unordered_map<std::string, std::vector<Node*>> m_named;
    std::unordered_map<const Node*, std::string> m_names;
    std::map<std::pair<const Node*, std::string>, Node*> m_children;
};

/// Without the colon of the root namespace.
std::string withoutRoot(const std::string& name);
/// What lies below a shape, such as an image plane, is named "perspShape->imagePlane1". This drops the shape.
std::string withoutUnderworld(const std::string& path);

} // namespace host
