#pragma once

// A Catmull-Clark subdivision surface as a plain value: a base mesh, and the levels that refine it evenly.

#include "nodes/mesh/Mesh.h"

#include <maya/MVector.h>

namespace host {

struct SubdivLevel {
    std::vector<MVector> points;
    /// The sum over the faces around each point, weighted by their areas.
    std::vector<MVector> normals;

    struct Face {
        std::vector<int> vertices;
        /// In x and y. One for each vertex, or none.
        std::vector<MVector> uvs;
    };
    std::vector<Face> faces;
};

struct Subdiv {
    /// Takes the mesh's first UV set. The mesh must be consistent.
    Subdiv(const Mesh& base, int finestLevel);

    /// Never empty.
    std::vector<SubdivLevel> levels;
};

} // namespace host
