#pragma once

// Component lists as scene files and MEL spell them: {"f[0:3]", "f[7]"}. On a plug, such a list is
// DataOf<std::vector<std::string>> of the kind MFn::kComponentListData.

#include "graph/Value.h"

#include <maya/MObject.h>

#include <vector>

namespace host {

using ComponentList = std::vector<std::string>;

/// The faces below `faceCount` that the list names, ascending and distinct. Other kinds of component are passed over.
std::vector<int> facesIn(const ComponentList& list, int faceCount);
std::vector<int> facesIn(const Value& list, int faceCount);
/// `faces` must be ascending.
ComponentList faceList(const std::vector<int>& faces);

/// Faces as the API passes them. No faces give the null object, and the other way round.
MObject faceComponent(const std::vector<int>& faces);
std::vector<int> facesOf(const MObject& component);

// Of ascending lists.
std::vector<int> unite(const std::vector<int>& faces, const std::vector<int>& more);
std::vector<int> subtract(const std::vector<int>& faces, const std::vector<int>& unwanted);

} // namespace host
