// Which of the scene's objects are translated, by a pass of a load or after an edit.
#pragma once

#include <maya/MDagPath.h>

#include <vector>

class TranslatorBase;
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

/// The same for a node that was made or edited during a render.
bool admitLive(const MObject& node);

/// Without a prototype the node is one of the plug-in's locators, which builds its engine node itself.
bool translate(TranslatorBase* prototype, const MObject& node);

/// Does for one node of any kind but the cameras what a load would do.
void update(const MObject& node);

/// Whether the current render layer has any instance of the node.
bool isInLayer(const MObject& node);

/// What hangs in the scene tree for the node, if it has been built: a locator's own node, or the registry's.
Vantor::ApiNode* treeNodeOf(const MObject& node);

/// With the verbose setting, tells "Vantor: Object "name"" and then `text`.
void note(const MDagPath& path, const char* text);

} // namespace PassObjects
