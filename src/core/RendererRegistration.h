// Declares the renderer to Maya's render interface, and sets up the plug-in's own. The engine must be running.
#pragma once

#include <maya/MStatus.h>

/// Tells Maya which commands render, and which tabs the render settings have. Reports a failure.
MStatus registerVantorRenderer();

/// The material viewer, the icons, the scripts and the viewport's render override; nothing in batch mode. It stops at
/// the first failure and undoes nothing. The scripts' procedures stay defined after the unload.
MStatus registerVantorUI();
MStatus unregisterVantorUI();
