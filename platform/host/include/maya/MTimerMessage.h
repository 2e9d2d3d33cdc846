// Callbacks that run on the main thread, when it is idle, every so many seconds.
#pragma once

#include <maya/MMessage.h>

class MTimerMessage : public MMessage {
public:
    static MCallbackId addTimerCallback(float period, MElapsedTimeFunction function, void* clientData = nullptr,
                                        MStatus* status = nullptr);
};
