/*
 * Hands out loaded splines in batches and evaluates curves through points. `load` fills the lists,
 * `executeScript` then moves the positions in place, and iterators read both through a pointer to
 * the same `Splines`. Just the spline infos advance with the batch; the vertex arrays start at the
 * first spline of the whole set, as the indices in the infos expect.
 */
#include "xgen/Splines.h"

#include <xgen/SgCurve.h>

#include <algorithm>

namespace XGenSplineAPI {
namespace {

constexpr std::size_t kSplinesPerBatch = 256;

template <class T>
const T* sampleOf(const std::vector<T>& values, int sample)
{
    return sample == 0 ? values.data() : nullptr;
}

} // namespace

unsigned XgItSpline::primitiveCount() const
{
    // 600 splines come as 256, 256 and 88, and then as 0, which ends the walk.
    return static_cast<unsigned>(std::min(m_splines->infos.size() / Splines::kInfoStride - m_first, kSplinesPerBatch));
}

unsigned XgItSpline::primitiveInfoStride() const
{
    return Splines::kInfoStride;
}

const unsigned* XgItSpline::primitiveInfos() const
{
    return m_splines->infos.data() + m_first * Splines::kInfoStride;
}

const SgVec3f* XgItSpline::positions(int sample) const
{
    return sampleOf(m_splines->positions, sample);
}

const float* XgItSpline::width(int sample) const
{
    return sampleOf(m_splines->widths, sample);
}

const SgVec2f* XgItSpline::texcoords(int sample) const
{
    return sampleOf(m_splines->texcoords, sample);
}

const SgVec2f* XgItSpline::patchUVs(int sample) const
{
    return sampleOf(m_splines->patchUvs, sample);
}

XgFnSpline::XgFnSpline() : m_splines(std::make_unique<Splines>()) {}

XgFnSpline::~XgFnSpline() = default;

bool XgFnSpline::load(std::istream& stream, std::size_t size, float frameTime)
{
    m_frameTime = frameTime;
    // A failed read can leave some lists filled, hence the reset after it.
    if (m_splines->read(stream, size))
        return true;
    *m_splines = {};
    return false;
}

void XgFnSpline::executeScript()
{
    for (std::size_t i = 0; i < m_splines->velocities.size(); ++i) {
        // A velocity of 0.5 moves a vertex by 1 at frame 3, two frames after the rest frame. The
        // move adds to the stored position, so a second call would add it again.
        for (int axis = 0; axis < 3; ++axis)
            m_splines->positions[i][axis] += m_splines->velocities[i][axis] * (m_frameTime - Splines::kRestFrame);
    }
}

} // namespace XGenSplineAPI

void SgCurve::eval(const std::vector<SgVec3d>& points, double t, SgVec3d& result)
{
    const std::size_t last = points.size() - 1;
    const double place = std::clamp(t, 0.0, 1.0) * last;
    // At t = 1 the place is the last point, where no segment starts. With 5 points this gives
    // segment 3 and u = 1.
    const std::size_t i = std::min(static_cast<std::size_t>(place), last - 1);
    const double u = place - i;
    for (int axis = 0; axis < 3; ++axis) {
        const double from = points[i][axis], to = points[i + 1][axis], chord = to - from;
        // Inner points take half the step between their neighbours as tangent; the two end points
        // lack one neighbour and take the chord.
        const double leaving = i > 0 ? (to - points[i - 1][axis]) / 2 : chord;
        const double arriving = i + 1 < last ? (points[i + 2][axis] - from) / 2 : chord;
        // A cubic Hermite segment: u = 0 gives `from`, and at u = 1 the tangents cancel out, which
        // leaves `from` plus the chord.
        result[axis] =
            from + u * (leaving + u * (3 * chord - 2 * leaving - arriving + u * (leaving + arriving - 2 * chord)));
    }
}
