#pragma once

#include <maya/MFnDagNode.h>
#include <maya/MIntArray.h>
#include <maya/MTime.h>

/// Works on a particle or nParticle shape.
class MFnParticleSystem : public MFnDagNode {
public:
    MFnParticleSystem() = default;
    MFnParticleSystem(const MObject& object, MStatus* status = nullptr) { attach(object, status); }

    MFn::Type type() const override { return MFn::kParticle; }

    /// Brings the particles to another time than the scene's. They stay there until the scene's time changes.
    void evaluateDynamics(const MTime& time, bool runUpFromStart);
    /// Of the living particles.
    void particleIds(MIntArray& ids) const;
};
