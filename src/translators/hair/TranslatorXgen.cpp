/*
 * Resamples XGen splines into strands. The render data is serialized into m_Stream once, and each
 * sample loads it again for its own frame and runs the description's script. The splines are then
 * visited twice: the first pass counts strands and points to size the sample, and the second, in
 * resample, fills it. Both passes must agree on the order and on pointCount, so
 * m_uiSamplesPerSegment has to stay the same between them. Positions come from evaluating the
 * curve, while widths and W are interpolated linearly between control vertices.
 */
#include "translators/hair/TranslatorXgen.h"

#include "render/FrameName.h"
#include "translators/base/SlowCallTimer.h"
#include "translators/hair/FreeMemory.h"

#include <maya/MFnPluginData.h>
#include <maya/MPxData.h>
#include <xgen/SgCurve.h>
#include <xgen/XgSplineAPI.h>

using XGenSplineAPI::XgFnSpline;
using XGenSplineAPI::XgItSpline;

namespace {

constexpr const char* kRenderDataPlug = "outRenderData";

/// The control vertices of one spline.
struct Spline {
    // The pointers lead into the arrays of the current batch and own nothing, so a Spline is to be
    // used only during its visit.
    unsigned count;
    const SgVec3f* positions;
    const float* widths;
    const SgVec2f* texcoords;
    const SgVec2f* patchUvs;

    /// None if it is too short to be a curve.
    std::size_t pointCount(unsigned samplesPerSegment) const
    {
        // Each segment yields its samples and the last vertex adds one more: 4 vertices with 3
        // samples per segment give 3 * 3 + 1 = 10 points. The test also keeps count - 1 from
        // wrapping around at 0.
        return count < 2 ? 0 : std::size_t{count - 1} * samplesPerSegment + 1;
    }
};

void forEachSpline(const XgFnSpline& splines, const auto& visit)
{
    for (XgItSpline batch = splines.iterator(); !batch.isDone(); batch.next()) {
        // These arrays are shared by all primitives of the batch. Each primitive is cut out of
        // them by its offset.
        const Spline all{0, batch.positions(0), batch.width(0), batch.texcoords(0), batch.patchUVs(0)};
        const unsigned stride = batch.primitiveInfoStride();
        const unsigned* info = batch.primitiveInfos();
        // The first number of a primitive's info is the offset of its first vertex, the second its
        // vertex count. Steps go by the stride, as an entry may hold more than these two.
        for (unsigned left = batch.primitiveCount(); left > 0; --left, info += stride) {
            const unsigned first = info[0];
            visit(Spline{info[1], all.positions + first, all.widths + first, all.texcoords + first,
                         all.patchUvs + first});
        }
    }
}

/// `scratch` only saves an allocation for each spline.
void evaluateCurve(const Spline& spline, std::vector<SgVec3d>& scratch, std::span<Vantor::Vec3<float>> points)
{
    scratch.resize(spline.count);
    for (unsigned i = 0; i < spline.count; ++i)
        scratch[i] = {spline.positions[i][0], spline.positions[i][1], spline.positions[i][2]};

    // Needs at least two points, or this divides by zero. A pointCount above 0 ensures that, being
    // no less than 2. Five points give a step of 0.25 and the parameters 0, 0.25, 0.5, 0.75 and 1.
    const double step = 1.0 / (points.size() - 1);
    double parameter = 0;
    for (Vantor::Vec3<float>& point : points) {
        SgVec3d result;
        SgCurve::eval(scratch, parameter, result);
        point = {static_cast<float>(result[0]), static_cast<float>(result[1]), static_cast<float>(result[2])};
        parameter += step;
    }
}

/// Both run straight from each control vertex to the next.
void interpolateThicknessAndW(const Spline& spline, unsigned samplesPerSegment, const WRange& wRange, float* thickness,
                              Vantor::Vec2<float>* ws)
{
    // Maps the second texture coordinate into the W range: 0.5 in a range from 0.2 to 0.6 becomes
    // 0.5 * 0.4 + 0.2 = 0.4.
    const auto wAt = [&](unsigned vertex) {
        return spline.texcoords[vertex][1] * (wRange.max - wRange.min) + wRange.min;
    };
    const unsigned last = spline.count - 1;
    // Each segment writes its start but not its end, which the next segment or the lines after the
    // loop supply. Widths of 1 and 3 with 2 samples give 1, 2 and 3. The number written thus
    // equals pointCount, which the output must have room for.
    for (unsigned segment = 0; segment < last; ++segment) {
        const float widthStep = (spline.widths[segment + 1] - spline.widths[segment]) / samplesPerSegment;
        const float wStep = (wAt(segment + 1) - wAt(segment)) / samplesPerSegment;
        for (unsigned step = 0; step < samplesPerSegment; ++step) {
            const float w = wAt(segment) + wStep * step;
            *thickness++ = spline.widths[segment] + widthStep * step;
            *ws++ = {w, w};
        }
    }
    *thickness = spline.widths[last];
    *ws = {wAt(last), wAt(last)};
}

} // namespace

