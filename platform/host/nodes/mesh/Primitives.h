#pragma once

// The shapes that polyCube and its siblings generate: centred on the origin, Y up, with Maya's numbering of vertices
// and faces and a UV set "map1".

#include "nodes/mesh/Mesh.h"

namespace host {

Mesh makePlane(double width, double height, int columns, int rows);
Mesh makeCube(const MVector& size, int cutsX, int cutsY, int cutsZ);
Mesh makeSphere(double radius, int segments, int bands);
/// With no `capRings`, a cap is a single face.
Mesh makeCylinder(double radius, double height, int segments, int bands, int capRings);
Mesh makeCone(double radius, double height, int segments, int bands, int capRings);
Mesh makeTorus(double radius, double sectionRadius, int segments, int bands);

} // namespace host
