#pragma once

#include <maya/MFnBase.h>
#include <maya/MIntArray.h>

/// Reads a component made of numbered elements, such as the faces of a mesh.
class MFnSingleIndexedComponent : public MFnBase {
public:
    MFnSingleIndexedComponent() = default;
    MFnSingleIndexedComponent(const MObject& object, MStatus* status = nullptr) { attach(object, status); }

    MFn::Type type() const override { return MFn::kSingleIndexedComponent; }

    int elementCount(MStatus* status = nullptr) const;
    MStatus getElements(MIntArray& elements) const;
};
