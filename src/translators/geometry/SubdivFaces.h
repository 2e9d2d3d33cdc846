// Reads the faces of a subdivision surface that have no finer ones below them.
#pragma once

#include "translators/geometry/PolygonData.h"

class MFnSubd;

/// Fills sample `index` of `data` from `surface`, which is the shape's data at the sample's time. Fails when there
/// are no such faces.
MStatus sampleLeafFaces(const MObject& shape, const MFnSubd& surface, PolygonData& data, std::size_t index);
