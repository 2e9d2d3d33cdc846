// Makes the plug-in's data types, node types and commands known to Maya, and withdraws them.
//
// A register function stops at its first failure, reports it and undoes nothing: the failed load unloads everything.
// An unregister function copes with what was never registered, and always succeeds. All need g_pPlugin.
#pragma once

#include <maya/MStatus.h>

MStatus registerVantorData();
MStatus unregisterVantorData();

/// The node types come with their viewport overrides, their swatch generator and the drag-and-drop behaviour. Their
/// attributes need the data types.
MStatus registerVantorNodes();
MStatus unregisterVantorNodes();

MStatus registerRenderSettings();
MStatus unregisterRenderSettings();

MStatus registerRenderCommand();
MStatus unregisterRenderCommand();

/// These do nothing in batch mode.
MStatus registerToolShelfCommands();
MStatus unregisterToolShelfCommands();
