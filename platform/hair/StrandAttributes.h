// The attributes in which both hair shapes hold their strands. Nothing grows or is groomed.
#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MFnData.h>
#include <maya/MIntArray.h>
#include <maya/MVectorArray.h>

#include <vector>

struct Strands {
    MIntArray pointCounts;
    MVectorArray points;
    MDoubleArray widths; ///< for each point
    MVectorArray uvs;    ///< for each strand
};

/// Only inside a node type's initialize().
MObject addArrayAttribute(const char* name, const char* shortName, MFnData::Type type);

class StrandAttributes {
public:
    /// Only inside a node type's initialize(). Gives the attributes.
    std::vector<MObject> add();

    /// `value` gives an attribute's data. A list of widths or UVs with one element or none is filled up; any other
    /// mismatch between the lists is left for the caller to find.
    template <class GetValue>
    Strands read(GetValue value) const
    {
        return fromData(value(m_pointCounts), value(m_points), value(m_widths), value(m_uvs));
    }

private:
    static Strands fromData(const MObject& pointCounts, const MObject& points, const MObject& widths,
                            const MObject& uvs);

    MObject m_pointCounts, m_points, m_widths, m_uvs;
};
