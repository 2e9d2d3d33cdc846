// Maya's named events. "idleHigh" and "idle" fire at every idle moment until the callback is removed; they may be
// added and removed from any thread.
#pragma once

#include <maya/MMessage.h>

class MEventMessage : public MMessage {
public:
    static MCallbackId addEventCallback(const MString& event, MBasicFunction function, void* clientData = nullptr,
                                        MStatus* status = nullptr);
};
