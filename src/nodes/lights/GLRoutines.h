// The simple shapes that locators are drawn with: through the GL function table for the legacy viewport, and as
// triangle lists for Viewport 2.0. These give geometry only, in the caller's space; colours and blending are the
// caller's.
#pragma once

#include <maya/MPointArray.h>
#include <maya/MUintArray.h>

class MGLFunctionTable;

namespace GLRoutines {

void drawCircleXy(MGLFunctionTable* gl, float radius, int segments);
void drawCircleXz(MGLFunctionTable* gl, float radius, int segments);
void drawCircleYz(MGLFunctionTable* gl, float radius, int segments);
/// Three circles.
void drawSphere(MGLFunctionTable* gl, float radius);

/// Of the size a by b. Unless flipped, they face +Z, -Y and +X.
void drawFilledQuadXy(MGLFunctionTable* gl, float a, float b, bool flip);
void drawFilledQuadXz(MGLFunctionTable* gl, float a, float b, bool flip);
void drawFilledQuadYz(MGLFunctionTable* gl, float a, float b, bool flip);
/// Half of its faces look inward, so it is not for drawing with culling on.
void drawFilledCube(MGLFunctionTable* gl, float x, float y, float z);
void drawFilledCube(MGLFunctionTable* gl, const MPoint& min, const MPoint& max);
void drawFilledSphere(MGLFunctionTable* gl, float radius);

void drawLine(MGLFunctionTable* gl, const MPoint& from, const MPoint& to);
/// One glBegin and glEnd.
void drawPrimitive(MGLFunctionTable* gl, unsigned mode, const MPointArray& vertices);

/// The filled sphere has a pole on either end of Z, and rings of points between them.
inline constexpr unsigned kSphereRings = 14;
inline constexpr unsigned kSphereRingPoints = 32;

// These append points, and three indices for each triangle.
void getFilledQuadXyData(float a, float b, MPointArray& points, MUintArray& indices);
void getFilledCubeData(float x, float y, float z, MPointArray& points, MUintArray& indices);
void getFilledCubeData(const MPoint& min, const MPoint& max, MPointArray& points, MUintArray& indices);
void getFilledSphereData(float radius, MPointArray& points, MUintArray& indices);

} // namespace GLRoutines
