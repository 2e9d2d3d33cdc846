// A plug-in as the loader and MFnPlugin see it.
#pragma once

#include "graph/Object.h"
#include "graph/Plugins.h"
#include "graph/Signal.h"

#include <maya/MSceneMessage.h>

namespace host {

class NodeType;
class NodeTypes;

/// The MObject that initializePlugin and uninitializePlugin get.
struct PluginLibrary : Object, Plugin {
    MFn::Type apiType() const override { return MFn::kBase; }
    bool alive() const override { return handle != nullptr; }

    using EntryPoint = MStatus (*)(MObject);
    void* handle = nullptr;
    EntryPoint initialize = nullptr, uninitialize = nullptr;
    bool unloading = false;
};

/// For MSceneMessage::addStringArrayCallback. Null unless the message is about a plug-in.
Signal<const MStringArray&>* pluginSignal(MSceneMessage::Message message);
Plugin& loadLinkedPlugin(const std::string& name, PluginLibrary::EntryPoint initialize,
                         PluginLibrary::EntryPoint uninitialize);
/// Newest first, and even if their uninitializePlugin fails.
void unloadAllPlugins();
/// The type whose initialize() is running, or null.
NodeType* typeBeingInitialized();
/// The base of the types that are registered as MPxNode::kHardwareShader.
void registerHardwareShaderType(NodeTypes& types);
inline constexpr const char* kHardwareShaderType = "THhardwareShader";

} // namespace host
