// Events that a plug-in defines and posts itself.
#pragma once

#include <maya/MMessage.h>

class MUserEventMessage : public MMessage {
public:
    static MStatus registerUserEvent(const MString& event);
    /// Removes its callbacks too.
    static MStatus deregisterUserEvent(const MString& event);
    static bool isUserEvent(const MString& event);
    static MCallbackId addUserEventCallback(const MString& event, MBasicFunction function, void* clientData = nullptr,
                                            MStatus* status = nullptr);
    /// Calls the callbacks at once; with `clientData`, if given, in place of their own.
    static MStatus postUserEvent(const MString& event, void* clientData = nullptr);
};
