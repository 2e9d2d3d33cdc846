#pragma once

#include <maya/MFnDagNode.h>

namespace host {
struct Fluid;
}

/// Works on the data of a fluid's "outGrid". The grids live as long as that data, and are null where the fluid has
/// none.
class MFnFluid : public MFnDagNode {
public:
    enum FalloffMethod { kNoFalloffGrid, kStaticFalloffGrid };

    MFnFluid() = default;
    MFnFluid(const MObject& object, MStatus* status = nullptr) { attach(object, status); }
    MFn::Type type() const override { return MFn::kFluid; }
    MStatus setObject(const MObject& object) override;

    MStatus getResolution(unsigned& x, unsigned& y, unsigned& z) const;
    MStatus getDimensions(double& x, double& y, double& z) const;
    MStatus getFalloffMode(FalloffMethod& method) const;

    // One value for each cell, with x running fastest.
    float* density(MStatus* status = nullptr);
    float* temperature(MStatus* status = nullptr);
    float* falloff(MStatus* status = nullptr);

    // One value for each face of a cell, so each component has one more along its own axis.
    MStatus velocityGridSizes(int& x, int& y, int& z) const;
    MStatus getVelocity(float*& x, float*& y, float*& z);

private:
    /// Null on failure.
    host::Fluid* fluid(const char* call, MStatus* status = nullptr) const;
};
