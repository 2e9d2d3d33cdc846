#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

namespace host {
struct Subdiv;
}

/// Walks the faces of one level of a subdivision surface, at first those of level 0.
class MItSubdFace {
public:
    MItSubdFace(const MObject& subdiv, MStatus* status = nullptr);

    /// Starts again. A level that the surface lacks has no faces.
    MStatus setLevel(unsigned level);
    MStatus reset();
    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MUint64 index(MStatus* status = nullptr) const;

private:
    std::shared_ptr<const host::Subdiv> m_surface;
    unsigned m_level = 0, m_face = 0;
};
