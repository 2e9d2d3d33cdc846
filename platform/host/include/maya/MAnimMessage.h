#pragma once

#include <maya/MMessage.h>

/// Messages about keys.
class MAnimMessage : public MMessage {
public:
    /// Called with the animated plug before a key is set on it. Answering false refuses the key.
    static MCallbackId addAnimKeyframeEditCheckCallback(MCheckPlugFunction function, void* clientData = nullptr,
                                                        MStatus* status = nullptr);
    static MCallbackId addAnimCurveEditedCallback(MObjArray function, void* clientData = nullptr,
                                                  MStatus* status = nullptr);
};
