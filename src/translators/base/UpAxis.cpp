// Turns a Z-up scene by -90 degrees about X, into the engine's Y-up world.
#include "translators/base/TranslatorBase.h"

#include <maya/MGlobal.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <utility>

namespace {

void turn(double& y, double& z)
{
    y = std::exchange(z, -y);
}

} // namespace

void TranslatorBase::correctUpAxis(MMatrix& matrix)
{
    if (!MGlobal::isZAxisUp())
        return;
    for (auto& row : matrix.matrix)
        turn(row[1], row[2]);
}

void TranslatorBase::correctUpAxis(MPoint& point)
{
    if (!MGlobal::isZAxisUp())
        return;
    turn(point.y, point.z);
    point.w = 1;
}

void TranslatorBase::correctUpAxis(MVector& vector)
{
    if (MGlobal::isZAxisUp())
        turn(vector.y, vector.z);
}
