// Registers what draws the plug-in's nodes in Viewport 2.0 and in swatches. For interactive mode only.
#pragma once

#include <maya/MString.h>

/// Stops at the first failure and reports it.
MStatus registerOverrides();
void unregisterOverrides();

/// The names by which a node's classification chooses its swatch generator.
struct SwatchGenerators {
    MString materials; // Maya's own, which asks the material node for the image
    MString others;
};

/// Maya offers no way to withdraw one. No node type names it after the unload.
SwatchGenerators registerSwatchGenerators();
