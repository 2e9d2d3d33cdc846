#pragma once

// Membership of sets and shading groups. It is stored as in Maya's files, in connections to the set: from
// instObjGroups[instance] for a whole instance, from one of its objectGroups for faces, from message for other nodes.

#include "nodes/Selection.h"

namespace host {

/// A shading group holds shapes, so a transform stands for the shapes below it; and it takes its new members out of
/// every other shading group.
void addToSet(Node& set, const SelectionItem& member);
void removeFromSet(Node& set, const SelectionItem& member);
std::vector<SelectionItem> membersOf(const Node& set);

struct Membership {
    Node* set;
    std::vector<int> faces; // empty for the whole instance
};
/// The sets that hold one instance of a DAG node, or faces of it.
std::vector<Membership> membershipsOf(const Node& node, int instance, bool shadingGroupsOnly = false);
/// Puts `to` into the sets that `from` is in, as duplicating and instancing do.
void copyMemberships(const DagPath& from, const DagPath& to);

/// A shadingEngine with its materialInfo, in the render partition.
Node& createShadingGroup(const std::string& name, const std::string& infoName = {});
/// Connects `source` to the next free element of `array`.
void appendConnection(const Plug& source, const Plug& array);
/// What feeds the elements of `array`.
std::vector<Plug> sourcesOf(const Plug& array);

} // namespace host
