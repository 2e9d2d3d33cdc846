// The part of OpenGL's state that decides what a legacy draw looks like. It turns vertices into drawn shapes.
#pragma once

#include <maya/MColor.h>
#include <maya/MGLdefinitions.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>

#include <set>
#include <vector>

namespace host {

struct GlGeometry {
    struct Attributes {
        MColor color{1, 1, 1};
        MColor material{0.8f, 0.8f, 0.8f};
        std::set<MGLenum> enabled;
    };
    struct VertexArray {
        MGLint size = 0;
        MGLenum type = MGL_FLOAT;
        MGLsizei stride = 0;
        const void* data = nullptr;

        MPoint at(unsigned index) const;
    };

    void addVertex(const MPoint& point) { vertices.push_back(point * modelView.back()); }
    /// Logs the vertices as one shape, and forgets them.
    void draw(MGLenum primitive);

    // The last of each stack is in force.
    std::vector<Attributes> attributes{1};
    std::vector<MMatrix> modelView{1};
    float lineWidth = 1;
    VertexArray vertexArray;
    MGLenum mode = MGL_LINES;
    std::vector<MPoint> vertices;
};

} // namespace host
