// Which of the scene's objects a pass of a load translates.
#pragma once

#include <maya/MDagPath.h>

#include <vector>

struct TranslationPass;
namespace Vantor {
class ApiNode;
}

namespace PassObjects {

/// Every path of the pass's type, depth first. Reports a failure.
bool collect(const TranslationPass& pass, std::vector<MDagPath>& paths);

/// Whether the path's node is to be translated now; that holds for only one path of an instanced node. A node outside
/// the loaded layer is also taken out of the scene tree, where an earlier load may have put it.
bool admit(const TranslationPass& pass, const MDagPath& path, bool testLayer);

/// Whether the current render layer has any instance of the node.
bool isInLayer(const MObject& node);

/// What hangs in the scene tree for the node, if it has been built: a locator's own node, or the registry's.
Vantor::ApiNode* treeNodeOf(const MObject& node);

/// With the verbose setting, tells "Vantor: Object "name"" and then `text`.
void note(const MDagPath& path, const char* text);

} // namespace PassObjects
