#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MPlug.h>

/// Works on the shape of any of Maya's own lights.
class MFnLight : public MFnDagNode {
public:
    MFnLight() = default;
    MFnLight(const MObject& object, MStatus* status = nullptr) { attach(object, status); }

    MFn::Type type() const override { return MFn::kLight; }

    float intensity(MStatus* status = nullptr) const
    {
        const MPlug plug = findPlug("intensity", status);
        return plug.isNull() ? 0 : plug.asFloat();
    }
};
