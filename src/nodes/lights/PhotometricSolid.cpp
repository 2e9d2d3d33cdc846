/*
 * Turns the measured intensities of a luminaire into a wireframe and shaded strips. The horizontal
 * angles decide how often each measured profile is placed around the Y axis, and each placement
 * becomes a plane of points, one per vertical angle. Wireframe and strips are both built from
 * these planes, so they rely on equal point counts and on neighbours in the list being neighbours
 * in space. Normals are gathered over all strips before any strip receives its own. Angles that
 * fit no known layout yield no planes, and the result then holds just the label and the valid
 * flag.
 */
#include "nodes/lights/PhotometricSolid.h"

#include "nodes/lights/Photometry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

namespace IESvis {
namespace {

/// Degrees between the planes of a solid that is the same all around.
constexpr unsigned m_uiResolution = 8;

/// One of the file's profiles, and the degrees by which it is turned about +Y.
struct Placement {
    // Index into the horizontal angles. Symmetry lets several placements share one row.
    std::size_t row;
    float turn;
};
using Placements = std::vector<Placement>;
/// A point for each vertical angle.
using Plane = std::vector<MPoint>;

float radians(float degrees)
{
    return degrees / 180 * std::numbers::pi_v<float>;
}

/// Type C goes all around its axis. The last angle tells which symmetry completes the measured part.
Placements buildC(const std::vector<float>& angles)
{
    Placements planes;
    // The turn is 270 - H, so it falls as H rises: H = 0 is turned by 270 and H = 90 by 180.
    // Values below 0 do no harm, since only their sine and cosine are used.
    const auto place = [&](std::size_t row, float angle) { planes.push_back({row, 360 - (angle + 90)}); };
    const std::size_t last = angles.size() - 1;
    if (angles[0] == 90 && angles[last] == 270) {
        // The half from 90 to 270 is measured, and mirrored across that plane: H stands again at 180 - H.
        for (std::size_t row = 0; row <= last; ++row)
            place(row, angles[row]);
        // Both end rows lie on the mirror plane and are left out here, or they would stand twice.
        // With 90, 135, 180, 225, 270 this adds 315, 360 and 405, which carries on around the
        // circle.
        for (std::size_t row = last - 1; row > 0; --row)
            place(row, 540 - angles[row]);
    } else if (angles[0] != 0) {
        return planes;
    } else if (angles[last] == 0) {
        // A single profile is repeated every 8 degrees, which makes 45 planes.
        for (unsigned degrees = 0; degrees < 360; degrees += m_uiResolution)
            planes.push_back({0, -static_cast<float>(degrees)});
    } else if (angles[last] == 90) {
        // Each half turn takes the quadrant forwards, then backwards. Angles 0, 45, 90 give 0, 45,
        // 90, 135, then 180, 225, 270, 315. Each loop omits one end row, so no plane is doubled
        // where the runs meet.
        for (const float half : {0.0f, 180.0f}) {
            for (std::size_t row = 0; row < last; ++row)
                place(row, half + angles[row]);
            for (std::size_t row = last; row > 0; --row)
                place(row, half + 180 - angles[row]);
        }
    } else if (angles[last] >= 180 && angles[last] <= 360) {
        // A row at 360 would repeat the one at 0, so it is dropped.
        for (std::size_t row = 0; row < (angles[last] == 360 ? last : last + 1); ++row)
            place(row, angles[row]);
        // Runs only for a measured half: 0, 90, 180 gains 270. The rows at 0 and 180 are their own
        // mirror images.
        for (std::size_t row = last - 1; angles[last] == 180 && row > 0; --row)
            place(row, 360 - angles[row]);
    }
    return planes;
}

/// Type B covers half a turn: measured whole, or measured on one side and mirrored.
Placements buildB(const std::vector<float>& angles)
{
    Placements planes;
    if (angles.back() != 90 && angles.back() != 180)
        return planes;
    // The mirrored side comes first and leaves row 0 to the second loop. Angles 0, 45, 90 give
    // turns of -180, -135, -90, -45, 0.
    for (std::size_t row = angles.size() - 1; angles.back() == 90 && row > 0; --row)
        planes.push_back({row, -angles[row] - 90});
    for (std::size_t row = 0; row < angles.size(); ++row)
        planes.push_back({row, angles[row] - 90});
    return planes;
}

// Dividing by the maximum, which the reader guarantees to be above 0, puts the brightest point at
// distance 1. For type C, vertical angle 0 at full intensity gives (0, -1), straight down.
MPoint profilePoint(const Photometry& file, std::size_t row, std::size_t vertical)
{
    const float intensity = file.candela(row, vertical) / file.m_fMaxCandela;
    const float sine = intensity * std::sin(radians(file.m_afVAngles[vertical]));
    const float cosine = intensity * std::sin(radians(90 - file.m_afVAngles[vertical])); // exactly 0 at 90 degrees
    if (file.m_eGonimetryType == Photometry::Type::C)
        return {sine, -cosine};
    return file.m_afHAngles.back() == 180 ? MPoint(sine, cosine) : MPoint(cosine, sine);
}

Plane buildPlane(const Photometry& file, const Placement& placement, GraphicData& data)
{
    const double turn = radians(placement.turn);
    Plane plane;
    for (std::size_t vertical = 0; vertical < file.m_afVAngles.size(); ++vertical) {
        const MPoint point = profilePoint(file, placement.row, vertical);
        // The turn is about Y and leaves the height alone, so the reach can be taken from the
        // unturned point. Points above the origin don't count, as both values start at 0.
        data.m_fReach = std::max(data.m_fReach, static_cast<float>(-point.y));
        if (point.x == 0)
            data.m_fNadirReach = std::max(data.m_fNadirReach, static_cast<float>(-point.y));
        // Adding 0 turns -0 into 0, which makes the points on the axis the same in every plane.
        plane.emplace_back(point.x * std::cos(turn) + 0.0, point.y + 0.0, -point.x * std::sin(turn) + 0.0);
    }
    return plane;
}

MPointArray wireframe(const std::vector<Plane>& planes)
{
    MPointArray lines;
    const auto join = [&](const MPoint& from, const MPoint& to) {
        // Points on the axis coincide in every plane, so rings there would consist of segments
        // without length.
        if (from == to)
            return;
        lines.append(from);
        lines.append(to);
    };
    for (std::size_t p = 0; p < planes.size(); ++p) {
        for (std::size_t j = 0; j < planes[p].size(); ++j) {
            if (j > 0)
                join(planes[p][j - 1], planes[p][j]);
            if (p > 0)
                join(planes[p - 1][j], planes[p][j]);
            // The last plane is joined to the first, which closes each ring.
            if (p + 1 == planes.size())
                join(planes[p][j], planes[0][j]);
        }
    }
    return lines;
}

// Orders points by their exact bits, just to find equal ones again. 0 and -0 are different keys
// here, which is why buildPlane removes negative zeros.
struct ComparePoint3 {
    static std::array<std::uint64_t, 3> bits(const MPoint& point)
    {
        return std::bit_cast<std::array<std::uint64_t, 3>>(std::array{point.x, point.y, point.z});
    }
    bool operator()(const MPoint& a, const MPoint& b) const { return bits(a) < bits(b); }
};
using Normals = std::map<MPoint, MVector, ComparePoint3>;

MVector normalised(const MVector& vector)
{
    // Compares the squared length, so a vector no longer than 1e-10 is returned as it is instead
    // of being divided by almost nothing.
    return vector * vector > 1e-20 ? vector.normal() : vector;
}

/// The corners run counter-clockwise.
void addFace(Normals& normals, const MPoint& a, const MPoint& b, const MPoint& c)
{
    // A triangle with two equal corners, as at the axis, has no direction and adds a zero vector.
    // Its corners still get an entry in the map.
    const bool isDegenerate = a == b || b == c || c == a;
    const MVector normal = isDegenerate ? MVector() : normalised((b - a) ^ (c - a));
    for (const MPoint& corner : {a, b, c})
        normals[corner] = normalised(normals[corner] + normal);
}

/// The band between the vertical angles `left` and `right`, whose order decides which way it faces.
GraphicData::Strip buildStrip(const std::vector<Plane>& planes, std::size_t left, std::size_t right, Normals& normals)
{
    GraphicData::Strip strip;
    // One step more than there are planes: the first pair is repeated to close the strip, so 45
    // planes give 92 points.
    for (std::size_t p = 0; p <= planes.size(); ++p) {
        for (const std::size_t vertical : {left, right}) {
            strip.indices.append(strip.points.length());
            strip.points.append(planes[p % planes.size()][vertical]);
        }
    }
    // Each quad between neighbouring planes is two triangles with the same winding. The plane
    // before the first is the last, so the seam is smoothed too.
    for (std::size_t p = 0; p < planes.size(); ++p) {
        const Plane& previous = p > 0 ? planes[p - 1] : planes.back();
        addFace(normals, previous[left], previous[right], planes[p][left]);
        addFace(normals, planes[p][right], planes[p][left], previous[right]);
    }
    return strip;
}

// One decimal, whatever the locale: 1234.56 becomes "Max: 1234.6".
std::string label(float maxCandela)
{
    char number[64];
    return "Max: " +
           std::string(number, std::to_chars(number, std::end(number), maxCandela, std::chars_format::fixed, 1).ptr);
}

} // namespace

GraphicData buildGraphicsData(const Photometry& photometry)
{
    GraphicData data{.m_bValid = true, .m_szText = label(photometry.m_fMaxCandela)};
    const bool isTypeC = photometry.m_eGonimetryType == Photometry::Type::C;
    std::vector<Plane> planes;
    for (const Placement& placement : (isTypeC ? buildC : buildB)(photometry.m_afHAngles))
        planes.push_back(buildPlane(photometry, placement, data));
    if (planes.empty())
        return data;

    data.m_aLines = wireframe(planes);
    Normals normals;
    // Planes of type C follow each other with falling turns, those of type B with rising ones.
    // Swapping left and right makes up for that in the way the faces point.
    for (std::size_t j = 1; j < photometry.m_afVAngles.size(); ++j)
        data.m_aStrips.push_back(isTypeC ? buildStrip(planes, j - 1, j, normals)
                                         : buildStrip(planes, j, j - 1, normals));
    // Needs a pass of its own: a point between two strips has its full normal only after both have
    // been added.
    for (GraphicData::Strip& strip : data.m_aStrips) {
        for (const MPoint& point : strip.points)
            strip.normals.append(normals[point]);
    }
    return data;
}

} // namespace IESvis
