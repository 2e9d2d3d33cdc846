// The base of the message classes: the types of callback, and their removal. A failed registration gives the id 0.
#pragma once

#include <maya/MCallbackIdArray.h>
#include <maya/MStatus.h>
#include <maya/MStringArray.h>

class MDGModifier;
class MObject;
class MObjectArray;
class MPlug;
class MTime;

class MMessage {
public:
    using MBasicFunction = void (*)(void* clientData);
    using MElapsedTimeFunction = void (*)(float elapsedTime, float lastTime, void* clientData);
    using MCheckFunction = void (*)(bool* proceed, void* clientData);
    using MCheckPlugFunction = void (*)(bool* proceed, MPlug& plug, void* clientData);
    using MNodeFunction = void (*)(MObject& node, void* clientData);
    using MStringFunction = void (*)(const MString& text, void* clientData);
    using MStringArrayFunction = void (*)(const MStringArray& texts, void* clientData);
    using MTimeFunction = void (*)(MTime& time, void* clientData);
    using MPlugFunction = void (*)(MPlug& source, MPlug& destination, bool made, void* clientData);
    using MNodePlugFunction = void (*)(MObject& node, MPlug& plug, void* clientData);
    using MNodeStringFunction = void (*)(MObject& node, const MString& text, void* clientData);
    using MNodeModifierFunction = void (*)(MObject& node, MDGModifier& modifier, void* clientData);
    using MObjArray = void (*)(MObjectArray& objects, void* clientData);

    /// kInvalidParameter if there is no such callback, as after its node was deleted.
    static MStatus removeCallback(MCallbackId id);
    static MStatus removeCallbacks(const MCallbackIdArray& ids);
    /// The callback that is running on this thread.
    static MCallbackId currentCallbackId(MStatus* status = nullptr);
};
