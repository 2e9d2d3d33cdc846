// A light's shape as an engine mesh.
#include "nodes/lights/GLRoutines.h"
#include "nodes/lights/NodeLightBase.h"

#include <vantor/ApiNode.h>

namespace Attr = Vantor::Attr;

namespace {

using Vectors = std::vector<Vantor::Vec3<float>>;

/// With a normal for each point, one material and one UV.
void fillMesh(Vantor::ApiNode& mesh, const Vectors& points, const Vectors& normals, const std::vector<int>& sizes,
              const std::vector<int>& corners)
{
    // Points and normals share one list of indices, so they must run in parallel. The UV and
    // material indices are all zero and so refer to the single UV and to "m0".
    const auto set = [&](Vantor::AttributeId id, const auto& values) {
        mesh.set(id, values.data(), values.size(), false);
    };
    set(Attr::Points, points);
    set(Attr::Normals, normals);
    set(Attr::Uvs, Vectors(1));
    set(Attr::FaceVertexCounts, sizes);
    set(Attr::PointIndices, corners);
    set(Attr::NormalIndices, corners);
    set(Attr::UvIndices, std::vector<int>(corners.size()));
    set(Attr::FaceMaterialIndices, std::vector<int>(sizes.size()));
    set(Attr::MaterialNames, std::vector{"m0"});
    // The arrays refer to each other, so the mesh is evaluated once, after all of them are in.
    mesh.evaluate();
}

Vantor::Vec3<float> toEngine(const MVector& vector)
{
    return {static_cast<float>(vector.x), static_cast<float>(vector.y), static_cast<float>(vector.z)};
}

} // namespace

void NodeLightBase::createPlane(const MPoint& size, Vantor::ApiNode& mesh)
{
    const float x = static_cast<float>(size.x) / 2, y = static_cast<float>(size.y) / 2;
    // The corners go around the outline in the order that makes the face point down -Z by the
    // right-hand rule, in agreement with the normals.
    fillMesh(mesh, {{x, -y, 0}, {-x, -y, 0}, {-x, y, 0}, {x, y, 0}}, Vectors(4, {0, 0, -1}), {4}, {0, 1, 2, 3});
}

void NodeLightBase::createSphere(const MPoint& size, Vantor::ApiNode& mesh)
{
    MPointArray directions;
    MUintArray triangles;
    // On a sphere of radius 1 each point is also its own normal. Only the points are then scaled,
    // by 2 for a size of 4.
    GLRoutines::getFilledSphereData(1, directions, triangles);
    Vectors points, normals;
    for (const MPoint& direction : directions) {
        normals.push_back(toEngine(direction - MPoint::origin));
        points.push_back(toEngine((direction - MPoint::origin) * (size.x / 2)));
    }

    // The two triangles of each face between the caps become one quad.
    constexpr unsigned capIndices = 3 * GLRoutines::kSphereRingPoints;
    std::vector<int> sizes, corners;
    for (unsigned i = 0; i < triangles.length();) {
        const bool isQuad = i >= capIndices && i < triangles.length() - capIndices;
        // The second triangle adds one new corner, its first, which goes between the first two of
        // the other. Indices 0 to 5 thus give the quad 0, 3, 1, 2, which depends on the order that
        // getFilledSphereData() uses.
        for (const unsigned corner : isQuad ? std::vector{i, i + 3, i + 1, i + 2} : std::vector{i, i + 1, i + 2})
            corners.push_back(static_cast<int>(triangles[corner]));
        sizes.push_back(isQuad ? 4 : 3);
        i += isQuad ? 6 : 3;
    }
    fillMesh(mesh, points, normals, sizes, corners);
}
