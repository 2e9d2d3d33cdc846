// What the `vantor` command does with one named node: the buttons of package and OSL nodes, and the local database.
// Each function answers whether it succeeded; a node of the wrong kind is a failure without a message.
#pragma once

class MObject;
class MString;

namespace NodeActions {

/// Null if there is none.
MObject findNode(const MString& name);

bool storeToDb(const MObject& node);
/// Without a file, takes over what the user has edited in one of the engine's windows.
bool importOrStore(const MObject& node, MString file);
bool editGraph(const MObject& node);
bool editOslCode(const MObject& node);

} // namespace NodeActions
