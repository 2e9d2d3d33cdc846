// Reads up to three UV sets of a mesh. UVs are optional: a fault in the first set drops all of them from every
// sample, and a fault in another drops all but the first.
#pragma once

#include "translators/base/SampleReading.h"
#include "translators/base/VantorLoader.h"

#include <maya/MStringArray.h>

class MFnMesh;

/// The shape's current set, then the others in Maya's order.
MStringArray chooseUvSets(const MFnMesh& shape);

/// Reads the first `uvData.setCount` of `setNames` into one sample, and lowers that count when it drops any.
void sampleUvs(const MFnMesh& mesh, const MStringArray& setNames, const MIntArray& faceSizes, unsigned faceVertexCount,
               const SampleReport& report, VantorLoader::UVData& uvData, std::size_t index);
