// Paint Effects and the hair nodes around it. Nothing grows or is simulated: the lines are held in attributes.

#include "graph/Api.h"
#include "graph/AttributeBuilder.h"
#include "nodes/BuiltinTypes.h"

#include <maya/MFnPfxGeometry.h>
#include <maya/MHairSystem.h>

namespace host {

/// One list of a stroke: a value for each point, or a single one for all.
template <class Array>
class PointValues {
    using T = typename Array::value_type;

public:
    PointValues() = default;
    PointValues(const Value& value, const T& whenEmpty) : m_value(value), m_items(value.content<std::vector<T>>())
    {
        // With no items or one, a single value serves all points, so m_items is read by index just
        // when it has two or more. A width list {0.2} gives three points 0.2 each.
        if (!m_items || m_items->empty())
            m_uniform = whenEmpty;
        else if (m_items->size() == 1)
            m_uniform = m_items->front();
    }

    // A default object, for a list that was not asked for, covers any number of points, and slice
    // then returns an empty array.
    bool covers(std::size_t points) const { return m_uniform || !m_items || m_items->size() >= points; }

    Array slice(unsigned first, unsigned count) const
    {
        if (m_uniform)
            return Array(count, *m_uniform);
        // There is no range check here: getLineData has compared the list with the total of the
        // counts before any line is handed out.
        return m_items ? Array(m_items->data() + first, count) : Array();
    }

private:
    Value m_value; // keeps the items alive
    const std::vector<T>* m_items = nullptr;
    std::optional<T> m_uniform;
};

struct RenderLines {
    /// The first point of each line, and then the number of points.
    std::vector<unsigned> starts{0};
    PointValues<MVectorArray> points, colors;
    PointValues<MDoubleArray> widths;
};

void registerPaintEffectsTypes(NodeTypes& types)
{
    using namespace attr;
    NodeType& geometry = types.add("pfxGeometry", "shape", MFn::kPfxGeometry);
    // Holds the four line attributes for stroke and pfxHair, so getLineData reads both kinds the
    // same way.
    geometry.isAbstract = true;
    addAll(geometry,
           {typed("linePointCounts", "lnpc", MFnData::kIntArray), typed("linePoints", "lnp", MFnData::kVectorArray),
            typed("lineWidths", "lnw", MFnData::kDoubleArray), typed("lineColors", "lnc", MFnData::kVectorArray)});

    addAll(types.add("stroke", "pfxGeometry", MFn::kStroke),
           {compound("pathCurve", "pcv",
                     {generic("curve", "crv"), integer("samples", "smp", 100), boolean("opposite", "opp")})
                .array()});
    addAll(types.add("curveFromMeshCoM"),
           {typed("inputMesh", "im", MFnData::kMesh), generic("outputCurve", "oc").output()});

    addAll(types.add("pfxHair", "pfxGeometry", MFn::kPfxHair), {generic("renderHairs", "rhs")});
    addAll(types.add("hairSystem", "shape", MFn::kHairSystem),
           {generic("inputHair", "ih").array(), generic("outputRenderHairs", "orh").output()});
    addAll(types.add("follicle", "shape", MFn::kFollicle),
           {typed("inputMesh", "inm", MFnData::kMesh), generic("outHair", "oha").output()});
}

} // namespace host

using namespace host;

