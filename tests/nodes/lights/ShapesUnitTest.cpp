/*
 * The shapes that lights draw in the viewport, and the meshes they hand to the engine, are checked
 * by measuring them. Drawing calls are recorded as triangles or lines, and index lists are
 * unrolled into the same DrawnShape, so that bounds, area and volume can be compared with plain
 * geometry.
 */
#include "nodes/lights/GLRoutines.h"
#include "nodes/lights/NodeLightBase.h"
#include "support/LinkedPluginFixture.h"

#include <control/Drawing.h>
#include <maya/MHardwareRenderer.h>
#include <vantor/ApiNode.h>
#include <vantor/ApiProjectManager.h>

using host::control::DrawnShape;
using host::control::recordDrawing;

namespace {

using LightShapes = LinkedPluginFixture;

TEST_F(LightShapes, HaveTheirSizeAndFaceOutward)
{
    MGLFunctionTable* gl = MHardwareRenderer::theRenderer()->glFunctionTable();
    const MPoint min(-1, -2, -3), max(5, 7, 11);
    const DrawnShape box = recordDrawing([&] { GLRoutines::drawFilledCube(gl, min, max); }).all(DrawnShape::Triangles);
    EXPECT_TRUE(box.bounds().min() == min && box.bounds().max() == max);
    EXPECT_DOUBLE_EQ(box.volume(), 6 * 9 * 14);
    // The three sizes give faces of 8, 12 and 24, each twice: 2 * 44 = 88.
    EXPECT_DOUBLE_EQ(recordDrawing([&] { GLRoutines::drawFilledCube(gl, 2, 4, 6); }).all(DrawnShape::Triangles).area(),
                     88);

    const DrawnShape circles = recordDrawing([&] { GLRoutines::drawSphere(gl, 2); }).all(DrawnShape::Lines);
    EXPECT_EQ(circles.points.size(), 180u);
    for (const MPoint& point : circles.points)
        EXPECT_NEAR(point.distanceTo(MPoint::origin), 2, 1e-6);

    MPointArray points;
    MUintArray indices;
    GLRoutines::getFilledCubeData(min, max, points, indices);
    // The sphere is appended to the cube's arrays, so its indices must start after the 8 points
    // already there, or its triangles would pick cube corners.
    GLRoutines::getFilledSphereData(1, points, indices);
    DrawnShape both;
    for (const unsigned index : indices)
        both.points.push_back(points[index]);
    EXPECT_EQ(points.length(), 8u + 450);
    // A faceted sphere of radius 1 holds about 4.12, a little less than the 4.19 of a true one.
    // The volumes simply add up, although the sphere lies inside the box.
    EXPECT_NEAR(both.volume(), 6 * 9 * 14 + 4.12, 0.02);
}

TEST_F(LightShapes, BecomeEngineMeshes)
{
    using namespace Vantor;
    ApiNode* mesh = ApiNode::create(Type::Mesh, ApiProjectManager::rootNodeGraph());
    NodeLightBase::createPlane({2, 4}, *mesh);
    EXPECT_EQ(mesh->getElements<Vec3<float>>(Attr::Points).at(0), (Vec3<float>{1, -2, 0}));

    // Size 4 is a diameter: the radius 2 gives 2 * 2 * 2 = 8 times the unit volume below. The same
    // mesh is filled again, so the plane's arrays must be replaced.
    NodeLightBase::createSphere({4, 0}, *mesh);
    const auto points = mesh->getElements<Vec3<float>>(Attr::Points);
    const auto corners = mesh->getElements<int>(Attr::PointIndices);
    ASSERT_EQ(corners.size(), 1856u);
    DrawnShape fans;
    std::size_t first = 0;
    for (const int size : mesh->getElements<int>(Attr::FaceVertexCounts)) {
        // Each face is split into a fan around its first corner, so a quad gives the triangles 0,
        // 1, 2 and 0, 2, 3.
        for (std::size_t last = first + 2; last < first + size; ++last) {
            for (const std::size_t corner : {first, last - 1, last})
                fans.points.emplace_back(points.at(corners[corner]).x, points[corners[corner]].y,
                                         points[corners[corner]].z);
        }
        first += size;
    }
    EXPECT_NEAR(fans.volume(), 8 * 4.12, 0.16);
    mesh->destroy();

    mel("createNode transform -n lamp; createNode vantorLight -n bulb -p lamp; setAttr lamp.rx 90; setAttr lamp.sy 3");
    // Turning by 90 degrees about X takes the local -Y axis to -Z. The scale of 3 along Y must not
    // show in the length.
    EXPECT_TRUE(NodeVantorBase::of<NodeLightBase>(nodeNamed("bulb"))->getLightDirection().isEquivalent({0, 0, -1}));
}

} // namespace
