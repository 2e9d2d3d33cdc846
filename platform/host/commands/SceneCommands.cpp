/*
 * Adds the scene's command families to one interpreter by calling a list of functions with the
 * same signature. A family left out of the list still compiles, but its commands are not added
 * here.
 */
#include "commands/SceneCommands.h"

#include <initializer_list>

namespace host {

void addSceneCommands(mel::Interpreter& interpreter)
{
    for (const auto addFamily :
         {addAnimationCommands, addAttributeQueryCommands, addAttributeValueCommands, addConnectionCommands,
          addDynamicAttributeCommands, addFileCommands, addHierarchyCommands, addListCommands, addNodeCommands,
          addNodeTypeCommands, addPluginLoadingCommands, addPrimitiveCommands, addRenderLayerCommands,
          addRenderSettingsCommand, addShadingCommands, addTransformCommands, addWorkspaceCommand})
        addFamily(interpreter);
}

} // namespace host
