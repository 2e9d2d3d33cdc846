#pragma once

#include <maya/MDagPathArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MIntArray.h>
#include <maya/MMatrixArray.h>

class MFnInstancer : public MFnDagNode {
public:
    MFnInstancer() = default;
    MFnInstancer(const MObject& object, MStatus* status = nullptr) { attach(object, status); }

    MFn::Type type() const override { return MFn::kInstancer; }

    /// `paths` are the shapes of the input hierarchies. Instance i stands at `matrices[i]`, and shows the paths that
    /// `pathIndices` lists from `pathStartIndices[i]` up to `pathStartIndices[i + 1]`.
    MStatus allInstances(MDagPathArray& paths, MMatrixArray& matrices, MIntArray& pathStartIndices,
                         MIntArray& pathIndices) const;
};
