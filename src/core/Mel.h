// Running MEL from the plug-in, never echoed and never undoable.
#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

/// `text` as one MEL string literal, quotes included. Every text that is not our own enters MEL through here.
MString melQuote(const MString& text);

MStatus runMel(const MString& script);
MStatus runMel(const MString& script, int& result);
MStatus runMel(const MString& script, double& result);
MStatus runMel(const MString& script, MString& result);

bool melProcedureExists(const MString& name);

/// Queues `script` for Maya's main thread. Any thread may call this.
MStatus runMelOnIdle(const MString& script);

/// Reads the plug "node.attribute" at idle time, which computes it. A node that is gone by then is no error.
MStatus pullPlugOnIdle(const MString& plugName);
