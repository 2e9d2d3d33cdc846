// The loaded plug-in as Maya knows it. Plugin.cpp holds the entry points, and with them the order of load and unload.
#pragma once

#include <memory>

class MFnPlugin;
class MStringArray;

/// Every registration goes through it. Null while the plug-in is not loaded.
extern std::unique_ptr<MFnPlugin> g_pPlugin;

/// Every other state of Maya counts as interactive.
bool isBatchMode();

/// Whether the strings of a before-unload or after-unload message, which Maya sends for every plug-in, mean this one.
bool namesThisPlugin(const MStringArray& message);
