// The MEL commands that build, query, open and save a scene.
#pragma once

namespace mel {
// A forward declaration is enough for the references below and spares includers the interpreter's
// header.
class Interpreter;
}

namespace host {

/// Adds all the families below.
void addSceneCommands(mel::Interpreter& interpreter);

// Each family can be added by itself. A new one must be declared here and also be put in the list
// in `addSceneCommands`.
void addAnimationCommands(mel::Interpreter& interpreter);
void addAttributeQueryCommands(mel::Interpreter& interpreter);
void addAttributeValueCommands(mel::Interpreter& interpreter);
void addConnectionCommands(mel::Interpreter& interpreter);
void addDynamicAttributeCommands(mel::Interpreter& interpreter);
void addFileCommands(mel::Interpreter& interpreter);
void addHierarchyCommands(mel::Interpreter& interpreter);
void addListCommands(mel::Interpreter& interpreter);
void addNodeCommands(mel::Interpreter& interpreter);
void addNodeTypeCommands(mel::Interpreter& interpreter);
void addPluginLoadingCommands(mel::Interpreter& interpreter);
void addPrimitiveCommands(mel::Interpreter& interpreter);
void addRenderLayerCommands(mel::Interpreter& interpreter);
// Its definition stands outside the namespace as `host::addRenderSettingsCommand`, which compiles
// only because it is declared here first.
void addRenderSettingsCommand(mel::Interpreter& interpreter);
void addShadingCommands(mel::Interpreter& interpreter);
void addTransformCommands(mel::Interpreter& interpreter);
void addWorkspaceCommand(mel::Interpreter& interpreter);

} // namespace host