MStatus MFnPfxGeometry::getLineData(MRenderLineArray& mainLines, MRenderLineArray& leafLines,
                                    MRenderLineArray& flowerLines, bool doLines, bool doTwist, bool doWidth,
                                    bool doFlatness, bool doParameter, bool doColor, bool doIncandescence,
                                    bool doTransparency, bool worldSpace) const
{
    const Node* node = hostNode();
    if (!node || injectedFailure("MFnPfxGeometry::getLineData"))
        return MS::kFailure;
    // These options are refused before anything is built, and the caller's arrays stay as they
    // were.
    if (doTwist || doFlatness || doParameter || doIncandescence || doTransparency || worldSpace)
        return MS::kNotImplemented;

    auto lines = std::make_unique<RenderLines>();
    const Value counts = node->plug("linePointCounts").read();
    const Value points = node->plug("linePoints").read();
    const auto* pointList = points.content<std::vector<MVector>>();
    if (const auto* countList = counts.content<std::vector<int>>()) {
        for (const int count : *countList) {
            // The sign is tested first, because a negative count would wrap in the unsigned sum.
            // With 4 points, counts of 3 and 2 fail at 3 + 2 = 5; without a point list, any count
            // above 0 fails.
            if (count < 0 || std::size_t{lines->starts.back()} + count > (pointList ? pointList->size() : 0))
                return MS::kFailure;
            lines->starts.push_back(lines->starts.back() + count);
        }
    }
    if (doLines)
        lines->points = {points, {}};
    if (doWidth)
        lines->widths = {node->plug("lineWidths").read(), 0.05};
    if (doColor)
        lines->colors = {node->plug("lineColors").read(), {1, 1, 1}};
    // Has to come before the lines are handed over, since slice relies on lists that are either
    // uniform or long enough for the last line.
    if (!lines->widths.covers(lines->starts.back()) || !lines->colors.covers(lines->starts.back()))
        return MS::kFailure;

    mainLines.m_lines = std::move(lines);
    // Both are empty but not null: length() is 0, yet deleteArray() is due for them as well, or
    // the destructor reports a violation.
    leafLines.m_lines = std::make_unique<RenderLines>();
    flowerLines.m_lines = std::make_unique<RenderLines>();
    return MS::kSuccess;
}

MRenderLineArray::MRenderLineArray() = default;

MRenderLineArray::~MRenderLineArray()
{
    if (m_lines)
        violation("Render lines were dropped without deleteArray().");
}

int MRenderLineArray::length() const
{
    return m_lines ? static_cast<int>(m_lines->starts.size()) - 1 : 0;
}

MRenderLine MRenderLineArray::renderLine(int index, MStatus* status) const
{
    MRenderLine line;
    if (succeedIf(index >= 0 && index < length() && !injectedFailure("MRenderLineArray::renderLine"), status)) {
        // A plain pointer, so the line must not be used after deleteArray() or after the array is
        // gone.
        line.m_lines = m_lines.get();
        line.m_first = m_lines->starts[index];
        // The end of one line is the start of the next, and the closing total serves the last
        // line.
        line.m_count = m_lines->starts[index + 1] - line.m_first;
    }
    return line;
}

void MRenderLineArray::deleteArray()
{
    m_lines.reset();
}

MVectorArray MRenderLine::getLine() const
{
    return m_lines ? m_lines->points.slice(m_first, m_count) : MVectorArray();
}

MDoubleArray MRenderLine::getWidth() const
{
    return m_lines ? m_lines->widths.slice(m_first, m_count) : MDoubleArray();
}

MVectorArray MRenderLine::getColor() const
{
    return m_lines ? m_lines->colors.slice(m_first, m_count) : MVectorArray();
}

MStatus MHairSystem::getFollicle(const MObject& hairSystem, MObjectArray& follicles, MIntArray& logicalIndices)
{
    const Node* node = toNode(hairSystem);
    if (!node || !node->hasFn(MFn::kHairSystem))
        return MS::kInvalidParameter;
    follicles.clear();
    logicalIndices.clear();
    const Plug inputs = node->plug("inputHair");
    for (const int index : inputs.elements()) {
        // Unconnected elements and other sources are skipped, so positions and logical indices can
        // differ. If elements 0, 2 and 5 exist and 2 has no follicle, logicalIndices is {0, 5}, in
        // step with `follicles`.
        if (const Plug source = inputs.element(index).source(); source && source.node->hasFn(MFn::kFollicle)) {
            follicles.append(toMObject(source.node));
            logicalIndices.append(index);
        }
    }
    return MS::kSuccess;
}
