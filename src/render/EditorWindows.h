// The engine's graph and OSL editors. Each blocks a thread of its own for as long as it is open; when it closes, what
// was edited is stored in its Maya node at idle time. These functions are for the main thread.
#pragma once

class MObject;
namespace Vantor {
class ApiNode;
class ApiNodeGraph;
} // namespace Vantor

namespace EditorWindows {

/// These return at once, and false if no thread could be started.
bool openNodegraphWindow(Vantor::ApiNodeGraph& graph, const MObject& node);
bool openOslWindow(Vantor::ApiNode& oslNode, const MObject& node);

/// Stores nothing, and waits for the threads. The plug-in's unload calls it.
void closeAll();

} // namespace EditorWindows
