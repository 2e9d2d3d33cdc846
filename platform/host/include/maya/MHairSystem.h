#pragma once

#include <maya/MIntArray.h>
#include <maya/MObjectArray.h>

class MHairSystem {
public:
    /// The follicles that feed the hair system's "inputHair", and at which of its elements.
    static MStatus getFollicle(const MObject& hairSystem, MObjectArray& follicles, MIntArray& logicalIndices);
};
