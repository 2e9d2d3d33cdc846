/*
 * Holds two opposite corners and a flag that tells an empty box from one that contains just the
 * origin, as the corners alone look the same.
 */
#pragma once

#include <maya/MPoint.h>

/// An axis-aligned box. It starts empty, and then reports the origin for both corners.
class MBoundingBox {
public:
    MBoundingBox() = default;
    MBoundingBox(const MPoint& corner, const MPoint& opposite);

    // Assigning a fresh box resets the flag along with the corners.
    void clear() { *this = {}; }
    void expand(const MPoint& point);
    void expand(const MBoundingBox& box);
    void transformUsing(const MMatrix& matrix);
    bool contains(const MPoint& point) const;

    MPoint min() const { return m_min; }
    MPoint max() const { return m_max; }
    // Half the diagonal added to the lower corner: 2 and 6 give 2 + 4 / 2 = 4.
    MPoint center() const { return m_min + (m_max - m_min) / 2; }
    double width() const { return m_max.x - m_min.x; }
    double height() const { return m_max.y - m_min.y; }
    double depth() const { return m_max.z - m_min.z; }

private:
    MPoint m_min, m_max;
    bool m_empty = true;
};
