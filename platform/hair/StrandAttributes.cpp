/*
 * Creates the strand attributes of a node type and turns their data into `Strands`, in which short
 * width and UV lists are filled up. `add` has to run first, since it stores the attribute handles
 * that `read` later passes to its caller's getter.
 */
#include "StrandAttributes.h"

#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnIntArrayData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnVectorArrayData.h>
#include <maya/MPxNode.h>

namespace {

template <class Array>
Array filledUp(Array values, unsigned length, const typename Array::value_type& whenEmpty)
{
    // A longer list is passed on even if its length is wrong.
    if (values.length() > 1)
        return values;
    // For a length of 5, a single 0.2 becomes five times 0.2, and an empty list becomes five times
    // `whenEmpty`.
    return Array(length, values.length() == 1 ? values[0] : whenEmpty);
}

} // namespace

MObject addArrayAttribute(const char* name, const char* shortName, MFnData::Type type)
{
    const MObject attribute = MFnTypedAttribute().create(name, shortName, type);
    MPxNode::addAttribute(attribute);
    return attribute;
}

std::vector<MObject> StrandAttributes::add()
{
    return {m_pointCounts = addArrayAttribute("strandPointCounts", "stpc", MFnData::kIntArray),
            m_points = addArrayAttribute("strandPoints", "stp", MFnData::kVectorArray),
            m_widths = addArrayAttribute("strandWidths", "stw", MFnData::kDoubleArray),
            m_uvs = addArrayAttribute("strandUvs", "stuv", MFnData::kVectorArray)};
}

Strands StrandAttributes::fromData(const MObject& pointCounts, const MObject& points, const MObject& widths,
                                   const MObject& uvs)
{
    Strands strands{MFnIntArrayData(pointCounts).array(), MFnVectorArrayData(points).array()};
    // Widths go by point and UVs by strand, hence the different lengths.
    strands.widths = filledUp(MFnDoubleArrayData(widths).array(), strands.points.length(), 0.05);
    strands.uvs = filledUp(MFnVectorArrayData(uvs).array(), strands.pointCounts.length(), {});
    return strands;
}
