// Messages about the scene as a whole, plug-ins and the application's exit.
#pragma once

#include <maya/MMessage.h>

class MSceneMessage : public MMessage {
public:
    enum Message {
        kSceneUpdate,
        kBeforeNew,
        kAfterNew,
        kBeforeImport,
        kAfterImport,
        kBeforeOpen,
        kAfterOpen,
        kBeforeExport,
        kAfterExport,
        kBeforeSave,
        kAfterSave,
        kBeforeReference,
        kAfterReference,
        kBeforeRemoveReference,
        kAfterRemoveReference,
        kBeforeSoftwareRender,
        kAfterSoftwareRender,
        kBeforeSoftwareFrameRender,
        kAfterSoftwareFrameRender,
        kSoftwareRenderInterrupted,
        kMayaInitialized,
        kMayaExiting,
        kBeforePluginLoad,
        kAfterPluginLoad,
        kBeforePluginUnload,
        kAfterPluginUnload,
        kLast
    };

    static MCallbackId addCallback(Message message, MBasicFunction function, void* clientData = nullptr,
                                   MStatus* status = nullptr);
    /// For the plug-in messages. Before a load the array holds the path, before an unload the name; after a load the
    /// path and the name, after an unload the name and the path.
    static MCallbackId addStringArrayCallback(Message message, MStringArrayFunction function,
                                              void* clientData = nullptr, MStatus* status = nullptr);
    static MCallbackId addCallback(Message message, MStringArrayFunction function, void* clientData = nullptr,
                                   MStatus* status = nullptr)
    {
        return addStringArrayCallback(message, function, clientData, status);
    }
};