KindDescription TranslatorXgen::describe()
{
    KindDescription kind = describeHair("xgmSplineDescription", MFn::kPluginShape);
    kind.attributes.push_back(Ext::intAttr(m_SamplesPerSegmentAttr,
                                           {"vntSamplesPerSegment", "ospsg", "Samples per segment"},
                                           {.min = 1, .max = 100, .softMax = 10, .initial = 1}, Ext::kKeyable));
    return kind;
}

bool TranslatorXgen::setNode(const MObject& node)
{
    return setNodeOfKind(node, "Vantor: Error accessing Xgen-specific plugs of node: ", {kRenderDataPlug});
}

void TranslatorXgen::prepareSource()
{
    // At least 1, because 0 would leave a spline with a single point and make the steps divide by
    // zero.
    m_uiSamplesPerSegment = std::max(Plugs::valueOr(MPlug(m_Node, m_SamplesPerSegmentAttr), 1), 1);
    // All of this is reset first, so that a failed serialization leaves nothing behind from an
    // earlier run.
    m_Stream = std::stringstream();
    m_ullStreamSize = 0;
    m_Materials = {};
    m_ShadingData = {};
    if (serializeRenderData())
        m_ShadingData = m_Materials.collect(m_Node, "Xgen node " + inQuotes(m_NodeName));
}

bool TranslatorXgen::serializeRenderData()
{
    const SlowCallTimer timer(m_ullMayaApiInefficiencyTime);
    const MFnPluginData value(MFnDependencyNode(m_Node).findPlug(kRenderDataPlug).asMObject());
    MPxData* data = value.data();
    if (!data || !data->writeBinary(m_Stream) || !m_Stream.flush())
        return false;
    // The stream was empty before the write, so the write position is the size in bytes.
    m_ullStreamSize = m_Stream.tellp();
    return true;
}

bool TranslatorXgen::loadSplines(XgFnSpline& splines, double frame)
{
    const SlowCallTimer timer(m_ullMayaApiInefficiencyTime);
    // Reading the previous sample may have left the stream in a failed state, in which seekg does
    // nothing. The flags must therefore be cleared before rewinding.
    m_Stream.clear();
    m_Stream.seekg(0);
    if (!splines.load(m_Stream, m_ullStreamSize, static_cast<float>(frame)))
        return false;
    splines.executeScript();
    return true;
}

bool TranslatorXgen::readStrands(double frame, std::size_t index, const WRange& wRange)
{
    const MString subject = inQuotes(m_NodeName) + " (frame: " + frameName(frame) + ")";
    XgFnSpline splines;
    if (!loadSplines(splines, frame)) {
        reportError("Vantor: Error getting Xgen splines data of node: " + subject);
        return true; // the sample stays empty
    }

    std::size_t strands = 0, points = 0;
    forEachSpline(splines, [&](const Spline& spline) {
        ++strands;
        points += spline.pointCount(m_uiSamplesPerSegment);
    });
    // This also covers splines that are all too short to be curves. Nothing is allocated then,
    // even though strands were counted.
    if (points == 0)
        return true;
    if (!FreeMemory::fitsStrands(strands, points))
        return reportError("Vantor: not enough free memory to translate Xgen geometry of node " + subject);
    resample(splines, m_Strands.allocate(index, strands, points), wRange);
    return true;
}

void TranslatorXgen::resample(const XgFnSpline& splines, const StrandSample& sample, const WRange& wRange) const
{
    // Timed as a whole, because no single curve takes a millisecond.
    const SlowCallTimer timer(m_ullMayaApiInefficiencyTime);
    std::vector<SgVec3d> scratch;
    std::uint32_t strand = 0;
    std::size_t first = 0;
    forEachSpline(splines, [&](const Spline& spline) {
        const std::size_t count = spline.pointCount(m_uiSamplesPerSegment);
        // A spline too short to be a curve remains as a strand of 0 points, because the first pass
        // counted it as well.
        sample.pointCounts[strand] = static_cast<int>(count);
        sample.materials[strand] = m_Materials.slotOf(strand);
        // The UV is that of the patch at the first vertex. The spline's own texture coordinates
        // serve only for W.
        if (spline.count > 0)
            sample.uvs[strand] = {spline.patchUvs[0][0], spline.patchUvs[0][1]};
        if (count > 0) {
            evaluateCurve(spline, scratch, sample.positions.subspan(first, count));
            interpolateThicknessAndW(spline, m_uiSamplesPerSegment, wRange, &sample.thickness[first],
                                     &sample.ws[first]);
        }
        ++strand;
        first += count;
    });
}
