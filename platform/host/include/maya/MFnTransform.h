/*
 * Reads and writes a transform's placement, either whole as an MTransformationMatrix or by
 * translation, rotation and scale. Only the translation calls take a space.
 */
#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MTransformationMatrix.h>

/// Works on a transform or a joint.
class MFnTransform : public MFnDagNode {
public:
    MFnTransform() = default;
    MFnTransform(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    // Attaches by path, which also identifies one instance where a node has several parents.
    MFnTransform(const MDagPath& path, MStatus* status = nullptr) { attachPath(path, status); }

    MFn::Type type() const override { return MFn::kTransform; }

    MTransformationMatrix transformation(MStatus* status = nullptr) const;
    MStatus set(const MTransformationMatrix& transformation);
    MVector getTranslation(MSpace::Space space, MStatus* status = nullptr) const;
    MStatus setTranslation(const MVector& translation, MSpace::Space space);
    MStatus getRotation(MEulerRotation& rotation) const;
    // The array parameter is really a pointer, so the caller must provide room for three doubles.
    MStatus getScale(double scale[3]) const;
};
