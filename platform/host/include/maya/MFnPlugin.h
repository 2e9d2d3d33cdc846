// Registers what a plug-in adds to Maya. Whatever is still registered after uninitializePlugin is a fault.
#pragma once

#include <maya/MFnBase.h>
#include <maya/MPxData.h>
#include <maya/MPxNode.h>

class MSyntax;

namespace host {
struct Plugin;
}

using MCreatorFunction = void* (*)();
using MInitializeFunction = MStatus (*)();
using MCreateSyntaxFunction = MSyntax (*)();

/// The two functions that a plug-in defines. These declarations export them.
__attribute__((visibility("default"))) MStatus initializePlugin(MObject plugin);
__attribute__((visibility("default"))) MStatus uninitializePlugin(MObject plugin);

class MFnPlugin : public MFnBase {
public:
    static const MString kDefaultDataLocation;

    MFnPlugin() = default;
    MFnPlugin(const MObject& plugin, const char* vendor = "Unknown", const char* version = "Unknown",
              const char* requiredApiVersion = "Any", MStatus* status = nullptr);

    MString name(MStatus* status = nullptr) const;
    MString vendor(MStatus* status = nullptr) const;
    MString version(MStatus* status = nullptr) const;
    /// The folder of the library.
    MString loadPath(MStatus* status = nullptr) const;

    MStatus registerNode(const MString& typeName, const MTypeId& id, MCreatorFunction creator,
                         MInitializeFunction initialize, MPxNode::Type kind = MPxNode::kDependNode,
                         const MString* classification = nullptr);
    /// For an MPxSurfaceShape. The host draws no shapes, so it never calls `uiCreator`.
    MStatus registerShape(const MString& typeName, const MTypeId& id, MCreatorFunction creator,
                          MInitializeFunction initialize, MCreatorFunction /*uiCreator*/,
                          const MString* classification = nullptr)
    {
        return registerNode(typeName, id, creator, initialize, MPxNode::kSurfaceShape, classification);
    }
    /// Deletes the nodes of that type that are left.
    MStatus deregisterNode(const MTypeId& id);
    static bool isNodeRegistered(const MString& typeName);

    MStatus registerData(const MString& typeName, const MTypeId& id, MCreatorFunction creator,
                         MPxData::Type kind = MPxData::kData);
    MStatus deregisterData(const MTypeId& id);

    MStatus registerCommand(const MString& name, MCreatorFunction creator, MCreateSyntaxFunction syntax = nullptr);
    MStatus deregisterCommand(const MString& name);

    /// Names MEL procedures that run after initializePlugin and before uninitializePlugin.
    MStatus registerUI(const MString& creation, const MString& deletion, const MString& batchCreation = "",
                       const MString& batchDeletion = "");

    MStatus registerFileTranslator(const MString& name, const char* pixmapName, MCreatorFunction creator,
                                   const char* optionsScript = nullptr, const char* defaultOptions = nullptr,
                                   bool requiresFullMel = false, const MString& dataLocation = kDefaultDataLocation);
    MStatus deregisterFileTranslator(const MString& name);
    MStatus registerDragAndDropBehavior(const MString& name, MCreatorFunction creator);
    MStatus deregisterDragAndDropBehavior(const MString& name);
    MStatus registerRenderer(const MString& name, MCreatorFunction creator);
    MStatus deregisterRenderer(const MString& name);

private:
    host::Plugin* plugin(MStatus* status = nullptr) const;
};
