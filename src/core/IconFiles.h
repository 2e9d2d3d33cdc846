// Writes the embedded icons to the user's bitmap folder, where Maya's interface and the scripts find them by name.
#pragma once

#include <maya/MStatus.h>

class MString;

/// Always succeeds: an icon that cannot be written is not worth a failed load.
MStatus storeResourcesToFiles();

/// `directory` ends in a separator.
MStatus storeResourceToFile(const unsigned char* data, int length, const MString& directory, const MString& fileName);
