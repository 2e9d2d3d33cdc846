// Runs tasks on threads of their own. A task must have ended by the time its plug-in is unloaded.
#pragma once

#include <maya/MStatus.h>

using MThreadRetVal = void*;
using MThreadFunc = MThreadRetVal (*)(void* data);
using MThreadCallback = void (*)(void* data);

class MThreadAsync {
public:
    static MStatus init();
    /// Balances one init().
    static void release();
    /// `callback` runs on the task's thread when the task has returned.
    static MStatus createTask(MThreadFunc task, void* data, MThreadCallback callback, void* callbackData);
};
