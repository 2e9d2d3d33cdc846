// Lists of the scene's nodes, for code that edits the scene while it goes through them.
#pragma once

#include <maya/MPlug.h>
#include <maya/MTypeId.h>

#include <vector>

namespace SceneNodes {

using List = std::vector<MObject>;

/// Depth first. An instanced node is listed once, where it is first met.
List inHierarchy(MFn::Type type, MStatus* status = nullptr);
List locators(const MTypeId& id);

/// In the order of their creation.
List all(MFn::Type type = MFn::kDependencyNode);
List ofTypes(const std::vector<MTypeId>& ids);

/// Null when the node lacks the attribute.
MPlug plug(const MObject& node, const MString& attributeName);

} // namespace SceneNodes
