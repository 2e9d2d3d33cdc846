// Collects which shading groups the instances and the faces of a polygon surface use. The engine mesh has one list of
// material slots for all its instances and samples, so where they disagree it gets a single slot.
#pragma once

#include "translators/base/TranslatorData.h"

#include <functional>

struct ShadedShape {
    MString name;
    unsigned instanceCount = 0;
    /// An instance's shading groups, and for each face an index into them or -1.
    std::function<MStatus(unsigned instance, MObjectArray& groups, MIntArray& faceIndices)> getConnectedShaders;
};

/// What becomes of Maya's indices when they are not as many as the faces.
enum class OnFaceMismatch { UseWhatFits, UseOneMaterial };

/// `faces` has an array for each time sample, with an element for each face.
ShadingData collectPolygonShaders(const ShadedShape& shape, const std::vector<MIntArray>& faces,
                                  OnFaceMismatch onMismatch);

/// A plane has no faces, and shows the first shading group of each instance.
ShadingData collectPlaneShaders(const ShadedShape& shape);
